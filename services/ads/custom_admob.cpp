#include "services/ads/custom_admob.h"

#include <algorithm>
#include <cmath>
#include <random>

#include <fmt/format.h>

#include "platform/engine/debug.h"
#include "platform/sdk/ads/ad_network.h"
#include "platform/sdk/ads/banner_view.h"
#include "platform/sdk/ads/full_screen_ad.h"
#include "services/ads/ads_host.h"
#include "services/ads/advertisements.h"

namespace KXMobileAds {

namespace {

using sdk::ads::AdRequest;

constexpr SupportedAdvertisers kNetwork = SupportedAdvertisers::Admob;
constexpr const char* kNetworkName = "Admob";

CustomAdmob::Clock& ClockRef() {
  static CustomAdmob::Clock clock;
  return clock;
}

std::chrono::system_clock::time_point LocalNow() {
  auto& c = ClockRef();
  return c ? c() : std::chrono::system_clock::now();
}

Advertisements* Manager() { return Advertisements::Existing(); }

void Replace(std::string& field, const std::string& value) {
  if (!value.empty()) field = value;
}

std::vector<std::string> IdList(const std::string& a, const std::string& b, const std::string& c) {
  std::vector<std::string> ids{a};
  if (!b.empty()) ids.push_back(b);
  if (!c.empty()) ids.push_back(c);
  return ids;
}

std::string SourceNameOf(const sdk::ads::ResponseInfo& response) {
  return response.LoadedAdapterResponseInfo ? response.LoadedAdapterResponseInfo->AdSourceName : std::string();
}

}  // namespace

// ---------------------------------------------------------------- helpers

AdLoadFailedData MakeLoadFailedData(const sdk::ads::AdError& error) {
  AdLoadFailedData d;
  d.ErrorDomain = error.Domain;
  d.ErrorCode = std::to_string(error.Code);
  d.ErrorMessage = error.Message;
  d.ErrorResponse = error.Response.ToString();
  return d;
}

AdPaidData MakePaidData(const sdk::ads::AdValue& value, const std::string& mediation, const std::string& adUnit) {
  AdPaidData d;
  d.DefaultValue = static_cast<double>(value.Value);
  d.MicroValue = static_cast<double>(value.Value);
  // The revenue reports expect the single-precision quotient, widened afterwards.
  float units = static_cast<float>(value.Value) / 1000000.0f;
  d.Value = static_cast<double>(units);
  d.CurrencyCode = value.CurrencyCode;
  d.Precision = sdk::ads::ToString(value.Precision);
  d.Mediation = mediation;
  d.AdUnit = adUnit;
  return d;
}

std::string NewGuid() {
  static std::mt19937_64 rng{std::random_device{}()};
  uint64_t hi = rng(), lo = rng();
  hi = (hi & 0xFFFFFFFFFFFF0FFFull) | 0x0000000000004000ull;  // version 4
  lo = (lo & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;  // variant 1
  return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", hi >> 32, (hi >> 16) & 0xFFFF, hi & 0xFFFF, lo >> 48,
                     lo & 0xFFFFFFFFFFFFull);
}

void CustomAdmob::SetClock(Clock clock) { ClockRef() = std::move(clock); }

void CustomAdmob::DebugLog(const std::string& text) const {
  if (debug) engine::Debug::Log(text);
}

// ---------------------------------------------------------------- initialisation

void CustomAdmob::InitializeAds(UserConsent consentValue, UserConsent ccpaConsentValue,
                                const std::vector<PlatformSettings>& platformSettings) {
  if (auto* m = Manager()) {
    debug = m->debug;
    maxRetryCount = m->maxRetryLoadAd;
    waitWaterfallLoadAd = m->waitWaterfallLoadAd;
    waitAdditionRetryLoadAd = m->waitAdditionRetryLoadAd;
  }
  if (initialized) return;
  DebugLog("Admob Start Initialization");

  const PlatformSettings* android = nullptr;
  for (auto& p : platformSettings)
    if (p.platform == SupportedPlatforms::Android) { android = &p; break; }
  if (!android) {
    // Without its identifiers the network cannot serve anything: it stays silent.
    engine::Debug::LogWarning("Admob has no Android platform settings: it stays uninitialised and reports no ads");
    return;
  }
  bannerId = android->idBanner.id;
  interstitialId = android->idInterstitial.id;
  interstitialId2 = android->idInterstitial.id2;
  interstitialId3 = android->idInterstitial.id3;
  rewardedVideoId = android->idRewarded.id;
  rewardedVideoId2 = android->idRewarded.id2;
  rewardedVideoId3 = android->idRewarded.id3;
  appOpenId = android->idAppOpen.id;
  appOpenId2 = android->idAppOpen.id2;
  appOpenId3 = android->idAppOpen.id3;
  nativeId = android->idNative.id;
  nativeId2 = android->idNative.id2;
  nativeId3 = android->idNative.id3;

  // Settings asset, then the remote record, then the host's record: the last one wins.
  if (auto key = AdsHost::AdmobKey()) {
    Replace(bannerId, key->banner_id);
    Replace(interstitialId, key->interstitial_id);
    Replace(interstitialId2, key->interstitial_id2);
    Replace(interstitialId3, key->interstitial_id3);
    Replace(rewardedVideoId, key->rewarded_id);
    Replace(rewardedVideoId2, key->rewarded_id2);
    Replace(rewardedVideoId3, key->rewarded_id3);
    Replace(appOpenId, key->app_open_id);
    Replace(appOpenId2, key->app_open_id2);
    Replace(appOpenId3, key->app_open_id3);
    Replace(nativeId, key->native_id);
    Replace(nativeId2, key->native_id2);
    Replace(nativeId3, key->native_id3);
  }
  if (auto* m = Manager(); m && m->customAdmobAdsUnit) {
    const CustomAdsUnit& u = *m->customAdmobAdsUnit;
    Replace(bannerId, u.BannerId);
    Replace(interstitialId, u.InterstitialId);
    Replace(interstitialId2, u.InterstitialId2);
    Replace(interstitialId3, u.InterstitialId3);
    Replace(rewardedVideoId, u.RewardVideoId);
    Replace(rewardedVideoId2, u.RewardVideoId2);
    Replace(rewardedVideoId3, u.RewardVideoId3);
    Replace(appOpenId, u.AppOpenId);
    Replace(appOpenId2, u.AppOpenId2);
    Replace(appOpenId3, u.AppOpenId3);
    Replace(nativeId, u.NativeAdId);
    Replace(nativeId2, u.NativeAdId2);
    Replace(nativeId3, u.NativeAdId3);
  }
  interstitialState.ids = IdList(interstitialId, interstitialId2, interstitialId3);
  rewardedVideoState.ids = IdList(rewardedVideoId, rewardedVideoId2, rewardedVideoId3);
  appOpenState.ids = IdList(appOpenId, appOpenId2, appOpenId3);
  nativeState.ids = IdList(nativeId, nativeId2, nativeId3);

  directedForChildren = android->directedForChildren;
  sdk::ads::RequestConfiguration configuration;
  if (directedForChildren) {
    designedForFamilies = "true";
    configuration.MaxAdContentRating = sdk::ads::MaxAdContentRating::G;
    configuration.TagForChildDirectedTreatment = sdk::ads::TagForChildDirectedTreatment::True;
    configuration.TagForUnderAgeOfConsent = sdk::ads::TagForUnderAgeOfConsent::True;
  } else {
    designedForFamilies = "false";
  }
  sdk::ads::MobileAds::SetRequestConfiguration(configuration);
  sdk::ads::MobileAds::RaiseAdEventsOnMainThread(true);
  sdk::ads::MobileAds::SetAppPauseOnFullScreen(true);

  consent = consentValue == UserConsent::Deny ? "1" : "0";
  ccpaConsent = ccpaConsentValue == UserConsent::Deny ? "1" : "0";
  engine::Ref<CustomAdmob> self(this);
  sdk::ads::MobileAds::Initialize([self](const sdk::ads::InitializationStatus& status) {
    if (auto* me = self.Get()) me->InitComplete(status);
  });
  initialized = true;
}

void CustomAdmob::InitComplete(const sdk::ads::InitializationStatus& status) {
  for (auto& [name, adapter] : status)
    DebugLog(name + " " + sdk::ads::ToString(adapter.InitializationState) + " " + adapter.Description);
  if (!rewardedVideoId.empty()) LoadRewardedVideo();
  if (!interstitialId.empty()) LoadInterstitial();
  if (!appOpenId.empty()) LoadAppOpenAd();
}

void CustomAdmob::UpdateConsent(UserConsent consentValue, UserConsent ccpaConsentValue) {
  consent = consentValue == UserConsent::Deny ? "1" : "0";
  ccpaConsent = ccpaConsentValue == UserConsent::Deny ? "1" : "0";
  engine::Debug::Log("Admob Update consent to " + ToString(consentValue) + " and CCPA " + ToString(ccpaConsentValue));
}

// ---------------------------------------------------------------- requests

AdRequest CustomAdmob::CreateRequest() const {
  AdRequest request;
  request.Extras["npa"] = consent;
  request.Extras["is_designed_for_families"] = designedForFamilies;
  request.Extras["rdp"] = ccpaConsent;
  return request;
}

AdRequest CustomAdmob::CreateBannerRequest() {
  AdRequest request = CreateRequest();
  engine::Debug::Log("Show Banner: CreateRequest");
  try {
    auto* m = Manager();
    if (m && m->IsCollapsibleBannerNow()) {
      std::string id = NewGuid();
      request.Extras["collapsible"] = "bottom";
      request.Extras["collapsible_request_id"] = id;
      m->UUID = id;
    }
  } catch (const std::exception& e) {
    request.Extras.erase("collapsible");
    request.Extras.erase("collapsible_request_id");
    engine::Debug::LogWarning(std::string("Collapsible banner rule failed, plain banner requested: ") + e.what());
  }
  return request;
}

// ---------------------------------------------------------------- loading

CustomAdmob::FormatState& CustomAdmob::StateOf(Format f) {
  switch (f) {
    case Format::Interstitial: return interstitialState;
    case Format::Rewarded: return rewardedVideoState;
    default: return appOpenState;
  }
}

void CustomAdmob::LoadInterstitial() { Load(Format::Interstitial); }
void CustomAdmob::LoadRewardedVideo() { Load(Format::Rewarded); }
void CustomAdmob::LoadAppOpenAd() { Load(Format::AppOpen); }

void CustomAdmob::Load(Format f) {
  if (!initialized) return;
  FormatState& state = StateOf(f);
  if (state.ids.empty() || state.ids[0].empty()) return;
  state.adUnitIndex = std::clamp(state.adUnitIndex, 0, static_cast<int>(state.ids.size()) - 1);
  const std::string& unitId = state.ids[state.adUnitIndex];
  engine::Ref<CustomAdmob> self(this);
  if (f == Format::AppOpen && !Advertisements::IsAppOpenSessionAllowed()) return;
  // The ad on screen is never taken away (that would drop its close and the caller
  // waiting for it); its close loads the next one.
  if (state.showing) {
    DebugLog("Admob keeps the ad on screen; the next one loads when it closes");
    return;
  }
  ++state.loadsUnderWay;

  switch (f) {
    case Format::Interstitial: {
      if (interstitial) interstitial->Destroy();
      interstitial.reset();
      sdk::ads::InterstitialAd::Load(unitId, CreateRequest(), [self](std::shared_ptr<sdk::ads::InterstitialAd> ad,
                                                                     std::optional<sdk::ads::LoadAdError> error) {
        auto* me = self.Get();
        if (!me) return;
        --me->interstitialState.loadsUnderWay;
        if (error || !ad) return me->OnLoadFailed(Format::Interstitial, error.value_or(sdk::ads::LoadAdError{}));
        if (me->interstitial) me->interstitial->Destroy();
        me->interstitial = ad;
        me->interstitialState.currentRetry = 0;
        if (auto* m = Manager(); !(m && m->disableResetWaterfallWhenLoadSuccess)) me->interstitialState.adUnitIndex = 0;
        ad->OnAdFullScreenContentOpened = [self] { if (auto* x = self.Get()) x->isInterShowCallback = true; };
        ad->OnAdFullScreenContentClosed = [self] { if (auto* x = self.Get()) x->isInterCloseCallback = true; };
        ad->OnAdFullScreenContentFailed = [self](const sdk::ads::AdError&) {
          auto* x = self.Get();
          if (!x) return;
          x->interstitialState.showing = false;
          x->ScheduleLoad(Format::Interstitial, x->waitWaterfallLoadAd);
          if (auto cb = std::move(x->OnInterstitialClosed)) { x->OnInterstitialClosed = nullptr; cb(); }
          if (auto cb = std::move(x->OnInterstitialClosedWithAdvertiser)) {
            x->OnInterstitialClosedWithAdvertiser = nullptr;
            cb(kNetworkName);
          }
          if (auto* m = Manager()) m->HandleInterstitialShowFailedEvent(kNetwork);
        };
        ad->OnAdPaid = [self](const sdk::ads::AdValue& v) {
          if (auto* x = self.Get()) x->HandlePaid(SupportedAdTypes::Interstitial, v);
        };
        me->adSourceNameInterstitial = SourceNameOf(ad->GetResponseInfo());
        me->DebugLog("Admob Interstitial Loaded");
        if (auto* m = Manager()) m->HandleInterstitialLoadedEvent(kNetwork);
      });
      break;
    }
    case Format::Rewarded: {
      if (rewardedVideo) rewardedVideo->Destroy();
      rewardedVideo.reset();
      DebugLog("Admob Start Loading Rewarded Video");
      sdk::ads::RewardedAd::Load(unitId, CreateRequest(), [self](std::shared_ptr<sdk::ads::RewardedAd> ad,
                                                                 std::optional<sdk::ads::LoadAdError> error) {
        auto* me = self.Get();
        if (!me) return;
        --me->rewardedVideoState.loadsUnderWay;
        if (error || !ad) return me->OnLoadFailed(Format::Rewarded, error.value_or(sdk::ads::LoadAdError{}));
        if (me->rewardedVideo) me->rewardedVideo->Destroy();
        me->rewardedVideo = ad;
        me->rewardedVideoState.currentRetry = 0;
        if (auto* m = Manager(); !(m && m->disableResetWaterfallWhenLoadSuccess)) me->rewardedVideoState.adUnitIndex = 0;
        ad->OnAdFullScreenContentOpened = [self] { if (auto* x = self.Get()) x->isRewardShowCallback = true; };
        ad->OnAdFullScreenContentClosed = [self] { if (auto* x = self.Get()) x->isRewardCloseCallback = true; };
        ad->OnAdFullScreenContentFailed = [self](const sdk::ads::AdError& e) {
          auto* x = self.Get();
          if (!x) return;
          x->DebugLog("Admob OnAdFailedToShow " + e.Message);
          x->rewardedVideoState.showing = false;
          x->ScheduleLoad(Format::Rewarded, x->waitWaterfallLoadAd);
          if (auto* m = Manager()) m->HandleRewardShowFailedEvent(kNetwork);
        };
        ad->OnAdPaid = [self](const sdk::ads::AdValue& v) {
          if (auto* x = self.Get()) x->HandlePaid(SupportedAdTypes::Rewarded, v);
        };
        me->adSourceNameRewarded = SourceNameOf(ad->GetResponseInfo());
        me->DebugLog("Admob Rewarded Video Loaded.");
        if (auto* m = Manager()) m->HandleRewardedLoadedEvent(kNetwork);
      });
      break;
    }
    case Format::AppOpen: {
      if (appOpenAd) appOpenAd->Destroy();
      appOpenAd.reset();
      // App-open requests carry no extras.
      sdk::ads::AppOpenAd::Load(unitId, AdRequest{}, [self](std::shared_ptr<sdk::ads::AppOpenAd> ad,
                                                            std::optional<sdk::ads::LoadAdError> error) {
        auto* me = self.Get();
        if (!me) return;
        --me->appOpenState.loadsUnderWay;
        if (error || !ad) return me->OnLoadFailed(Format::AppOpen, error.value_or(sdk::ads::LoadAdError{}));
        if (me->appOpenAd) me->appOpenAd->Destroy();
        me->appOpenAd = ad;
        me->appOpenState.currentRetry = 0;
        if (auto* m = Manager(); !(m && m->disableResetWaterfallWhenLoadSuccess)) me->appOpenState.adUnitIndex = 0;
        me->appOpenExpireTime = LocalNow() + APPOPEN_TIMEOUT;
        ad->OnAdFullScreenContentOpened = [] { if (auto* m = Manager()) m->HandleAppOpenShowEvent(kNetwork); };
        ad->OnAdFullScreenContentClosed = [self] {
          if (auto* x = self.Get()) {
            x->appOpenState.showing = false;
            x->LoadAppOpenAd();
          }
          if (auto* m = Manager()) m->HandleAppOpenClosedEvent(kNetwork);
        };
        ad->OnAdFullScreenContentFailed = [self](const sdk::ads::AdError&) {
          if (auto* x = self.Get()) {
            x->appOpenState.showing = false;
            x->LoadAppOpenAd();
          }
          if (auto* m = Manager()) m->HandleAppOpenShowFailedEvent(kNetwork);
        };
        ad->OnAdPaid = [self](const sdk::ads::AdValue& v) {
          if (auto* x = self.Get()) x->HandlePaid(SupportedAdTypes::AppOpen, v);
        };
        me->adSourceNameAppOpen = SourceNameOf(ad->GetResponseInfo());
        me->DebugLog("App open ad loaded. Please background the app and return.");
        if (auto* m = Manager()) m->HandleAppOpenLoadedEvent(kNetwork);
      });
      break;
    }
  }
}

void CustomAdmob::OnLoadFailed(Format f, const sdk::ads::LoadAdError& error) {
  FormatState& state = StateOf(f);
  AdLoadFailedData data = MakeLoadFailedData(error);
  const char* name = f == Format::Interstitial ? "Interstitial" : f == Format::Rewarded ? "Rewarded Video" : "App Open";
  DebugLog(fmt::format("Admob {} Load Failed, Index Unit [{}], Retry Number [{}]", name, state.adUnitIndex,
                       state.currentRetry));
  auto* m = Manager();
  switch (f) {
    case Format::Interstitial:
      engine::Debug::Log("Load error string: " + error.ToString());
      interstitialErrorLoadFailed = data;
      if (m) m->HandleInterstitialLoadFailedEvent(kNetwork, data);
      break;
    case Format::Rewarded:
      rewardedErrorLoadFailed = data;
      if (m) m->HandleRewardedLoadFailedEvent(kNetwork, data);
      break;
    case Format::AppOpen:
      if (m) m->HandleAppOpenLoadFailedEvent(kNetwork, data);
      break;
  }

  const char* waterfallName = f == Format::Interstitial ? "Interstitial" : f == Format::Rewarded ? "Reward Video" : "App Open";
  float delay = 0;
  if (state.adUnitIndex < static_cast<int>(state.ids.size()) - 1) {
    ++state.adUnitIndex;
    DebugLog(fmt::format("Try load {} with unit id order lowder {}", waterfallName, state.adUnitIndex));
    delay = waitWaterfallLoadAd;
  } else {
    state.adUnitIndex = 0;
    // Retries used up: the format rests until the application is focused again.
    if (state.currentRetry >= maxRetryCount) return;
    ++state.currentRetry;
    DebugLog(fmt::format("Admob RETRY {} {}", waterfallName, state.currentRetry));
    delay = waitAdditionRetryLoadAd + static_cast<float>(std::pow(2.0, std::min(6, state.currentRetry)));
  }
  state.reloadTime = delay;
  state.failedToLoad = true;
}

void CustomAdmob::ScheduleLoad(Format f, float delay) {
  ++StateOf(f).loadsUnderWay;
  StartCoroutine(InvokeLoad(f, delay));
}

engine::Coroutine CustomAdmob::InvokeLoad(Format f, float delay) {
  // Game time, like the other delayed calls of the adapter.
  co_await engine::WaitForSeconds(delay);
  --StateOf(f).loadsUnderWay;
  Load(f);
}

// ---------------------------------------------------------------- frame and focus

void CustomAdmob::Update() {
  for (Format f : {Format::Interstitial, Format::Rewarded, Format::AppOpen}) {
    FormatState& state = StateOf(f);
    if (!state.failedToLoad) continue;
    state.failedToLoad = false;
    ScheduleLoad(f, state.reloadTime);
  }
  ReplaceExpiredAds();
  // Network callbacks of the last frame, in a fixed order: a close that arrived with the
  // reward is handled before it.
  if (isRewardCloseCallback) { isRewardCloseCallback = false; HandleRewardClosed(); }
  if (isRewardShowCallback) { isRewardShowCallback = false; HandleRewardShown(); }
  if (isRewardEarnCallback) { isRewardEarnCallback = false; HandleRewardEarned(); }
  if (isInterShowCallback) { isInterShowCallback = false; HandleInterShown(); }
  if (isInterCloseCallback) { isInterCloseCallback = false; HandleInterClosed(); }
  if (isBannerLoadedCallback) { isBannerLoadedCallback = false; HandleBannerLoaded(); }
  if (isBannerShowCallback) { isBannerShowCallback = false; HandleBannerImpression(); }
}

bool CustomAdmob::HeldAdExpired(Format f) {
  const FormatState& state = StateOf(f);
  if (state.showing || state.loadsUnderWay > 0 || state.failedToLoad) return false;
  switch (f) {
    case Format::Interstitial: return interstitial && !interstitial->CanShowAd();
    case Format::Rewarded: return rewardedVideo && !rewardedVideo->CanShowAd();
    default: return appOpenAd && (!appOpenAd->CanShowAd() || LocalNow() >= appOpenExpireTime);
  }
}

void CustomAdmob::ReplaceExpiredAds() {
  // An ad that can no longer be shown (and is not on screen) is dropped and replaced, as
  // after a close; otherwise its format would stay empty for the rest of the run.
  for (Format f : {Format::Interstitial, Format::Rewarded, Format::AppOpen}) {
    if (!HeldAdExpired(f)) continue;
    const char* name = f == Format::Interstitial ? "Interstitial" : f == Format::Rewarded ? "Rewarded Video" : "App Open";
    DebugLog(fmt::format("Admob {} expired: loading a new one", name));
    switch (f) {
      case Format::Interstitial: interstitial->Destroy(); interstitial.reset(); break;
      case Format::Rewarded: rewardedVideo->Destroy(); rewardedVideo.reset(); break;
      default: appOpenAd->Destroy(); appOpenAd.reset(); break;
    }
    Load(f);
  }
}

void CustomAdmob::OnApplicationFocus(bool focused) {
  if (!focused || !initialized) return;
  // Only a format whose retries are used up reloads; one whose focus pass is still under
  // way keeps that pass instead of starting a second one beside it.
  auto rested = [this](const FormatState& s) {
    return s.currentRetry == maxRetryCount && s.loadsUnderWay == 0 && !s.failedToLoad;
  };
  if (!interstitialId.empty() && !IsInterstitialAvailable() && rested(interstitialState)) LoadInterstitial();
  if (!rewardedVideoId.empty() && !IsRewardVideoAvailable() && rested(rewardedVideoState)) LoadRewardedVideo();
  if (!appOpenId.empty() && !IsAppOpenAvailable() && rested(appOpenState)) LoadAppOpenAd();
}

void CustomAdmob::OnDestroy() {
  if (interstitial) interstitial->Destroy();
  if (rewardedVideo) rewardedVideo->Destroy();
  if (appOpenAd) appOpenAd->Destroy();
  if (banner) banner->Destroy();
  interstitial.reset();
  rewardedVideo.reset();
  appOpenAd.reset();
  banner.reset();
}

// ---------------------------------------------------------------- interstitial

bool CustomAdmob::IsInterstitialAvailable() { return interstitial && interstitial->CanShowAd(); }

void CustomAdmob::ShowInterstitial(std::function<void()> InterstitialClosed) {
  if (IsInterstitialAvailable()) {
    OnInterstitialClosed = std::move(InterstitialClosed);
    interstitialState.showing = true;
    interstitial->Show();
  } else if (InterstitialClosed) {
    InterstitialClosed();
  }
}

void CustomAdmob::ShowInterstitial(std::function<void(std::string)> InterstitialClosed) {
  if (IsInterstitialAvailable()) {
    OnInterstitialClosedWithAdvertiser = std::move(InterstitialClosed);
    interstitialState.showing = true;
    interstitial->Show();
  } else if (InterstitialClosed) {
    InterstitialClosed(kNetworkName);
  }
}

void CustomAdmob::HandleInterShown() {
  if (auto* m = Manager()) m->HandleInterstitialShowEvent(kNetwork);
}

void CustomAdmob::HandleInterClosed() {
  DebugLog("Admob Reload Interstitial");
  interstitialState.showing = false;
  LoadInterstitial();
  if (auto cb = std::move(OnInterstitialClosed)) { OnInterstitialClosed = nullptr; cb(); }
  if (auto cb = std::move(OnInterstitialClosedWithAdvertiser)) {
    OnInterstitialClosedWithAdvertiser = nullptr;
    cb(kNetworkName);
  }
  if (auto* m = Manager()) m->HandleInterstitialClosedEvent(kNetwork);
}

// ---------------------------------------------------------------- rewarded

bool CustomAdmob::IsRewardVideoAvailable() { return rewardedVideo && rewardedVideo->CanShowAd(); }

void CustomAdmob::ShowRewardVideo(std::function<void(bool)> CompleteMethod) {
  if (!IsRewardVideoAvailable()) return;
  OnCompleteMethod = std::move(CompleteMethod);
  engine::Ref<CustomAdmob> self(this);
  rewardedVideoState.showing = true;
  rewardedVideo->Show([self](const sdk::ads::Reward&) { if (auto* x = self.Get()) x->isRewardEarnCallback = true; });
}

void CustomAdmob::ShowRewardVideo(std::function<void(bool, std::string)> CompleteMethod) {
  if (!IsRewardVideoAvailable()) return;
  OnCompleteMethodWithAdvertiser = std::move(CompleteMethod);
  engine::Ref<CustomAdmob> self(this);
  rewardedVideoState.showing = true;
  rewardedVideo->Show([self](const sdk::ads::Reward&) { if (auto* x = self.Get()) x->isRewardEarnCallback = true; });
}

void CustomAdmob::HandleRewardClosed() {
  DebugLog("Admob OnAdClosed");
  rewardedVideoState.showing = false;
  LoadRewardedVideo();
  if (auto* m = Manager()) m->HandleRewardedClosedEvent(kNetwork);
}

void CustomAdmob::HandleRewardShown() {
  DebugLog("Admob OnAdOpening ");
  if (auto* m = Manager()) m->HandleRewardedShowEvent(kNetwork);
}

void CustomAdmob::HandleRewardEarned() {
  engine::Debug::Log("==> On Reward Ad Complete => ");
  if (auto cb = std::move(OnCompleteMethod)) { OnCompleteMethod = nullptr; cb(true); }
  if (auto cb = std::move(OnCompleteMethodWithAdvertiser)) {
    OnCompleteMethodWithAdvertiser = nullptr;
    cb(true, kNetworkName);
  }
  if (auto* m = Manager()) m->HandleUserEarnRewardedEvent(kNetwork);
}

// ---------------------------------------------------------------- app open

// The ad on screen is not available a second time.
bool CustomAdmob::IsAppOpenAvailable() { return appOpenAd && !appOpenState.showing && LocalNow() < appOpenExpireTime; }

void CustomAdmob::ShowAppOpenAd() {
  if (!IsAppOpenAvailable()) return;
  appOpenState.showing = true;
  appOpenAd->Show();
}

// ---------------------------------------------------------------- banner

void CustomAdmob::CallDisplayResult(bool success) {
  if (auto cb = std::move(DisplayResult)) {
    DisplayResult = nullptr;
    cb(success, position, bannerType);
  }
}

void CustomAdmob::ShowBanner(BannerPosition bannerPosition, BannerType type, DisplayResultCallback callback) {
  DisplayResult = std::move(callback);
  bannerLoaded = false;
  bannerUsed = true;
  if (!initialized) {
    // An unusable network answers at once, so the manager moves on to the next one.
    position = bannerPosition;
    bannerType = type;
    CallDisplayResult(false);
    return;
  }
  if (!banner || bannerPosition != position || type != bannerType || forceReload) {
    LoadBanner(bannerPosition, type);
    return;
  }
  DebugLog("Admob Show banner");
  bannerLoaded = true;
  banner->Show();
  CallDisplayResult(true);
}

void CustomAdmob::LoadBanner(BannerPosition bannerPosition, BannerType type) {
  DebugLog("Admob  Start Loading Banner");
  if (banner) banner->Destroy();
  banner.reset();
  position = bannerPosition;
  bannerType = type;
  sdk::ads::AdSize size = type == BannerType::Adaptive
                              ? sdk::ads::AdSize::GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(
                                    sdk::ads::AdSize::FullWidth)
                          : type == BannerType::SmartBanner ? sdk::ads::AdSize::SmartBanner()
                                                            : sdk::ads::AdSize::Banner();
  banner = sdk::ads::BannerView::Create(
      bannerId, size, bannerPosition == BannerPosition::TOP ? sdk::ads::AdPosition::Top : sdk::ads::AdPosition::Bottom);
  engine::Ref<CustomAdmob> self(this);
  banner->OnBannerAdLoaded = [self] { if (auto* x = self.Get()) x->isBannerLoadedCallback = true; };
  banner->OnAdImpressionRecorded = [self] { if (auto* x = self.Get()) x->isBannerShowCallback = true; };
  banner->OnBannerAdLoadFailed = [self](const sdk::ads::LoadAdError& e) {
    if (auto* x = self.Get()) x->HandleBannerLoadFailed(e);
  };
  banner->OnAdPaid = [self](const sdk::ads::AdValue& v) {
    if (auto* x = self.Get()) x->HandlePaid(SupportedAdTypes::Banner, v);
  };
  banner->LoadAd(CreateBannerRequest());
}

void CustomAdmob::HandleBannerLoaded() {
  DebugLog("Admob Banner Loaded");
  bannerLoaded = true;
  CallDisplayResult(true);
  if (auto* m = Manager()) m->HandleBannerLoadedEvent(kNetwork);
  if (!banner || !banner->GetResponseInfo().LoadedAdapterResponseInfo) {
    engine::Debug::LogWarning("Admob Banner: no ad source name in the response");
    return;
  }
  adSourceNameBanner = SourceNameOf(banner->GetResponseInfo());
}

void CustomAdmob::HandleBannerImpression() {
  if (auto* m = Manager()) m->HandleBannerShowEvent(kNetwork);
}

void CustomAdmob::HandleBannerLoadFailed(const sdk::ads::LoadAdError& error) {
  engine::Debug::Log("Admob Banner -> Load error string: " + error.Message);
  engine::Debug::Log("Admob Banner -> Response info: " + error.Response.ToString());
  if (banner) banner->Destroy();
  banner.reset();
  bannerLoaded = false;
  CallDisplayResult(false);
  bannerErrorLoadFailed = MakeLoadFailedData(error);
  if (auto* m = Manager()) m->HandleBannerLoadFailedEvent(kNetwork, bannerErrorLoadFailed);
}

void CustomAdmob::HideBanner() {
  DebugLog("Admob Hide banner");
  if (!banner) return;
  if (bannerLoaded) {
    banner->Hide();
    forceReload = false;
    return;
  }
  // Hidden while still loading: that display failed, and the next show needs a new view.
  CallDisplayResult(false);
  banner->Destroy();
  banner.reset();
  forceReload = true;
}

// ---------------------------------------------------------------- paid events

void CustomAdmob::HandlePaid(SupportedAdTypes format, const sdk::ads::AdValue& value) {
  const char* lead = format == SupportedAdTypes::Banner           ? "Banner received a paid event."
                     : format == SupportedAdTypes::Interstitial   ? "Interstitial received a paid event."
                     : format == SupportedAdTypes::Rewarded       ? "Rewarded received a paid event."
                                                                  : "App open ad received a paid event.";
  engine::Debug::Log(fmt::format("{} (currency: {}, value: {}", lead, value.CurrencyCode, value.Value));
  try {
    AdPaidData data;
    switch (format) {
      case SupportedAdTypes::Banner:
        data = MakePaidData(value, adSourceNameBanner, bannerId);
        bannerPaidData = data;
        break;
      case SupportedAdTypes::Interstitial:
        data = MakePaidData(value, adSourceNameInterstitial, interstitialId);
        interstitialPaidData = data;
        break;
      case SupportedAdTypes::Rewarded:
        data = MakePaidData(value, adSourceNameRewarded, rewardedVideoId);
        rewardedPaidData = data;
        break;
      default:
        if (!appOpenAd) engine::Debug::LogError("App Open Ad Is Null");
        else if (appOpenAd->GetResponseInfo().ResponseId.empty())
          engine::Debug::LogError("App Open Ad Get Response Info Is Null");
        data = MakePaidData(value, adSourceNameAppOpen, appOpenId);
        appOpenPaidData = data;
        break;
    }
    if (auto* m = Manager()) m->HandlePaidEvent(kNetwork, format, data);
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("Admob paid event could not be reported: ") + e.what());
  }
}

}  // namespace KXMobileAds
