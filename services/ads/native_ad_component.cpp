/*
 * Fills the configured views from a network's native ad in one pass, then registers their scene
 * objects with that ad. The icon, logo and basic texts are read before any view is touched, so a
 * failure there leaves the layout as it was. Image, star rating and call to action are read
 * separately, each with its own fallback, so one missing part does not stop the rest. The ready
 * flag and OnInitCompleted come last, after registration.
 */
#include "services/ads/native_ad_component.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "platform/engine/debug.h"
#include "platform/gui/graphic.h"
#include "platform/sdk/ads/native_ad.h"

namespace KXMobileAds {

namespace {

void SetActive(engine::GameObject* go, bool active) {
  if (go) go->SetActive(active);
}

engine::GameObject* ObjectOf(engine::Component* c) { return c ? c->gameObject() : nullptr; }

std::string Upper(std::string s) {
  // The lambda takes unsigned char because std::toupper is undefined for negative values, which
  // non-ASCII bytes become where char is signed.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return s;
}

}  // namespace

void NativeAdComponent::Init(const std::shared_ptr<sdk::ads::NativeAd>& nativeAd) {
  if (!nativeAd) {
    engine::Debug::LogWarning("Native ad component: no native ad to show");
    return;
  }
  engine::TexturePtr iconTexture, adChoicesTexture;
  std::string headlineText, storeText, advertiserText;
  try {
    iconTexture = nativeAd->GetIconTexture();
    adChoicesTexture = nativeAd->GetAdChoicesLogoTexture();
    headlineText = nativeAd->GetHeadlineText();
    storeText = nativeAd->GetStore();
    advertiserText = nativeAd->GetAdvertiserText();
  } catch (const std::exception& e) {
    engine::Debug::LogWarning(std::string("Native ad component: the ad could not be read: ") + e.what());
    return;
  }

  if (auto* view = image.Get()) {
    try {
      auto images = nativeAd->GetImageTextures();
      // Thrown to share the handler below: an empty list and a failed fetch both hide the image
      // view.
      if (images.empty()) throw std::runtime_error("the ad has no image");
      view->texture = images.front();
      view->gameObject()->SetActive(true);
    } catch (const std::exception& e) {
      engine::Debug::LogWarning(std::string("Native ad component: no image: ") + e.what());
      view->gameObject()->SetActive(false);
    }
  }
  if (auto* view = icon.Get()) view->texture = iconTexture;
  if (auto* view = adChoices.Get()) view->texture = adChoicesTexture;
  if (auto* view = headline.Get()) view->text = headlineText;

  try {
    double stars = nativeAd->GetStarRating();
    SetActive(ratingParent.Get(), true);
    // One decimal is kept, so 4.46 is shown as "4.5". If the rating cannot be read, the whole
    // rating block is hidden instead.
    if (auto* view = rating.Get()) view->text = fmt::format("{:.1f}", stars);
  } catch (const std::exception& e) {
    engine::Debug::LogWarning(std::string("Native ad component: no star rating: ") + e.what());
    SetActive(ratingParent.Get(), false);
  }

  if (auto* view = advertiser.Get()) {
    view->gameObject()->SetActive(false);
    if (!advertiserText.empty()) view->text = advertiserText;
  }

  std::string cta;
  try {
    cta = nativeAd->GetCallToActionText();
  } catch (const std::exception&) {
    cta.clear();
  }
  if (auto* view = callToAction.Get()) view->text = cta.empty() ? "Install" : cta;

  std::string store = Upper(storeText);
  // The comparison is on upper-cased text, so "App Store" and "appstore" both match. Any other
  // store name, or none, selects the play store badge.
  bool appleStore = store == "APPSTORE" || store == "APP STORE";
  SetActive(appStore.Get(), appleStore);
  SetActive(playStore.Get(), !appleStore);

  // Registration follows the filling of the views. A view not configured in the scene is passed as
  // null, not skipped.
  nativeAd->RegisterHeadlineTextGameObject(ObjectOf(headline.Get()));
  nativeAd->RegisterBodyTextGameObject(content.Get());
  nativeAd->RegisterImageGameObjects({ObjectOf(image.Get())});
  nativeAd->RegisterIconImageGameObject(ObjectOf(icon.Get()));
  nativeAd->RegisterAdChoicesLogoGameObject(ObjectOf(adChoices.Get()));
  nativeAd->RegisterCallToActionGameObject(ObjectOf(callToAction.Get()));

  _isReady = true;
  if (OnInitCompleted) OnInitCompleted();
}

}  // namespace KXMobileAds
