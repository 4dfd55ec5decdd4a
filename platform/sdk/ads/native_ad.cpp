/*
 * Builds a native ad with fixed test content once the network reports a fill, then hands its parts
 * to the game. Getters pass through Check, so they throw after Destroy, whereas registering a view
 * on a destroyed ad just returns false. Destroy only sets a flag; the content and the registered
 * views remain until the object itself goes.
 */
#include "platform/sdk/ads/native_ad.h"

#include <array>

#include "platform/sdk/ads/ad_network.h"

namespace sdk::ads {

namespace {
// Fills a texture with one colour, four bytes a pixel in red, green, blue, alpha order. A 64 by 64
// icon takes 64 * 64 * 4 = 16384 bytes. The cast comes first so that the product is computed in
// size_t rather than int.
engine::TexturePtr PlainTexture(const std::string& name, int w, int h, std::array<uint8_t, 4> rgba) {
  auto t = std::make_shared<engine::Texture>();
  t->name = name;
  t->width = w;
  t->height = h;
  t->pixels.resize(static_cast<size_t>(w) * h * 4);
  for (size_t i = 0; i < t->pixels.size(); i += 4) {
    t->pixels[i] = rgba[0];
    t->pixels[i + 1] = rgba[1];
    t->pixels[i + 2] = rgba[2];
    t->pixels[i + 3] = rgba[3];
  }
  return t;
}
}  // namespace

void NativeAd::Load(const std::string& unitId, const AdRequest& request,
                    std::function<void(std::shared_ptr<NativeAd>, std::optional<LoadAdError>)> done) {
  AdNetwork::Get().Load(AdFormat::Native, unitId, request,
                        [done = std::move(done)](std::optional<ResponseInfo> filled, std::optional<LoadAdError> error) {
                          if (!done) return;
                          // On failure the callback gets a null ad and the network's error; no
                          // content is built.
                          if (!filled) return done(nullptr, error);
                          Content c;
                          c.icon = PlainTexture("native-icon", 64, 64, {80, 160, 240, 255});
                          c.adChoicesLogo = PlainTexture("native-adchoices", 16, 16, {200, 200, 200, 255});
                          c.images = {PlainTexture("native-image", 320, 180, {240, 200, 80, 255})};
                          c.headline = "Test native ad";
                          c.body = "A native ad of the simulated network.";
                          c.callToAction = "Install";
                          // The adapter information is optional even on a fill, so the advertiser
                          // may be empty.
                          c.advertiser = filled->LoadedAdapterResponseInfo ? filled->LoadedAdapterResponseInfo->AdSourceName : "";
                          c.store = "Google Play";
                          c.price = "Free";
                          c.starRating = 4.5;
                          done(std::make_shared<NativeAd>(std::move(c)), std::nullopt);
                        });
}

// Called first by each getter, so a destroyed ad throws before its content is read. Textures
// obtained earlier stay valid through their own shared pointers.
void NativeAd::Check() const {
  if (_destroyed) throw NativeAdError("the native ad was destroyed");
}

engine::TexturePtr NativeAd::GetIconTexture() const { Check(); return _content.icon; }
engine::TexturePtr NativeAd::GetAdChoicesLogoTexture() const { Check(); return _content.adChoicesLogo; }
std::vector<engine::TexturePtr> NativeAd::GetImageTextures() const { Check(); return _content.images; }
std::string NativeAd::GetHeadlineText() const { Check(); return _content.headline; }
std::string NativeAd::GetBodyText() const { Check(); return _content.body; }
std::string NativeAd::GetCallToActionText() const { Check(); return _content.callToAction; }
std::string NativeAd::GetAdvertiserText() const { Check(); return _content.advertiser; }
std::string NativeAd::GetStore() const { Check(); return _content.store; }
std::string NativeAd::GetPrice() const { Check(); return _content.price; }

// Throws for two reasons, a destroyed ad or a missing rating, both as NativeAdError; the message
// tells them apart.
double NativeAd::GetStarRating() const {
  Check();
  if (!_content.starRating) throw NativeAdError("the native ad has no star rating");
  return *_content.starRating;
}

// Adds to a multimap, so registering a part again keeps the earlier view as well. The pointers are
// not owned, and the ad does not notice when a view is destroyed.
bool NativeAd::Register(const std::string& part, engine::GameObject* view) {
  if (!view || _destroyed) return false;
  _registered.emplace(part, view);
  return true;
}

// Null views are skipped and not counted: two views and a null give 2. On a destroyed ad the
// result is 0.
int NativeAd::RegisterImageGameObjects(const std::vector<engine::GameObject*>& views) {
  int n = 0;
  for (auto* v : views) n += Register("image", v) ? 1 : 0;
  return n;
}

}  // namespace sdk::ads
