// CustomAdmob: the working ad-network adapter. It drives the mobile ad network client:
// loads interstitial, rewarded and app-open ads ahead of time through a waterfall of up
// to three unit identifiers per format with retries, shows them, turns the network's
// callbacks into the manager's notifications (opened, closed and reward callbacks one
// frame later, in a fixed order), builds the request extras for consent, families and
// collapsible banners, and produces the paid-impression records.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/sdk/ads/ad_types.h"
#include "services/ads/ad_types.h"
#include "services/ads/custom_ads.h"

namespace sdk::ads {
class InterstitialAd;
class RewardedAd;
class AppOpenAd;
class BannerView;
}  // namespace sdk::ads

namespace KXMobileAds {

class CustomAdmob : public engine::Behaviour, public ICustomAds {
 public:
  // ---- ICustomAds
  void InitializeAds(UserConsent consent, UserConsent ccpaConsent,
                     const std::vector<PlatformSettings>& platformSettings) override;
  void LoadNativeAd() override {}
  bool IsNativeAdAvailable() override { return false; }
  void NativeAdRegisterSceneNode(NativeAdComponentType, void*) override {}
  std::shared_ptr<NativeAdData> GetNativeAdData() override { return nullptr; }
  bool IsAppOpenAvailable() override;
  void ShowAppOpenAd() override;
  bool IsRewardVideoAvailable() override;
  void ShowRewardVideo(std::function<void(bool)> CompleteMethod) override;
  void ShowRewardVideo(std::function<void(bool, std::string)> CompleteMethod) override;
  bool IsInterstitialAvailable() override;
  void ShowInterstitial(std::function<void()> InterstitialClosed) override;
  void ShowInterstitial(std::function<void(std::string)> InterstitialClosed) override;
  bool IsBannerAvailable() override { return initialized; }
  void ShowBanner(BannerPosition position, BannerType bannerType, DisplayResultCallback DisplayResult) override;
  void HideBanner() override;
  bool BannerAlreadyUsed() override { return bannerUsed; }
  void ResetBannerUsage() override { bannerUsed = false; }
  void ForceReloadBanner() override { forceReload = true; }
  void UpdateConsent(UserConsent consent, UserConsent ccpaConsent) override;

  // ---- engine hooks
  void Update() override;
  void OnApplicationFocus(bool focused) override;
  void OnDestroy() override;

  // ---- loading (also the names of the delayed reloads)
  void LoadInterstitial();
  void LoadRewardedVideo();
  void LoadAppOpenAd();

  // Where "local now" comes from (app-open expiry); tests move it.
  using Clock = std::function<std::chrono::system_clock::time_point()>;
  static void SetClock(Clock clock);
  static constexpr std::chrono::hours APPOPEN_TIMEOUT{4};

  // ---- waterfall state of one full-screen format
  struct FormatState {
    std::vector<std::string> ids;  // first always, second and third when configured
    int adUnitIndex = 0;
    int currentRetry = 0;
    bool failedToLoad = false;     // a reload is pending for the next frame
    float reloadTime = 30;         // seconds of game time before that reload
    int loadsUnderWay = 0;         // requests awaiting an answer and reloads waiting their delay
    bool showing = false;          // the held ad is on screen (asked to show, not yet closed or failed)
  };

  // ---- state (public like the rest of the service layer's records)
  bool debug = false;
  int maxRetryCount = 1;
  float waitWaterfallLoadAd = 0.1f;
  float waitAdditionRetryLoadAd = 0;

  std::string bannerId;
  std::string interstitialId, interstitialId2, interstitialId3;
  std::string rewardedVideoId, rewardedVideoId2, rewardedVideoId3;
  std::string appOpenId, appOpenId2, appOpenId3;
  std::string nativeId, nativeId2, nativeId3;
  FormatState interstitialState, rewardedVideoState, appOpenState, nativeState;

  std::shared_ptr<sdk::ads::InterstitialAd> interstitial;
  std::shared_ptr<sdk::ads::RewardedAd> rewardedVideo;
  std::shared_ptr<sdk::ads::AppOpenAd> appOpenAd;
  std::shared_ptr<sdk::ads::BannerView> banner;
  BannerPosition position = BannerPosition::BOTTOM;
  BannerType bannerType = BannerType::Adaptive;
  std::chrono::system_clock::time_point appOpenExpireTime{};

  std::function<void(bool)> OnCompleteMethod;
  std::function<void(bool, std::string)> OnCompleteMethodWithAdvertiser;
  std::function<void()> OnInterstitialClosed;
  std::function<void(std::string)> OnInterstitialClosedWithAdvertiser;
  DisplayResultCallback DisplayResult;

  bool bannerLoaded = false, bannerUsed = false, forceReload = false;

  std::string consent = "0", ccpaConsent = "0", designedForFamilies = "false";
  bool directedForChildren = false;

  bool isRewardCloseCallback = false, isRewardShowCallback = false, isRewardEarnCallback = false,
       isInterShowCallback = false, isInterCloseCallback = false, isBannerLoadedCallback = false,
       isBannerShowCallback = false;

  AdLoadFailedData bannerErrorLoadFailed, interstitialErrorLoadFailed, rewardedErrorLoadFailed;
  AdPaidData bannerPaidData, interstitialPaidData, rewardedPaidData, appOpenPaidData;
  std::string adSourceNameBanner, adSourceNameInterstitial, adSourceNameRewarded, adSourceNameAppOpen;

  bool initialized = false;
  bool nativeAdReady = false, isNativeAdLoading = false, nativeAdFailedToLoad = false;

 private:
  enum class Format { Interstitial, Rewarded, AppOpen };

  void InitComplete(const sdk::ads::InitializationStatus& status);
  sdk::ads::AdRequest CreateRequest() const;
  sdk::ads::AdRequest CreateBannerRequest();
  FormatState& StateOf(Format f);
  void Load(Format f);
  void OnLoadFailed(Format f, const sdk::ads::LoadAdError& error);
  void ScheduleLoad(Format f, float delay);
  bool HeldAdExpired(Format f);
  void ReplaceExpiredAds();
  engine::Coroutine InvokeLoad(Format f, float delay);

  void HandleRewardClosed();
  void HandleRewardShown();
  void HandleRewardEarned();
  void HandleInterShown();
  void HandleInterClosed();
  void HandleBannerLoaded();
  void HandleBannerImpression();
  void HandleBannerLoadFailed(const sdk::ads::LoadAdError& error);
  void LoadBanner(BannerPosition position, BannerType type);
  void CallDisplayResult(bool success);

  void HandlePaid(SupportedAdTypes format, const sdk::ads::AdValue& value);
  void DebugLog(const std::string& text) const;
};

// The network's error as the manager's load-failure record.
AdLoadFailedData MakeLoadFailedData(const sdk::ads::AdError& error);
// A paid value as the manager's record: Value is micro units / 1000000 in single precision.
AdPaidData MakePaidData(const sdk::ads::AdValue& value, const std::string& mediation, const std::string& adUnit);
// A new request identifier in the standard 36-character form.
std::string NewGuid();

}  // namespace KXMobileAds
