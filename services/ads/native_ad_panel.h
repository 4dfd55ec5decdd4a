// NativeAdPanel: a layout in the game's own views (content image, icon, ad-choices logo,
// headline, call to action) filled from the manager's NativeAdData, with the views
// registered with the serving network for click and impression tracking. The popup
// framework switches one shared panel on and off with the popups that ask for it.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/engine.h"
#include "services/ads/native_ad_data.h"

namespace engine {
class Image;
class Text;
}

namespace KXMobileAds {

class NativeAdPanel : public engine::Behaviour {
 public:
  // ---- configured in the scene
  std::string AdsPosition;
  bool hideBannerOnShow = false;
  engine::Ref<engine::GameObject> ContainerObj;
  engine::Ref<engine::Image> ContentImage, IconLogoImage, IconAdChoicesImage;
  engine::Ref<engine::Text> HeadLineText, CallToActionText;
  bool initAds = false;

  void Awake() override;

  bool IsNativeAdReady() const { return initAds; }
  // A network reported a native ad: fill the panel with the manager's data.
  void HandleNativeAdLoaded(const std::string& network);
  void Init(std::shared_ptr<NativeAdData> data);
  void Show();
  void Hide();
  // After half a second of game time, asks the manager for a new native ad.
  void ReloadNativeAd();

 private:
  engine::Coroutine ReloadSequence();
};

}  // namespace KXMobileAds
