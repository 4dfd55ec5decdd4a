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
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/sdk/ads/ad_types.h"
#include "services/ads/ad_settings.h"
#include "services/ads/ad_types.h"
#include "services/ads/custom_ads.h"

namespace sdk::ads {
class FullScreenAd;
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

  // ---- what the adapter holds for one format: its unit identifiers (read once from the
  // settings asset, the remote "admob_key" record and the host's CustomAdsUnit, the last
  // one that names an identifier winning), the waterfall of a full-screen format, and the
  // last records reported for it. The banner uses only its first identifier and its
  // records; native identifiers are read but never loaded.
  struct FormatState {
    std::vector<std::string> ids;  // first always, second and third when configured
    int adUnitIndex = 0;
    int currentRetry = 0;
    bool failedToLoad = false;     // a reload is pending for the next frame
    float reloadTime = 30;         // seconds of game time before that reload
    int loadsUnderWay = 0;         // requests awaiting an answer and reloads waiting their delay
    bool showing = false;          // the held ad is on screen (asked to show, not yet closed or failed)
    AdLoadFailedData errorLoadFailed;
    AdPaidData paidData;
    std::string adSourceName;

    // The format's first identifier ("" when none is configured).
    const std::string& FirstId() const;
  };

  // ---- state (public like the rest of the service layer's records)
  bool debug = false;
  int maxRetryCount = 1;
  float waitWaterfallLoadAd = 0.1f;
  float waitAdditionRetryLoadAd = 0;

  FormatState bannerState, interstitialState, rewardedVideoState, appOpenState, nativeState;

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

  bool initialized = false;
  bool nativeAdReady = false, isNativeAdLoading = false, nativeAdFailedToLoad = false;

 private:
  // Formats are named by SupportedAdTypes: Banner, Interstitial, Rewarded, AppOpen, Native.
  FormatState& StateOf(SupportedAdTypes f);
  std::shared_ptr<sdk::ads::FullScreenAd> HeldAd(SupportedAdTypes f) const;
  void DropHeldAd(SupportedAdTypes f);

  void ReadUnitIds(const PlatformSettings& android);
  void InitComplete(const sdk::ads::InitializationStatus& status);
  sdk::ads::AdRequest CreateRequest() const;
  sdk::ads::AdRequest CreateBannerRequest();

  // The load waterfall of a full-screen format.
  void Load(SupportedAdTypes f);
  void OnLoaded(SupportedAdTypes f, std::shared_ptr<sdk::ads::FullScreenAd> ad,
                const std::optional<sdk::ads::LoadAdError>& error);
  void OnLoadFailed(SupportedAdTypes f, const sdk::ads::LoadAdError& error);
  void ScheduleLoad(SupportedAdTypes f, float delay);
  engine::Coroutine InvokeLoad(SupportedAdTypes f, float delay);
  bool HeldAdExpired(SupportedAdTypes f);
  void ReplaceExpiredAds();

  // What a full-screen ad reports while it shows.
  void OnOpened(SupportedAdTypes f);
  void OnClosed(SupportedAdTypes f);
  void OnShowFailed(SupportedAdTypes f, const sdk::ads::AdError& error);
  void ReleaseInterstitialCallers();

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

}  // namespace KXMobileAds
