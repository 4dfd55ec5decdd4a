// The networks of the settings whose SDKs are not in this build: inert adapters that
// accept every call, never report an ad ready and never call back. The manager's
// selection therefore never picks them.
#pragma once

#include <string>

#include "platform/engine/engine.h"
#include "services/ads/custom_ads.h"

namespace KXMobileAds {

class InertAds : public engine::Behaviour, public ICustomAds {
 public:
  void InitializeAds(UserConsent, UserConsent, const std::vector<PlatformSettings>&) override {}
  void LoadNativeAd() override {}
  bool IsNativeAdAvailable() override;
  void NativeAdRegisterSceneNode(NativeAdComponentType, void*) override {}
  std::shared_ptr<NativeAdData> GetNativeAdData() override;
  bool IsAppOpenAvailable() override { return false; }
  void ShowAppOpenAd() override {}
  bool IsRewardVideoAvailable() override { return false; }
  void ShowRewardVideo(std::function<void(bool)>) override {}
  void ShowRewardVideo(std::function<void(bool, std::string)>) override {}
  bool IsInterstitialAvailable() override { return false; }
  void ShowInterstitial(std::function<void()>) override {}
  void ShowInterstitial(std::function<void(std::string)>) override {}
  bool IsBannerAvailable() override { return false; }
  void ShowBanner(BannerPosition, BannerType, DisplayResultCallback) override {}
  void HideBanner() override {}
  bool BannerAlreadyUsed() override { return false; }
  void ResetBannerUsage() override {}
  void ForceReloadBanner() override {}
  void UpdateConsent(UserConsent, UserConsent) override {}

 protected:
  // Networks whose native queries were never written report that as an error line
  // (and answer no) instead of failing the caller.
  explicit InertAds(std::string network, bool nativeNotImplemented)
      : _network(std::move(network)), _nativeNotImplemented(nativeNotImplemented) {}

 private:
  std::string _network;
  bool _nativeNotImplemented;
};

class CustomVungle final : public InertAds { public: CustomVungle() : InertAds("Vungle", true) {} };
class CustomAdColony final : public InertAds { public: CustomAdColony() : InertAds("AdColony", false) {} };
class CustomChartboost final : public InertAds { public: CustomChartboost() : InertAds("Chartboost", true) {} };
class CustomTavroAds final : public InertAds { public: CustomTavroAds() : InertAds("Tavro", true) {} };
class CustomHeyzap final : public InertAds { public: CustomHeyzap() : InertAds("Heyzap", true) {} };
class CustomAppLovin final : public InertAds { public: CustomAppLovin() : InertAds("AppLovin", false) {} };
class CustomFacebook final : public InertAds { public: CustomFacebook() : InertAds("Facebook", true) {} };
class CustomMoPub final : public InertAds { public: CustomMoPub() : InertAds("MoPub", true) {} };
class CustomIronSource final : public InertAds { public: CustomIronSource() : InertAds("IronSource", false) {} };

}  // namespace KXMobileAds
