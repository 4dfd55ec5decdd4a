// The manager's show requests (interstitial, rewarded, app open, banner), the pacing
// rules on the real-time clock, the delayed show sequences with the loading overlay, the
// banner return after full-screen ads and the app-open ad of the loading phase.
#include <cstdlib>

#include "platform/engine/debug.h"
#include "platform/engine/prefs.h"
#include "services/ads/advertisements.h"
#include "services/ads/ads_host.h"

using namespace KXMobileAds;

namespace {
constexpr float kLoadingOverlayTimeOut = 15.0f;
constexpr float kBannerReturnDelay = 0.5f;
constexpr float kLoadingAppOpenStep = 0.1f;
}  // namespace

// ---------------------------------------------------------------- pacing rules

bool Advertisements::CanShowInterstitial() const {
  float now = Now();
  if (!(timeShowAppOpen > 0 || timeShowInterstitial > 0 || timeShowRewarded > 0))
    return now > intervalInterstitialFromStart;
  return now > intervalInterstitialFromStart && now - timeShowAppOpen >= intervalBetweenInterstitialAppOpen &&
         now - timeShowInterstitial >= intervalBetweenInterstitial &&
         now - timeShowRewarded >= intervalBetweenInterstitialRewarded;
}

bool Advertisements::CanShowOpenAd() const {
  float now = Now();
  if (!(timeShowAppOpen > 0 || timeShowInterstitial > 0 || timeShowRewarded > 0))
    return now > intervalAppOpenFromStart;
  return now > intervalAppOpenFromStart && now - timeShowAppOpen >= intervalBetweenAppOpen &&
         now - timeShowInterstitial >= intervalBetweenAppOpenInterstitial &&
         now - timeShowRewarded >= intervalBetweenAppOpenRewarded;
}

bool Advertisements::IsCollapsibleBannerLevel(int levelNumber, int interval, int levelStart) {
  if (interval == 0) return false;
  long long k = std::llabs(static_cast<long long>(interval));
  return levelNumber % k == 0 && levelNumber >= levelStart;
}

bool Advertisements::IsCollapsibleBannerNow() const {
  return IsCollapsibleBannerLevel(AdsHost::CurrentLevel() + 1, AdsHost::GetIntCustomConfig("intervel_collapsible_banner"),
                                  AdsHost::GetIntCustomConfig("level_start_collapsible_banner"));
}

bool Advertisements::IsAppOpenSessionAllowed() {
  return AdsHost::UserActiveSession() >= AdsHost::GetIntCustomConfig("session_show_appopen");
}

// ---------------------------------------------------------------- interstitial

void Advertisements::ShowInterstitial(const std::string& position, std::function<void()> InterstitialClosed) {
  bool levelReached = AdsHost::CurrentLevel() >= AdsHost::GetIntCustomConfig("level_start_show_inter") - 1;
  if (!debugMode && levelReached && CanShowInterstitial()) {
    if (auto* ads = Select(SupportedAdTypes::Interstitial)) {
      DebugLog("Interstitial loaded from " + NameOf(ads));
      positionShowInterstitial = position;
      timeShowInterstitial = Now();
      StartCoroutine(DelayShowInterstitial(ads, std::move(InterstitialClosed)));
      return;
    }
  }
  if (InterstitialClosed) InterstitialClosed();
}

void Advertisements::ShowInterstitial(const std::string& position,
                                      std::function<void(std::string)> InterstitialClosed) {
  if (!debugMode && CanShowInterstitial()) {
    if (auto* ads = Select(SupportedAdTypes::Interstitial)) {
      DebugLog("Interstitial loaded from " + NameOf(ads));
      positionShowInterstitial = position;
      timeShowInterstitial = Now();
      StartCoroutine(DelayShowInterstitialNamed(ads, std::move(InterstitialClosed)));
      return;
    }
  }
  if (InterstitialClosed) InterstitialClosed("Unknown");
}

void Advertisements::ShowInterstitial(SupportedAdvertisers advertiser, const std::string& position,
                                      std::function<void()> InterstitialClosed) {
  if (debugMode || !CanShowInterstitial()) {
    if (InterstitialClosed) InterstitialClosed();
    return;
  }
  // A network missing from the list takes the plain request.
  auto preferred = FirstOfNetwork(interstitialAdvertisers, advertiser);
  if (preferred && preferred->advertiserScript->IsInterstitialAvailable()) {
    DebugLog(ToString(advertiser) + " is available");
    positionShowInterstitial = position;
    timeShowInterstitial = Now();
    StartCoroutine(DelayShowInterstitial(preferred->advertiserScript, std::move(InterstitialClosed)));
    return;
  }
  DebugLog(ToString(advertiser) + " is NOT available");
  ShowInterstitial(position, std::move(InterstitialClosed));
}

// ---------------------------------------------------------------- rewarded

void Advertisements::ShowRewardedVideo(const std::string& position, std::function<void(bool)> CompleteMethod) {
  if (debugMode || rewardedAdvertisers.empty()) {
    if (CompleteMethod) CompleteMethod(true);
    return;
  }
  // Nothing ready: no callback; callers ask IsRewardVideoAvailable first.
  if (auto* ads = Select(SupportedAdTypes::Rewarded)) {
    DebugLog("Rewarded video loaded from " + NameOf(ads));
    positionShowRewarded = position;
    timeShowRewarded = Now();
    StartCoroutine(DelayShowRewarded(ads, std::move(CompleteMethod)));
  }
}

void Advertisements::ShowRewardedVideo(const std::string& position,
                                       std::function<void(bool, std::string)> CompleteMethod) {
  if (debugMode || rewardedAdvertisers.empty()) {
    if (CompleteMethod) CompleteMethod(true, "Unknown");
    return;
  }
  if (auto* ads = Select(SupportedAdTypes::Rewarded)) {
    DebugLog("Rewarded video loaded from " + NameOf(ads));
    positionShowRewarded = position;
    timeShowRewarded = Now();
    StartCoroutine(DelayShowRewardedNamed(ads, std::move(CompleteMethod)));
  }
}

void Advertisements::ShowRewardedVideo(SupportedAdvertisers advertiser, const std::string& position,
                                       std::function<void(bool)> CompleteMethod) {
  if (debugMode) {
    if (CompleteMethod) CompleteMethod(true);
    return;
  }
  auto preferred = FirstOfNetwork(rewardedAdvertisers, advertiser);
  if (preferred && preferred->advertiserScript->IsRewardVideoAvailable()) {
    DebugLog(ToString(advertiser) + " is available");
    positionShowRewarded = position;
    timeShowRewarded = Now();
    StartCoroutine(DelayShowRewarded(preferred->advertiserScript, std::move(CompleteMethod)));
    return;
  }
  DebugLog(ToString(advertiser) + " is NOT available");
  ShowRewardedVideo(position, std::move(CompleteMethod));
}

// ---------------------------------------------------------------- app open

void Advertisements::ShowAppOpenAd(const std::string& position) {
  if (debugMode) return;
  positionShowAppOpen = position;
  if (auto* ads = Select(SupportedAdTypes::AppOpen)) {
    DebugLog("App Open Show from " + NameOf(ads));
    timeShowAppOpen = Now();
    StartCoroutine(DelayShowAppOpen(ads));
  }
}

void Advertisements::OnApplicationPause(bool paused) {
  if (paused) return;
  if (!disableAutoShowAppOpenWhenAppPause && CanShowOpenAd() && IsAppOpenAvailable()) ShowAppOpenAd("resume");
}

engine::Coroutine Advertisements::WaitShowAppOpenWhenLoading() {
  while (true) {
    if (tickWaitOpenAdWhenLoading >= timeWaitShowAppOpen || isShowedAppOpenWhenLoading) {
      isShowedAppOpenWhenLoading = true;
      co_return;
    }
    co_await engine::WaitForSecondsRealtime(kLoadingAppOpenStep);
    bool firstOpen = engine::PlayerPrefs::GetInt("KXMobileAds_Session", 0) == 0;
    if (!enableShowAppOpenFirstOpen && firstOpen) {
      isShowedAppOpenWhenLoading = true;
      co_return;
    }
    if (!isShowedAppOpenWhenLoading && IsAppOpenAvailable()) {
      isShowedAppOpenWhenLoading = true;
      ShowAppOpenAd("loading");
      co_return;
    }
    tickWaitOpenAdWhenLoading += kLoadingAppOpenStep;
  }
}

// ---------------------------------------------------------------- delayed full-screen show

engine::Coroutine Advertisements::LoadingOverlayWait() {
  if (!enableLoadingShow) co_return;
  AdsHost::ShowLoading(true, kLoadingOverlayTimeOut);
  co_await engine::WaitForSecondsRealtime(timeLoadingShow);
}

void Advertisements::AfterFullScreenShow(SupportedAdTypes format) {
  HideBanner();
  OnAdShow.Invoke(format);
}

engine::Coroutine Advertisements::DelayShowInterstitial(ICustomAds* ads, std::function<void()> closed) {
  co_await LoadingOverlayWait();
  ads->ShowInterstitial(std::move(closed));
  AfterFullScreenShow(SupportedAdTypes::Interstitial);
}

engine::Coroutine Advertisements::DelayShowInterstitialNamed(ICustomAds* ads, std::function<void(std::string)> closed) {
  co_await LoadingOverlayWait();
  ads->ShowInterstitial(std::move(closed));
  AfterFullScreenShow(SupportedAdTypes::Interstitial);
}

engine::Coroutine Advertisements::DelayShowRewarded(ICustomAds* ads, std::function<void(bool)> complete) {
  co_await LoadingOverlayWait();
  ads->ShowRewardVideo(std::move(complete));
  AfterFullScreenShow(SupportedAdTypes::Rewarded);
}

engine::Coroutine Advertisements::DelayShowRewardedNamed(ICustomAds* ads,
                                                         std::function<void(bool, std::string)> complete) {
  co_await LoadingOverlayWait();
  ads->ShowRewardVideo(std::move(complete));
  AfterFullScreenShow(SupportedAdTypes::Rewarded);
}

engine::Coroutine Advertisements::DelayShowAppOpen(ICustomAds* ads) {
  co_await LoadingOverlayWait();
  ads->ShowAppOpenAd();
  AfterFullScreenShow(SupportedAdTypes::AppOpen);
}

void Advertisements::StartBannerReturn() {
  if (currentBannerAdvertiser && !nativeAdHideBanner) StartCoroutine(BannerReturn());
}

engine::Coroutine Advertisements::BannerReturn() {
  co_await engine::WaitForSecondsRealtime(kBannerReturnDelay);
  // A forced reload in the meantime leaves no banner adapter to return to.
  if (!currentBannerAdvertiser) co_return;
  currentBannerAdvertiser->ShowBanner(bannerPosition, bannerType, [](bool result, BannerPosition, BannerType) {
    engine::Debug::Log(std::string("Delay Show Banner ") + (result ? "True" : "False"));
  });
}

// ---------------------------------------------------------------- banner

void Advertisements::ShowBanner(BannerPosition position, BannerType type) {
  if (debugMode) return;
  for (auto& a : bannerAdvertisers) a->advertiserScript->ResetBannerUsage();
  hideBanners = false;
  _bannerFailuresInChain = 0;
  LoadBanner(std::nullopt, position, type);
}

void Advertisements::ShowBanner(SupportedAdvertisers advertiser, BannerPosition position, BannerType type) {
  for (auto& a : bannerAdvertisers) a->advertiserScript->ResetBannerUsage();
  hideBanners = false;
  _bannerFailuresInChain = 0;
  LoadBanner(advertiser, position, type);
}

void Advertisements::LoadBanner(std::optional<SupportedAdvertisers> preferred, BannerPosition position,
                                BannerType type) {
  bannerPosition = position;
  bannerType = type;
  engine::Ref<Advertisements> self(this);
  auto handler = [self](bool success, BannerPosition p, BannerType t) {
    if (self) self->BannerDisplayResult(success, p, t);
  };
  if (preferred) {
    if (auto a = FirstOfNetwork(bannerAdvertisers, *preferred)) {
      DebugLog("Specific banner loaded from " + ToString(*preferred));
      currentBannerAdvertiser = a->advertiserScript;
      a->advertiserScript->ShowBanner(position, type, handler);
      return;
    }
    DebugLog(ToString(*preferred) + " has no banner ads");
  }
  if (auto* ads = Select(SupportedAdTypes::Banner)) {
    DebugLog("Banner loaded from " + NameOf(ads));
    currentBannerAdvertiser = ads;
    ads->ShowBanner(position, type, handler);
  } else {
    isBannerOnScreen = false;
    DebugLog("No Banners Available");
  }
}

void Advertisements::BannerDisplayResult(bool success, BannerPosition position, BannerType type) {
  if (success) {
    isBannerOnScreen = true;
    DebugLog("Banner is on screen");
    return;
  }
  DebugLog("Banner failed to load -> trying another advertiser");
  DebugLog(std::string("Banner failed to load -> trying another advertiser hideBanners=") +
           (hideBanners ? "True" : "False"));
  if (hideBanners) {
    engine::Debug::Log("Stop Loading Banners");
    return;
  }
  // Each network is tried at most once per chain, even one that forgets to mark its
  // banner used, so a failing network cannot loop forever.
  if (++_bannerFailuresInChain > static_cast<int>(bannerAdvertisers.size())) {
    isBannerOnScreen = false;
    DebugLog("No Banners Available");
    return;
  }
  LoadBanner(std::nullopt, position, type);
}

void Advertisements::HideBanner() {
  DebugLog("Hide Banners");
  hideBanners = true;
  for (auto& a : allAdvertisers) a->advertiserScript->HideBanner();
  isBannerOnScreen = false;
}

void Advertisements::ForceReloadBanner() {
  UUID.clear();
  currentBannerAdvertiser = nullptr;
  for (auto& a : bannerAdvertisers) a->advertiserScript->ForceReloadBanner();
}

void Advertisements::ShowBannerCollapsible() {
  engine::Debug::Log("ShowBannerCollapsible");
  ForceReloadBanner();
  if (!currentBannerAdvertiser || !IsBannerAvailable()) {
    ShowBanner(BannerPosition::BOTTOM, BannerType::Adaptive);
    engine::Debug::Log("Force Load - Show Banner ");
    return;
  }
  bannerPosition = BannerPosition::BOTTOM;
  bannerType = BannerType::Adaptive;
  currentBannerAdvertiser->ShowBanner(BannerPosition::BOTTOM, BannerType::Adaptive,
                                      [](bool result, BannerPosition, BannerType) {
                                        engine::Debug::Log(std::string("Delay Show Banner ") + (result ? "True" : "False"));
                                      });
}
