// Advertisements: the service layer's one entry point for advertising. The game asks it
// to show interstitials, rewarded videos, app-open ads and banners; it creates one adapter
// per enabled network, picks the network for each request, applies the pacing rules,
// runs the delayed show sequences with the loading overlay, brings the banner back after
// full-screen ads and raises the ad events analytics and attribution consume.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/engine.h"
#include "services/common/kx_event.h"
#include "services/ads/ad_settings.h"
#include "services/ads/ad_types.h"
#include "services/ads/advertiser.h"
#include "services/ads/custom_ads.h"
#include "services/ads/gdpr_consent_message.h"

class Advertisements : public engine::Behaviour {
 public:
  using SupportedAdvertisers = KXMobileAds::SupportedAdvertisers;
  using SupportedMediation = KXMobileAds::SupportedMediation;
  using ICustomAds = KXMobileAds::ICustomAds;

  // ---- singleton
  // Creates "MobieAdsScripts" (kept across scene loads) with the manager and the consent
  // message on first access.
  static Advertisements* Instance();
  // The manager if it was created, without creating it.
  static Advertisements* Existing();
  static KXMobileAds::GDPRConsentMessage* ConsentMessage();
  static bool initialized;

  // How an enabled network's adapter is made on the manager's object. The working
  // network (CustomAdmob) and the nine inert ones are preset; tests replace them.
  using AdapterFactory = std::function<ICustomAds*(engine::GameObject&)>;
  static void SetAdapterFactory(SupportedAdvertisers network, AdapterFactory factory);
  static void ResetAdapterFactories();

  // ---- operations the game calls
  void Initialize(bool enableUMP);
  void ShowInterstitial(const std::string& position, std::function<void()> InterstitialClosed);
  void ShowInterstitial(const std::string& position, std::function<void(std::string)> InterstitialClosed);
  void ShowInterstitial(SupportedAdvertisers advertiser, const std::string& position,
                        std::function<void()> InterstitialClosed);
  void ShowRewardedVideo(const std::string& position, std::function<void(bool)> CompleteMethod);
  void ShowRewardedVideo(const std::string& position, std::function<void(bool, std::string)> CompleteMethod);
  void ShowRewardedVideo(SupportedAdvertisers advertiser, const std::string& position,
                         std::function<void(bool)> CompleteMethod);
  void ShowBanner(BannerPosition position, BannerType bannerType);
  void ShowBanner(SupportedAdvertisers advertiser, BannerPosition position, BannerType bannerType);
  void HideBanner();
  void ForceReloadBanner();
  void ShowBannerCollapsible();
  void ShowAppOpenAd(const std::string& position);

  bool IsInterstitialAvailable();
  bool IsRewardVideoAvailable();
  bool IsAppOpenAvailable();
  bool IsBannerAvailable();
  bool IsBannerOnScreen() const { return isBannerOnScreen; }
  bool IsShowAppOpenWhenLoadingDone() const { return isShowedAppOpenWhenLoading; }

  // ---- pacing rules (real time since start)
  bool CanShowInterstitial() const;
  bool CanShowOpenAd() const;
  // Whether a banner request made now is collapsible: the shown level number is a
  // multiple of "intervel_collapsible_banner" and at least "level_start_collapsible_banner".
  static bool IsCollapsibleBannerLevel(int levelNumber, int interval, int levelStart);
  bool IsCollapsibleBannerNow() const;
  // Whether app-open ads may be loaded in this run: the process start count has reached
  // "session_show_appopen".
  static bool IsAppOpenSessionAllowed();

  // ---- consent
  void SetUserConsent(bool accept);
  void SetCCPAConsent(bool accept);
  UserConsent GetUserConsent() const;
  UserConsent GetCCPAConsent() const;
  bool UserConsentWasSet() const;
  bool CCPAConsentWasSet() const;

  // ---- session counter "KXMobileAds_Session"
  void IncreaseSession();

  // ---- configuration hooks, read by the next initialisation step
  void SetConfigAdsTimer(const RemoteConfigAdsTimer& config);
  void SetCustomAdsUnit(SupportedAdvertisers supportedAdvertiser, const CustomAdsUnit* customAdsUnit);
  void SetAdOrder(const std::string& adOrder);
  void SetScreenOrientationLandscape(bool flag) { isScreenOrientationLandscape = flag; }

  // ---- network lists and ordering
  const AdvertiserList& GetAllAdvertisers() const { return allAdvertisers; }
  const AdvertiserList& GetBannerAdvertisers() const { return banner.advertisers; }
  const AdvertiserList& GetInterstitialAdvertisers() const { return interstitial.advertisers; }
  const AdvertiserList& GetRewardedAdvertisers() const { return rewarded.advertisers; }
  const AdvertiserList& GetAppOpenAdvertisers() const { return appOpen.advertisers; }
  const AdvertiserList& GetNativeAdvertisers() const { return native.advertisers; }
  std::optional<KXMobileAds::PlatformSettings> GetPlatformSettings(SupportedAdvertisers supportedAdvertiser) const;
  void ApplySettings();
  void LoadRemoteConfigAdOrder();
  void UpdateSettings(const KXMobileAds::AdOrder& adOrder);
  ICustomAds* UseOrder(const AdvertiserList& list, SupportedAdTypes format) const;
  ICustomAds* UsePercent(const AdvertiserList& list, SupportedAdTypes format) const;

  // ---- native ads
  void LoadNativeAd();
  bool IsNativeAdReady();
  std::shared_ptr<KXMobileAds::NativeAdData> GetNativeData(const std::string& position);
  std::shared_ptr<KXMobileAds::NativeAdData> GetCurrentNativeData();
  void NativeAdRegisterSceneNode(KXMobileAds::NativeAdComponentType type, void* view);

  // ---- notifications from adapters
  void HandleBannerLoadedEvent(SupportedAdvertisers advertiser);
  void HandleBannerLoadFailedEvent(SupportedAdvertisers advertiser, const AdLoadFailedData& data);
  void HandleBannerShowEvent(SupportedAdvertisers advertiser);
  void HandleInterstitialLoadedEvent(SupportedAdvertisers advertiser);
  void HandleInterstitialLoadFailedEvent(SupportedAdvertisers advertiser, const AdLoadFailedData& data);
  void HandleInterstitialShowEvent(SupportedAdvertisers advertiser);
  void HandleInterstitialShowFailedEvent(SupportedAdvertisers advertiser);
  void HandleInterstitialClosedEvent(SupportedAdvertisers advertiser);
  void HandleRewardedLoadedEvent(SupportedAdvertisers advertiser);
  void HandleRewardedLoadFailedEvent(SupportedAdvertisers advertiser, const AdLoadFailedData& data);
  void HandleRewardedShowEvent(SupportedAdvertisers advertiser);
  void HandleRewardShowFailedEvent(SupportedAdvertisers advertiser);
  void HandleUserEarnRewardedEvent(SupportedAdvertisers advertiser);
  void HandleRewardedClosedEvent(SupportedAdvertisers advertiser);
  void HandleAppOpenLoadedEvent(SupportedAdvertisers advertiser);
  void HandleAppOpenLoadFailedEvent(SupportedAdvertisers advertiser, const AdLoadFailedData& data);
  void HandleAppOpenShowEvent(SupportedAdvertisers advertiser);
  void HandleAppOpenShowFailedEvent(SupportedAdvertisers advertiser);
  void HandleAppOpenClosedEvent(SupportedAdvertisers advertiser);
  void HandleNativeAdLoadedEvent(SupportedAdvertisers advertiser);
  void HandleNativeAdLoadFailedEvent(SupportedAdvertisers advertiser, const AdLoadFailedData& data);
  void HandleNativeAdShowEvent(SupportedAdvertisers advertiser);
  void HandleNativeAdHideEvent(const std::string& position);
  void SetNativeAdHideBanner(bool flag) { nativeAdHideBanner = flag; }
  void HandlePaidEvent(SupportedAdvertisers advertiser, SupportedAdTypes adType, const AdPaidData& paidData);

  // ---- events
  KXEvent<std::string> OnBannerLoaded;
  KXEvent<std::string, AdLoadFailedData> OnBannerLoadFailed;
  KXEvent<std::string> OnBannerShow;
  KXEvent<std::string> OnInterstitialLoaded;
  KXEvent<std::string, AdLoadFailedData> OnInterstitialLoadFailed;
  KXEvent<std::string, std::string> OnInterstitialShow;
  KXEvent<std::string> OnInterstitialClosed;
  KXEvent<std::string> OnRewardedLoaded;
  KXEvent<std::string, AdLoadFailedData> OnRewardedLoadFailed;
  KXEvent<std::string, std::string> OnRewardedShow;
  KXEvent<std::string, std::string> OnUserEarnRewarded;
  KXEvent<std::string> OnRewardedClosed;
  KXEvent<std::string> OnAppOpenLoaded;
  KXEvent<std::string, AdLoadFailedData> OnAppOpenLoadFailed;
  KXEvent<std::string, std::string> OnAppOpenShow;
  KXEvent<std::string> OnAppOpenClosed;
  KXEvent<std::string> OnNativeAdLoaded;
  KXEvent<std::string, AdLoadFailedData> OnNativeAdLoadFailed;
  KXEvent<std::string, std::string> OnNativeAdShow;
  KXEvent<std::string, std::string> OnNativeAdHide;
  KXEvent<std::string, std::string, AdPaidData> OnPaid;
  KXEvent<SupportedAdTypes> OnAdShow;
  KXEvent<SupportedAdTypes> OnAdHide;

  // ---- engine hooks
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

  // ---- state (public like the rest of the service layer's records)
  float intervalAppOpenFromStart = 5, intervalBetweenAppOpen = 5, intervalBetweenAppOpenInterstitial = 5,
        intervalBetweenAppOpenRewarded = 5, intervalInterstitialFromStart = 5, intervalBetweenInterstitial = 5,
        intervalBetweenInterstitialRewarded = 5, intervalBetweenInterstitialAppOpen = 5;
  float intervalReloadNativeAd = 15;
  int maxRetryLoadAd = 10;
  float waitWaterfallLoadAd = 0.5f, waitAdditionRetryLoadAd = 0;
  bool enableLoadingShow = false;
  float timeLoadingShow = 0;
  bool enableShowAppOpenAtLoading = false, enableShowAppOpenFirstOpen = false;
  float timeWaitShowAppOpen = 0;
  bool disableAutoShowAppOpenWhenAppPause = false, disableResetWaterfallWhenLoadSuccess = false;

  std::optional<RemoteConfigAdsTimer> remoteConfigAdsTimer;
  std::optional<CustomAdsUnit> customAdmobAdsUnit, customAppLovinAdsUnit, customIronSourceAdsUnit;

  ICustomAds* currentBannerAdvertiser = nullptr;
  BannerPosition bannerPosition = BannerPosition::BOTTOM;
  BannerType bannerType = BannerType::Adaptive;
  bool isBannerOnScreen = false;
  bool hideBanners = false;
  bool nativeAdHideBanner = false;
  ICustomAds* currentNativeAdvertiser = nullptr;

  float tickWaitOpenAdWhenLoading = 0;
  bool isShowedAppOpenWhenLoading = false;

  // What the manager holds for one format.
  struct FormatState {
    AdvertiserList advertisers;  // the networks that serve it, in selection order
    SupportedMediation mediation = SupportedMediation::OrderMediation;  // how one of them is picked
    float timeShow = 0;          // full-screen formats: real time of the last accepted show (0: never)
    std::string positionShow;    // placement of the last show request, handed back in its events
  };
  AdvertiserList allAdvertisers;  // every enabled network, in network order
  FormatState banner, interstitial, rewarded, appOpen, native;

  bool debug = false;
  bool debugMode = false;
  std::shared_ptr<KXMobileAds::AdSettings> adSettings;
  bool isScreenOrientationLandscape = false;
  std::string UUID;

 private:
  // Initialisation steps.
  engine::Coroutine WaitForConsent(bool enableUMP);
  void ContinueInitialization();
  bool ImportSettings();
  void ApplyPacingOverrides();
  void TakeKinds(const KXMobileAds::MediationKinds& kinds);

  // One interval rule: now past fromStart and, once a full-screen ad was asked for, the
  // time since the last app open, interstitial and rewarded video at least its interval.
  bool IntervalsAllow(float fromStart, float afterAppOpen, float afterInterstitial, float afterRewarded) const;

  // Selection by the format's kind.
  ICustomAds* Select(SupportedAdTypes format);
  FormatState& FormatOf(SupportedAdTypes format);
  std::shared_ptr<Advertiser> FirstOfNetwork(const AdvertiserList& list, SupportedAdvertisers network) const;
  std::string NameOf(const ICustomAds* ads) const;

  // Banner chain.
  void LoadBanner(std::optional<SupportedAdvertisers> preferred, BannerPosition position, BannerType type);
  void BannerDisplayResult(bool success, BannerPosition position, BannerType type);

  // Delayed sequences.
  // An accepted show request: the format's placement and time, then the delayed show,
  // which runs `show` on the adapter.
  void StartShow(SupportedAdTypes format, ICustomAds* ads, const std::string& position,
                 std::function<void(ICustomAds&)> show);
  engine::Coroutine DelayShow(SupportedAdTypes format, ICustomAds* ads, std::function<void(ICustomAds&)> show);
  // The plain and the named request kinds of a format (the callbacks differ only in what
  // they are told).
  template <class Callback>
  void RequestInterstitial(const std::string& position, Callback closed, bool levelGate);
  template <class Callback>
  void RequestRewarded(const std::string& position, Callback complete);
  // The preferred network's adapter when it has an ad of the format ready.
  ICustomAds* Preferred(SupportedAdTypes format, SupportedAdvertisers advertiser);
  engine::Coroutine LoadingOverlayWait();
  void StartBannerReturn();
  void FullScreenShown(SupportedAdTypes format, KXEvent<std::string, std::string>& event, SupportedAdvertisers a);
  void FullScreenShowFailed(SupportedAdTypes format);
  void FullScreenClosed(SupportedAdTypes format, KXEvent<std::string>& event, SupportedAdvertisers a);
  engine::Coroutine BannerReturn();
  engine::Coroutine WaitShowAppOpenWhenLoading();

  void DebugLog(const std::string& text) const;
  static float Now();

  std::string _adOrderJson;
  int _bannerFailuresInChain = 0;
};
