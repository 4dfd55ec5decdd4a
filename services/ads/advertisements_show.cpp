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
// Serves both as the wait between two polls and as the amount added to tickWaitOpenAdWhenLoading,
// so changing it keeps the two in step.
constexpr float kLoadingAppOpenStep = 0.1f;
}  // namespace

// ---------------------------------------------------------------- pacing rules

bool Advertisements::IntervalsAllow(float fromStart, float afterAppOpen, float afterInterstitial,
                                    float afterRewarded) const {
  // All times here share the clock behind Now(), the same one StartShow uses for the timeShow
  // stamps. Mixing in another clock would make the differences meaningless.
  float now = Now();
  // Strict comparison: with fromStart at 30, a request at exactly 30 is still refused.
  if (!(now > fromStart)) return false;
  // Before any full-screen ad was asked for, the time since start alone decides.
  if (!(appOpen.timeShow > 0 || interstitial.timeShow > 0 || rewarded.timeShow > 0)) return true;
  // Every gap must have passed, not just the one for the latest ad. With now at 50, an
  // interstitial stamped at 30 and a gap of 25, the difference is 20 and the request is refused. A
  // format whose stamp is still 0 is measured from zero, so a gap of 60 for it also refuses at 50.
  return now - appOpen.timeShow >= afterAppOpen && now - interstitial.timeShow >= afterInterstitial &&
         now - rewarded.timeShow >= afterRewarded;
}

bool Advertisements::CanShowInterstitial() const {
  return IntervalsAllow(intervalInterstitialFromStart, intervalBetweenInterstitialAppOpen, intervalBetweenInterstitial,
                        intervalBetweenInterstitialRewarded);
}

bool Advertisements::CanShowOpenAd() const {
  return IntervalsAllow(intervalAppOpenFromStart, intervalBetweenAppOpen, intervalBetweenAppOpenInterstitial,
                        intervalBetweenAppOpenRewarded);
}

bool Advertisements::IsCollapsibleBannerLevel(int levelNumber, int interval, int levelStart) {
  // Zero turns the feature off and also keeps the remainder below from dividing by zero.
  if (interval == 0) return false;
  // Widened to 64 bits before taking the absolute value, because the lowest 32-bit integer has no
  // positive counterpart in 32 bits. A negative interval thus acts like its positive one.
  long long k = std::llabs(static_cast<long long>(interval));
  // With interval 3 and levelStart 4, level 3 fails the start, level 5 is no multiple, and level 6
  // passes.
  return levelNumber % k == 0 && levelNumber >= levelStart;
}

bool Advertisements::IsCollapsibleBannerNow() const {
  // One is added because the configured numbers run one ahead of CurrentLevel: a current level of
  // 5 is tested as level 6. RequestInterstitial makes the same shift by subtracting one from its
  // setting.
  return IsCollapsibleBannerLevel(AdsHost::CurrentLevel() + 1, AdsHost::GetIntCustomConfig("intervel_collapsible_banner"),
                                  AdsHost::GetIntCustomConfig("level_start_collapsible_banner"));
}

bool Advertisements::IsAppOpenSessionAllowed() {
  return AdsHost::UserActiveSession() >= AdsHost::GetIntCustomConfig("session_show_appopen");
}

// ---------------------------------------------------------------- interstitial

void Advertisements::StartShow(SupportedAdTypes format, ICustomAds* ads, const std::string& position,
                               std::function<void(ICustomAds&)> show) {
  FormatState& f = FormatOf(format);
  f.positionShow = position;
  // The stamp is taken at request time, before the overlay wait, so the pacing rules already count
  // this ad while it is pending. It also stays if the show later fails. The position must be
  // stored by now too, because FullScreenShown reads it when the adapter reports.
  f.timeShow = Now();
  StartCoroutine(DelayShow(format, ads, std::move(show)));
}

// Returns nullptr both for a network absent from the format's list and for one with nothing ready,
// so callers need a single fallback for the two cases.
ICustomAds* Advertisements::Preferred(SupportedAdTypes format, SupportedAdvertisers advertiser) {
  // A network missing from the list takes the plain request.
  auto preferred = FirstOfNetwork(FormatOf(format).advertisers, advertiser);
  bool ready = preferred && AdSelection::IsReady(*preferred->advertiserScript, format);
  DebugLog(ToString(advertiser) + (ready ? " is available" : " is NOT available"));
  return ready ? preferred->advertiserScript : nullptr;
}

// What a caller hears when no ad is shown: the interstitial's closed callback at once
// ("Unknown" for the named kind), a rewarded request's completion as earned.
namespace {
// The overloads are chosen by callback type, which lets the request templates below serve both
// kinds of callback with one body. Each one accepts an empty callback and then does nothing.
void CallAtOnce(const std::function<void()>& closed) { if (closed) closed(); }
void CallAtOnce(const std::function<void(std::string)>& closed) { if (closed) closed("Unknown"); }
void CallAtOnce(const std::function<void(bool)>& complete) { if (complete) complete(true); }
void CallAtOnce(const std::function<void(bool, std::string)>& complete) { if (complete) complete(true, "Unknown"); }
}  // namespace

template <class Callback>
void Advertisements::RequestInterstitial(const std::string& position, Callback closed, bool levelGate) {
  bool levelReached =
      !levelGate || AdsHost::CurrentLevel() >= AdsHost::GetIntCustomConfig("level_start_show_inter") - 1;
  // The conditions run left to right, so Select is reached only after debug mode, the level gate
  // and the pacing rules have let the request through. With a configured start level of 3,
  // CurrentLevel must be at least 2.
  auto* ads = !debugMode && levelReached && CanShowInterstitial() ? Select(SupportedAdTypes::Interstitial) : nullptr;
  if (!ads) return CallAtOnce(closed);
  DebugLog("Interstitial loaded from " + NameOf(ads));
  // The callback is moved only now, after the early return that still needed it. The lambda is
  // mutable so it can move the callback on to the adapter, which makes it good for one call;
  // DelayShow calls it once.
  StartShow(SupportedAdTypes::Interstitial, ads, position,
            [cb = std::move(closed)](ICustomAds& a) mutable { a.ShowInterstitial(std::move(cb)); });
}

template <class Callback>
void Advertisements::RequestRewarded(const std::string& position, Callback complete) {
  // Debug mode and an empty rewarded list complete at once as earned, while a list with nothing
  // ready stays silent. Rewarded requests are not held back by the pacing rules, yet StartShow
  // still stamps them, so they delay later interstitials.
  if (debugMode || rewarded.advertisers.empty()) return CallAtOnce(complete);
  // Nothing ready: no callback; callers ask IsRewardVideoAvailable first.
  auto* ads = Select(SupportedAdTypes::Rewarded);
  if (!ads) return;
  DebugLog("Rewarded video loaded from " + NameOf(ads));
  StartShow(SupportedAdTypes::Rewarded, ads, position,
            [cb = std::move(complete)](ICustomAds& a) mutable { a.ShowRewardVideo(std::move(cb)); });
}

void Advertisements::ShowInterstitial(const std::string& position, std::function<void()> InterstitialClosed) {
  RequestInterstitial(position, std::move(InterstitialClosed), /*levelGate=*/true);
}

// This kind has no level gate.
void Advertisements::ShowInterstitial(const std::string& position,
                                      std::function<void(std::string)> InterstitialClosed) {
  RequestInterstitial(position, std::move(InterstitialClosed), /*levelGate=*/false);
}

void Advertisements::ShowInterstitial(SupportedAdvertisers advertiser, const std::string& position,
                                      std::function<void()> InterstitialClosed) {
  // Debug mode and pacing are settled before the network is looked at. The level gate is not
  // checked for a ready preferred network; it applies only when the request falls back to the
  // plain kind.
  if (debugMode || !CanShowInterstitial()) return CallAtOnce(InterstitialClosed);
  auto* ads = Preferred(SupportedAdTypes::Interstitial, advertiser);
  if (!ads) return ShowInterstitial(position, std::move(InterstitialClosed));
  StartShow(SupportedAdTypes::Interstitial, ads, position,
            [cb = std::move(InterstitialClosed)](ICustomAds& a) mutable { a.ShowInterstitial(std::move(cb)); });
}

// ---------------------------------------------------------------- rewarded

void Advertisements::ShowRewardedVideo(const std::string& position, std::function<void(bool)> CompleteMethod) {
  RequestRewarded(position, std::move(CompleteMethod));
}

void Advertisements::ShowRewardedVideo(const std::string& position,
                                       std::function<void(bool, std::string)> CompleteMethod) {
  RequestRewarded(position, std::move(CompleteMethod));
}

void Advertisements::ShowRewardedVideo(SupportedAdvertisers advertiser, const std::string& position,
                                       std::function<void(bool)> CompleteMethod) {
  if (debugMode) return CallAtOnce(CompleteMethod);
  auto* ads = Preferred(SupportedAdTypes::Rewarded, advertiser);
  // The fallback also settles the empty list and the nothing-ready cases, so they are not repeated
  // here.
  if (!ads) return ShowRewardedVideo(position, std::move(CompleteMethod));
  StartShow(SupportedAdTypes::Rewarded, ads, position,
            [cb = std::move(CompleteMethod)](ICustomAds& a) mutable { a.ShowRewardVideo(std::move(cb)); });
}

// ---------------------------------------------------------------- app open

void Advertisements::ShowAppOpenAd(const std::string& position) {
  // No pacing check is made here: a caller that wants the intervals respected must ask
  // CanShowOpenAd first, as OnApplicationPause does. The loading phase calls this without that
  // check.
  if (debugMode) return;
  appOpen.positionShow = position;
  auto* ads = Select(SupportedAdTypes::AppOpen);
  if (!ads) return;
  DebugLog("App Open Show from " + NameOf(ads));
  StartShow(SupportedAdTypes::AppOpen, ads, position, [](ICustomAds& a) { a.ShowAppOpenAd(); });
}

void Advertisements::OnApplicationPause(bool paused) {
  if (paused) return;
  // Runs only on the way back to the foreground. The pacing check counts every full-screen format,
  // so a recent interstitial or rewarded ad can also hold back the resume ad.
  if (!disableAutoShowAppOpenWhenAppPause && CanShowOpenAd() && IsAppOpenAvailable()) ShowAppOpenAd("resume");
}

// Polls until an app-open ad is ready, the time runs out or the flag is set from elsewhere. Every
// exit leaves isShowedAppOpenWhenLoading true, even when no ad was shown, so a second start ends
// at once.
engine::Coroutine Advertisements::WaitShowAppOpenWhenLoading() {
  while (true) {
    if (tickWaitOpenAdWhenLoading >= timeWaitShowAppOpen || isShowedAppOpenWhenLoading) {
      isShowedAppOpenWhenLoading = true;
      co_return;
    }
    co_await engine::WaitForSecondsRealtime(kLoadingAppOpenStep);
    // A missing preference reads as 0 and counts as the first open. The test comes after the first
    // wait, so even a refused first open lasts one step.
    bool firstOpen = engine::PlayerPrefs::GetInt("KXMobileAds_Session", 0) == 0;
    if (!enableShowAppOpenFirstOpen && firstOpen) {
      isShowedAppOpenWhenLoading = true;
      co_return;
    }
    if (!isShowedAppOpenWhenLoading && IsAppOpenAvailable()) {
      // Set before the request, so the loading phase asks for one ad at most.
      isShowedAppOpenWhenLoading = true;
      ShowAppOpenAd("loading");
      co_return;
    }
    // Counts steps rather than reading the clock: a limit of 0.5 allows about five polls, and time
    // lost to slow frames is not included.
    tickWaitOpenAdWhenLoading += kLoadingAppOpenStep;
  }
}

// ---------------------------------------------------------------- delayed full-screen show

engine::Coroutine Advertisements::LoadingOverlayWait() {
  // With the overlay switched off the coroutine ends without waiting, and DelayShow goes straight
  // on to the adapter. Otherwise the overlay stays up after this wait until FullScreenShown or
  // FullScreenShowFailed hides it, with the time-out handed to the host.
  if (!enableLoadingShow) co_return;
  AdsHost::ShowLoading(true, kLoadingOverlayTimeOut);
  co_await engine::WaitForSecondsRealtime(timeLoadingShow);
}

// The adapter is held as a plain pointer across the wait, so it must outlive the coroutine. The
// format and the show function are taken by value because StartShow has returned by the time they
// are used.
engine::Coroutine Advertisements::DelayShow(SupportedAdTypes format, ICustomAds* ads,
                                            std::function<void(ICustomAds&)> show) {
  co_await LoadingOverlayWait();
  show(*ads);
  // Hiding the banner also sets hideBanners, which stops a banner chain still trying networks
  // behind the ad. It leaves currentBannerAdvertiser in place, which is what lets
  // StartBannerReturn find the banner again.
  HideBanner();
  OnAdShow.Invoke(format);
}

void Advertisements::StartBannerReturn() {
  if (currentBannerAdvertiser && !nativeAdHideBanner) StartCoroutine(BannerReturn());
}

engine::Coroutine Advertisements::BannerReturn() {
  co_await engine::WaitForSecondsRealtime(kBannerReturnDelay);
  // A forced reload in the meantime leaves no banner adapter to return to.
  if (!currentBannerAdvertiser) co_return;
  // Uses the position and type last stored for the banner, and goes straight to the same adapter
  // instead of selecting anew. The result is only logged, so a failure here starts no retry chain.
  currentBannerAdvertiser->ShowBanner(bannerPosition, bannerType, [](bool result, BannerPosition, BannerType) {
    engine::Debug::Log(std::string("Delay Show Banner ") + (result ? "True" : "False"));
  });
}

// ---------------------------------------------------------------- banner

void Advertisements::ShowBanner(BannerPosition position, BannerType type) {
  if (debugMode) return;
  // A banner already marked used is not ready for selection, so the marks are cleared to give
  // every network a new chance. hideBanners must be lowered as well, or the first failure would
  // end the chain in BannerDisplayResult.
  for (auto& a : banner.advertisers) a->advertiserScript->ResetBannerUsage();
  hideBanners = false;
  _bannerFailuresInChain = 0;
  LoadBanner(std::nullopt, position, type);
}

void Advertisements::ShowBanner(SupportedAdvertisers advertiser, BannerPosition position, BannerType type) {
  for (auto& a : banner.advertisers) a->advertiserScript->ResetBannerUsage();
  hideBanners = false;
  _bannerFailuresInChain = 0;
  LoadBanner(advertiser, position, type);
}

void Advertisements::LoadBanner(std::optional<SupportedAdvertisers> preferred, BannerPosition position,
                                BannerType type) {
  bannerPosition = position;
  bannerType = type;
  // The result may arrive after the manager is gone, so the handler keeps an engine reference and
  // drops the result when it no longer refers to anything.
  engine::Ref<Advertisements> self(this);
  auto handler = [self](bool success, BannerPosition p, BannerType t) {
    if (self) self->BannerDisplayResult(success, p, t);
  };
  if (preferred) {
    // The preferred network is asked even when its banner is not reported ready; only its absence
    // from the list leads to the selection below. Retries come in without a preference, so they go
    // directly to that selection.
    if (auto a = FirstOfNetwork(banner.advertisers, *preferred)) {
      DebugLog("Specific banner loaded from " + ToString(*preferred));
      currentBannerAdvertiser = a->advertiserScript;
      a->advertiserScript->ShowBanner(position, type, handler);
      return;
    }
    DebugLog(ToString(*preferred) + " has no banner ads");
  }
  if (auto* ads = Select(SupportedAdTypes::Banner)) {
    DebugLog("Banner loaded from " + NameOf(ads));
    // Set before the adapter is called. If the handler ran at once with a failure, it would
    // re-enter LoadBanner and pick another adapter, and a later assignment here would overwrite
    // that choice.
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
  if (++_bannerFailuresInChain > static_cast<int>(banner.advertisers.size())) {
    isBannerOnScreen = false;
    DebugLog("No Banners Available");
    return;
  }
  LoadBanner(std::nullopt, position, type);
}

void Advertisements::HideBanner() {
  DebugLog("Hide Banners");
  hideBanners = true;
  // Goes through all advertisers, not just the current one, so an adapter whose load is still
  // under way is told to hide too.
  for (auto& a : allAdvertisers) a->advertiserScript->HideBanner();
  isBannerOnScreen = false;
}

void Advertisements::ForceReloadBanner() {
  UUID.clear();
  currentBannerAdvertiser = nullptr;
  for (auto& a : banner.advertisers) a->advertiserScript->ForceReloadBanner();
}

void Advertisements::ShowBannerCollapsible() {
  engine::Debug::Log("ShowBannerCollapsible");
  ForceReloadBanner();
  if (!currentBannerAdvertiser || !IsBannerAvailable()) {
    // ShowBanner clears the used marks and the failure count, so this load begins a new chain.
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
