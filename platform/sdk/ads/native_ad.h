// A native ad of the simulated network: the parts a game lays out in its own views
// (images, icon, ad-choices logo, headline, body, call to action, advertiser, store,
// price, star rating) and the registration of those views for click tracking. Reading
// a destroyed ad fails with NativeAdError, as the network's objects do once released.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/texture.h"
#include "platform/sdk/ads/ad_types.h"

namespace engine {
class GameObject;
}

namespace sdk::ads {

struct NativeAdError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class NativeAd {
 public:
  // What the ad holds; the simulated network fills it, tests build their own.
  struct Content {
    engine::TexturePtr icon;
    engine::TexturePtr adChoicesLogo;
    std::vector<engine::TexturePtr> images;
    std::string headline, body, callToAction, advertiser, store, price;
    std::optional<double> starRating;  // missing: the ad has none
  };

  explicit NativeAd(Content content) : _content(std::move(content)) {}

  // Loads one native ad of the unit as the settings say; answers on a later frame.
  static void Load(const std::string& unitId, const AdRequest& request,
                   std::function<void(std::shared_ptr<NativeAd>, std::optional<LoadAdError>)> done);

  engine::TexturePtr GetIconTexture() const;
  engine::TexturePtr GetAdChoicesLogoTexture() const;
  std::vector<engine::TexturePtr> GetImageTextures() const;
  std::string GetHeadlineText() const;
  std::string GetBodyText() const;
  std::string GetCallToActionText() const;
  std::string GetAdvertiserText() const;
  std::string GetStore() const;
  std::string GetPrice() const;
  // Fails when the ad carries no rating.
  double GetStarRating() const;

  // Registration of the game's views: false when there is no view.
  bool RegisterHeadlineTextGameObject(engine::GameObject* view) { return Register("headline", view); }
  bool RegisterBodyTextGameObject(engine::GameObject* view) { return Register("body", view); }
  bool RegisterIconImageGameObject(engine::GameObject* view) { return Register("icon", view); }
  bool RegisterAdChoicesLogoGameObject(engine::GameObject* view) { return Register("adChoices", view); }
  bool RegisterCallToActionGameObject(engine::GameObject* view) { return Register("callToAction", view); }
  bool RegisterAdvertiserTextGameObject(engine::GameObject* view) { return Register("advertiser", view); }
  bool RegisterStoreGameObject(engine::GameObject* view) { return Register("store", view); }
  bool RegisterPriceGameObject(engine::GameObject* view) { return Register("price", view); }
  // Returns how many views were registered.
  int RegisterImageGameObjects(const std::vector<engine::GameObject*>& views);

  // The views registered so far, by part ("headline", "image", ...).
  const std::multimap<std::string, engine::GameObject*>& Registered() const { return _registered; }

  void Destroy() { _destroyed = true; }

 private:
  void Check() const;
  bool Register(const std::string& part, engine::GameObject* view);

  Content _content;
  bool _destroyed = false;
  std::multimap<std::string, engine::GameObject*> _registered;
};

}  // namespace sdk::ads
