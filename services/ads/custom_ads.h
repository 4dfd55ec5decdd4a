// ICustomAds: what the ad manager asks of every ad-network adapter. Adapters are
// components on the manager's scene object; they load ahead of time, show on request
// and report back through the manager's Handle... notifications.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "services/ads/ad_settings.h"
#include "services/ads/ad_types.h"
#include "services/ads/native_ad_data.h"

namespace KXMobileAds {

class ICustomAds {
 public:
  using DisplayResultCallback = std::function<void(bool, BannerPosition, BannerType)>;

  virtual ~ICustomAds() = default;

  virtual void InitializeAds(UserConsent consent, UserConsent ccpaConsent,
                             const std::vector<PlatformSettings>& platformSettings) = 0;
  virtual void LoadNativeAd() = 0;
  virtual bool IsNativeAdAvailable() = 0;
  virtual void NativeAdRegisterSceneNode(NativeAdComponentType type, void* view) = 0;
  virtual std::shared_ptr<NativeAdData> GetNativeAdData() = 0;
  virtual bool IsAppOpenAvailable() = 0;
  virtual void ShowAppOpenAd() = 0;
  virtual bool IsRewardVideoAvailable() = 0;
  virtual void ShowRewardVideo(std::function<void(bool)> CompleteMethod) = 0;
  virtual void ShowRewardVideo(std::function<void(bool, std::string)> CompleteMethod) = 0;
  virtual bool IsInterstitialAvailable() = 0;
  virtual void ShowInterstitial(std::function<void()> InterstitialClosed) = 0;
  virtual void ShowInterstitial(std::function<void(std::string)> InterstitialClosed) = 0;
  virtual bool IsBannerAvailable() = 0;
  virtual void ShowBanner(BannerPosition position, BannerType bannerType, DisplayResultCallback DisplayResult) = 0;
  virtual void HideBanner() = 0;
  virtual bool BannerAlreadyUsed() = 0;
  virtual void ResetBannerUsage() = 0;
  virtual void ForceReloadBanner() = 0;
  virtual void UpdateConsent(UserConsent consent, UserConsent ccpaConsent) = 0;
};

}  // namespace KXMobileAds
