// NativeAdComponent: a native-ad layout filled straight from the network's native ad
// object: image, icon, ad-choices logo, headline, star rating, advertiser, call to
// action and the store badge (app store or play store), with its views registered with
// the ad for click and impression tracking.
#pragma once

#include <functional>
#include <memory>

#include "platform/engine/engine.h"

namespace engine {
class Image;
class Text;
}
namespace sdk::ads {
class NativeAd;
}

namespace KXMobileAds {

class NativeAdComponent : public engine::Behaviour {
 public:
  // ---- configured in the scene
  bool alwaysShow = false;
  engine::Ref<engine::Image> image, icon, adChoices;
  engine::Ref<engine::Text> headline, advertiser, rating, callToAction;
  engine::Ref<engine::GameObject> content, ratingParent, playStore, appStore;
  std::function<void()> OnInitCompleted;

  void Init(const std::shared_ptr<sdk::ads::NativeAd>& nativeAd);
  bool IsReady() const { return _isReady; }

 private:
  bool _isReady = false;
};

}  // namespace KXMobileAds
