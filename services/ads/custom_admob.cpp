/*
 * Connects the ads manager to the mobile ads client: it gathers unit identifiers, requests ads,
 * shows them and reports each outcome back. InitializeAds starts the client, and its completion
 * callback begins the first Load for the full-screen formats, which ends in OnLoaded or
 * OnLoadFailed. A failed load only marks its FormatState; the next Update turns that mark into a
 * delayed coroutine that calls Load again. Opened, closed and reward callbacks of interstitial and
 * rewarded ads raise flags that Update consumes, while app-open events and failures are handled
 * inside the callback. The showing flag makes Load leave the ad on screen alone, and loadsUnderWay
 * stops the expiry and focus checks from starting a second request.
 */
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
#include "platform/engine/wall_clock.h"

namespace KXMobileAds {

namespace {

using sdk::ads::AdRequest;

constexpr SupportedAdvertisers kNetwork = SupportedAdvertisers::Admob;
constexpr const char* kNetworkName = "Admob";

// The function-local static is built on first use, so SetClock can be called during static
// initialisation of another source file. Returning a reference lets SetClock replace the function
// in place.
CustomAdmob::Clock& ClockRef() {
  static CustomAdmob::Clock clock;
  return clock;
}

// An empty clock function means the engine's wall clock, so passing an empty function to SetClock
// restores real time.
std::chrono::system_clock::time_point LocalNow() {
  auto& c = ClockRef();
  return c ? c() : engine::WallClock::Now();
}

// Looked up at each use instead of being stored, because there may be no manager at that moment.
// Callers test the result for null, and loading and showing go on without one.
Advertisements* Manager() { return Advertisements::Existing(); }

// An empty value leaves the field alone, so a later source can override an identifier but cannot
// blank it.
void Replace(std::string& field, const std::string& value) {
  if (!value.empty()) field = value;
}

// The adapter information can be null; the source name is then an empty string.
std::string SourceNameOf(const sdk::ads::ResponseInfo& response) {
  return response.LoadedAdapterResponseInfo ? response.LoadedAdapterResponseInfo->AdSourceName : std::string();
}

// The network's error as the manager's load-failure record.
AdLoadFailedData MakeLoadFailedData(const sdk::ads::AdError& error) {
  AdLoadFailedData d;
  d.ErrorDomain = error.Domain;
  d.ErrorCode = std::to_string(error.Code);
  d.ErrorMessage = error.Message;
  d.ErrorResponse = error.Response.ToString();
  return d;
}

// A paid value as the manager's record.
AdPaidData MakePaidData(const sdk::ads::AdValue& value, const std::string& mediation, const std::string& adUnit) {
  AdPaidData d;
  // DefaultValue and MicroValue both keep the undivided number and only Value is scaled: a raw
  // 2500000 is stored as 2500000 in both and as 2.5 in Value.
  d.DefaultValue = static_cast<double>(value.Value);
  d.MicroValue = static_cast<double>(value.Value);
  // The revenue reports expect the single-precision quotient, widened afterwards.
  float units = static_cast<float>(value.Value) / 1000000.0f;
  // Single precision holds 24 significant bits, so large amounts are already rounded before the
  // division: 16777217 becomes 16777216. Doing the division in double would change the reported
  // figures.
  d.Value = static_cast<double>(units);
  d.CurrencyCode = value.CurrencyCode;
  d.Precision = sdk::ads::ToString(value.Precision);
  d.Mediation = mediation;
  d.AdUnit = adUnit;
  return d;
}

// A new request identifier in the standard 36-character form.
std::string NewGuid() {
  // Seeded once, at the first call; later identifiers continue the same random sequence.
  static std::mt19937_64 rng{std::random_device{}()};
  uint64_t hi = rng(), lo = rng();
  // The mask clears the top four bits of the low 16 and the OR puts 4 there, so a third group of
  // abcd becomes 4bcd.
  hi = (hi & 0xFFFFFFFFFFFF0FFFull) | 0x0000000000004000ull;  // version 4
  // The two highest bits are forced to 10, which makes the fourth group start with 8, 9, a or b.
  lo = (lo & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;  // variant 1
  // The groups have 8, 4, 4, 4 and 12 hex digits; with four hyphens that gives 36 characters. The
  // first three come from hi (32, 16 and 16 bits), the last two from lo (16 and 48 bits).
  return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", hi >> 32, (hi >> 16) & 0xFFFF, hi & 0xFFFF, lo >> 48,
                     lo & 0xFFFFFFFFFFFFull);
}

// The formats that go through the load waterfall. Update, the expiry and focus checks and
// OnDestroy walk them in this order; banner and native are left out because Load has no request
// for them.
constexpr SupportedAdTypes kFullScreen[] = {SupportedAdTypes::Interstitial, SupportedAdTypes::Rewarded,
                                            SupportedAdTypes::AppOpen};

// Where each format's unit identifiers come from (rows in kIdFormats order), applied in
// this order: the settings asset's Android entry, the remote "admob_key" record, the host's
// CustomAdsUnit. The banner has one identifier; a slot a record has no field for is empty.
constexpr SupportedAdTypes kIdFormats[] = {SupportedAdTypes::Banner, SupportedAdTypes::Interstitial,
                                           SupportedAdTypes::Rewarded, SupportedAdTypes::AppOpen,
                                           SupportedAdTypes::Native};
AdvertiserId PlatformSettings::* const kAssetIds[] = {&PlatformSettings::idBanner, &PlatformSettings::idInterstitial,
                                                     &PlatformSettings::idRewarded, &PlatformSettings::idAppOpen,
                                                     &PlatformSettings::idNative};
// Slots not listed in a row, such as the banner's second and third, are null member pointers.
// ReadUnitIds has to test them before dereferencing.
std::string AdKey::* const kRemoteIds[][3] = {
    {&AdKey::banner_id},
    {&AdKey::interstitial_id, &AdKey::interstitial_id2, &AdKey::interstitial_id3},
    {&AdKey::rewarded_id, &AdKey::rewarded_id2, &AdKey::rewarded_id3},
    {&AdKey::app_open_id, &AdKey::app_open_id2, &AdKey::app_open_id3},
    {&AdKey::native_id, &AdKey::native_id2, &AdKey::native_id3},
};
std::string CustomAdsUnit::* const kHostIds[][3] = {
    {&CustomAdsUnit::BannerId},
    {&CustomAdsUnit::InterstitialId, &CustomAdsUnit::InterstitialId2, &CustomAdsUnit::InterstitialId3},
    {&CustomAdsUnit::RewardVideoId, &CustomAdsUnit::RewardVideoId2, &CustomAdsUnit::RewardVideoId3},
    {&CustomAdsUnit::AppOpenId, &CustomAdsUnit::AppOpenId2, &CustomAdsUnit::AppOpenId3},
    {&CustomAdsUnit::NativeAdId, &CustomAdsUnit::NativeAdId2, &CustomAdsUnit::NativeAdId3},
};

// How the format is named in the waterfall's log lines.
const char* LoadName(SupportedAdTypes f) {
  return f == SupportedAdTypes::Interstitial ? "Interstitial" : f == SupportedAdTypes::Rewarded ? "Rewarded Video" : "App Open";
}
// Differs from LoadName only in the rewarded wording. Both answer "App Open" for whatever is not
// interstitial or rewarded, so they suit full-screen formats only.
const char* RetryName(SupportedAdTypes f) {
  return f == SupportedAdTypes::Interstitial ? "Interstitial" : f == SupportedAdTypes::Rewarded ? "Reward Video" : "App Open";
}

}  // namespace

// Can be called before the identifiers are read: an empty list gives a reference to a static empty
// string, which stays valid. After ReadUnitIds the list has at least one entry, possibly empty
// text, so callers test the returned string and not the list.
const std::string& CustomAdmob::FormatState::FirstId() const {
  static const std::string none;
  return ids.empty() ? none : ids.front();
}

// The clock is shared by all instances, not kept per adapter.
void CustomAdmob::SetClock(Clock clock) { ClockRef() = std::move(clock); }

// Silent unless debug is set; messages sent straight to engine::Debug appear either way. The text
// is built by the caller even when it is then discarded.
void CustomAdmob::DebugLog(const std::string& text) const {
  if (debug) engine::Debug::Log(text);
}

// ---------------------------------------------------------------- initialisation

void CustomAdmob::InitializeAds(UserConsent consentValue, UserConsent ccpaConsentValue,
                                const std::vector<PlatformSettings>& platformSettings) {
  // Copied before the initialized check, so calling InitializeAds again refreshes the retry and
  // wait settings without starting the client twice.
  if (auto* m = Manager()) {
    debug = m->debug;
    maxRetryCount = m->maxRetryLoadAd;
    waitWaterfallLoadAd = m->waitWaterfallLoadAd;
    waitAdditionRetryLoadAd = m->waitAdditionRetryLoadAd;
  }
  if (initialized) return;
  DebugLog("Admob Start Initialization");

  // Points into the caller's vector and is used only during this call. The first Android entry
  // wins if there are several.
  const PlatformSettings* android = nullptr;
  for (auto& p : platformSettings)
    if (p.platform == SupportedPlatforms::Android) { android = &p; break; }
  if (!android) {
    // Without its identifiers the network cannot serve anything: it stays silent.
    engine::Debug::LogWarning("Admob has no Android platform settings: it stays uninitialised and reports no ads");
    return;
  }
  // The identifiers must be in place before the client starts, because InitComplete looks at them
  // to decide which formats to load.
  ReadUnitIds(*android);

  directedForChildren = android->directedForChildren;
  sdk::ads::RequestConfiguration configuration;
  // The rating and the two treatment tags are set only for a child-directed app; otherwise the
  // configuration goes out with its defaults. designedForFamilies carries the same choice into the
  // request extras.
  if (directedForChildren) {
    designedForFamilies = "true";
    configuration.MaxAdContentRating = sdk::ads::MaxAdContentRating::G;
    configuration.TagForChildDirectedTreatment = sdk::ads::TagForChildDirectedTreatment::True;
    configuration.TagForUnderAgeOfConsent = sdk::ads::TagForUnderAgeOfConsent::True;
  } else {
    designedForFamilies = "false";
  }
  sdk::ads::MobileAds::SetRequestConfiguration(configuration);
  // The ad callbacks change members without a lock, which relies on the client raising its events
  // on the main thread, where Update also runs.
  sdk::ads::MobileAds::RaiseAdEventsOnMainThread(true);
  sdk::ads::MobileAds::SetAppPauseOnFullScreen(true);

  // Only an explicit Deny becomes "1". Any other consent value, including one that stands for no
  // answer yet, becomes "0".
  consent = consentValue == UserConsent::Deny ? "1" : "0";
  ccpaConsent = ccpaConsentValue == UserConsent::Deny ? "1" : "0";
  // The callback holds a Ref and tests it before use, so an answer that comes when the adapter can
  // no longer be reached is ignored. The load, show and banner callbacks follow the same pattern.
  engine::Ref<CustomAdmob> self(this);
  sdk::ads::MobileAds::Initialize([self](const sdk::ads::InitializationStatus& status) {
    if (auto* me = self.Get()) me->InitComplete(status);
  });
  initialized = true;
}

void CustomAdmob::ReadUnitIds(const PlatformSettings& android) {
  // Settings asset, then the remote record, then the host's record: the last one wins.
  auto key = AdsHost::AdmobKey();
  auto* m = Manager();
  // Points at the record inside the manager, so it is valid only while that record stays in place;
  // it is not kept after this function.
  const CustomAdsUnit* host = m && m->customAdmobAdsUnit ? &*m->customAdmobAdsUnit : nullptr;
  for (size_t row = 0; row < std::size(kIdFormats); ++row) {
    SupportedAdTypes format = kIdFormats[row];
    int slots = format == SupportedAdTypes::Banner ? 1 : 3;
    const AdvertiserId& asset = android.*kAssetIds[row];
    // Starts from the asset's three identifiers and lets non-empty values replace them slot by
    // slot. With asset A, B, empty, a remote record of empty, C, D and no host record, the result
    // is A, C, D.
    std::string ids[3] = {asset.id, asset.id2, asset.id3};
    for (int i = 0; i < slots; ++i) {
      if (key && kRemoteIds[row][i]) Replace(ids[i], (*key).*kRemoteIds[row][i]);
      if (host && kHostIds[row][i]) Replace(ids[i], host->*kHostIds[row][i]);
    }
    // The first always; the second and third only when configured.
    auto& list = StateOf(format).ids;
    // Assigning replaces whatever was there. Empty later slots are squeezed out, so A, empty, C
    // becomes a list of two and index 1 means C. An empty first slot stays in the list, and Load
    // then refuses the format even if later slots are filled.
    list = {ids[0]};
    for (int i = 1; i < slots; ++i)
      if (!ids[i].empty()) list.push_back(ids[i]);
  }
}

void CustomAdmob::InitComplete(const sdk::ads::InitializationStatus& status) {
  for (auto& [name, adapter] : status)
    DebugLog(name + " " + sdk::ads::ToString(adapter.InitializationState) + " " + adapter.Description);
  // No ad is requested before the client reports that it has started. Formats without a first
  // identifier are skipped.
  for (auto f : {SupportedAdTypes::Rewarded, SupportedAdTypes::Interstitial, SupportedAdTypes::AppOpen})
    if (!StateOf(f).FirstId().empty()) Load(f);
}

// The strings are read when a request is created, so a change affects later requests; ads already
// loaded or on their way keep the values they were requested with.
void CustomAdmob::UpdateConsent(UserConsent consentValue, UserConsent ccpaConsentValue) {
  consent = consentValue == UserConsent::Deny ? "1" : "0";
  ccpaConsent = ccpaConsentValue == UserConsent::Deny ? "1" : "0";
  engine::Debug::Log("Admob Update consent to " + ToString(consentValue) + " and CCPA " + ToString(ccpaConsentValue));
}

// ---------------------------------------------------------------- requests

AdRequest CustomAdmob::CreateRequest() const {
  // An "npa" of "1" asks for non-personalised ads and an "rdp" of "1" for restricted data
  // processing; both come from the consent strings.
  AdRequest request;
  request.Extras["npa"] = consent;
  request.Extras["is_designed_for_families"] = designedForFamilies;
  request.Extras["rdp"] = ccpaConsent;
  return request;
}

AdRequest CustomAdmob::CreateBannerRequest() {
  AdRequest request = CreateRequest();
  engine::Debug::Log("Show Banner: CreateRequest");
  // The collapsible rule must not cost the banner itself: an exception in it is logged and the
  // request goes on. The handler erases both keys because the failure may come after one of them
  // was written; erasing a missing key does nothing.
  try {
    auto* m = Manager();
    if (m && m->IsCollapsibleBannerNow()) {
      std::string id = NewGuid();
      request.Extras["collapsible"] = "bottom";
      request.Extras["collapsible_request_id"] = id;
      // The manager gets the very identifier that was put into the request, so the two can be
      // matched.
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

CustomAdmob::FormatState& CustomAdmob::StateOf(SupportedAdTypes f) {
  // Returns the member itself, so changes through the reference persist. A value outside the four
  // listed formats falls through to the native state.
  switch (f) {
    case SupportedAdTypes::Banner: return bannerState;
    case SupportedAdTypes::Interstitial: return interstitialState;
    case SupportedAdTypes::Rewarded: return rewardedVideoState;
    case SupportedAdTypes::AppOpen: return appOpenState;
    default: return nativeState;
  }
}

// Gives a counted copy under the common base type, or null for formats that have no full-screen
// ad.
std::shared_ptr<sdk::ads::FullScreenAd> CustomAdmob::HeldAd(SupportedAdTypes f) const {
  switch (f) {
    case SupportedAdTypes::Interstitial: return interstitial;
    case SupportedAdTypes::Rewarded: return rewardedVideo;
    case SupportedAdTypes::AppOpen: return appOpenAd;
    default: return nullptr;
  }
}

void CustomAdmob::DropHeldAd(SupportedAdTypes f) {
  // The client's object is destroyed explicitly before the member lets go of it. The local copy
  // keeps it alive during the call, and nothing happens when no ad is held.
  if (auto ad = HeldAd(f)) ad->Destroy();
  switch (f) {
    case SupportedAdTypes::Interstitial: interstitial.reset(); break;
    case SupportedAdTypes::Rewarded: rewardedVideo.reset(); break;
    case SupportedAdTypes::AppOpen: appOpenAd.reset(); break;
    default: break;
  }
}

void CustomAdmob::LoadInterstitial() { Load(SupportedAdTypes::Interstitial); }
void CustomAdmob::LoadRewardedVideo() { Load(SupportedAdTypes::Rewarded); }
void CustomAdmob::LoadAppOpenAd() { Load(SupportedAdTypes::AppOpen); }

// One request for the identifier the waterfall currently points at. Each early return leaves the
// format unchanged apart from the clamped index and schedules nothing, so a later trigger has to
// call again.
void CustomAdmob::Load(SupportedAdTypes f) {
  if (!initialized) return;
  FormatState& state = StateOf(f);
  if (state.FirstId().empty()) return;
  // Keeps the index usable if it no longer fits the list: with two identifiers, 5 becomes 1. The
  // FirstId check above guarantees a non-empty list; without it the upper bound would be -1, which
  // std::clamp does not allow below a lower bound of 0.
  state.adUnitIndex = std::clamp(state.adUnitIndex, 0, static_cast<int>(state.ids.size()) - 1);
  const std::string& unitId = state.ids[state.adUnitIndex];
  if (f == SupportedAdTypes::AppOpen && !Advertisements::IsAppOpenSessionAllowed()) return;
  // The ad on screen is never taken away (that would drop its close and the caller
  // waiting for it); its close loads the next one.
  if (state.showing) {
    DebugLog("Admob keeps the ad on screen; the next one loads when it closes");
    return;
  }
  // Counted before the request goes out, so the decrement in OnLoaded has its match even if the
  // answer arrives inside the call.
  ++state.loadsUnderWay;
  // The old ad goes before the new one is requested, so the format has nothing to show until the
  // answer comes.
  DropHeldAd(f);
  engine::Ref<CustomAdmob> self(this);
  auto done = [self, f](std::shared_ptr<sdk::ads::FullScreenAd> ad, std::optional<sdk::ads::LoadAdError> error) {
    if (auto* me = self.Get()) me->OnLoaded(f, std::move(ad), error);
  };
  switch (f) {
    case SupportedAdTypes::Interstitial: sdk::ads::InterstitialAd::Load(unitId, CreateRequest(), done); break;
    case SupportedAdTypes::Rewarded:
      DebugLog("Admob Start Loading Rewarded Video");
      sdk::ads::RewardedAd::Load(unitId, CreateRequest(), done);
      break;
    default:
      // App-open requests carry no extras.
      sdk::ads::AppOpenAd::Load(unitId, AdRequest{}, done);
      break;
  }
}

void CustomAdmob::OnLoaded(SupportedAdTypes f, std::shared_ptr<sdk::ads::FullScreenAd> ad,
                           const std::optional<sdk::ads::LoadAdError>& error) {
  FormatState& state = StateOf(f);
  // Balances the increment in Load, for successes and failures alike, and therefore comes before
  // the first return.
  --state.loadsUnderWay;
  // A missing ad without an error also counts as a failure, reported with a default-constructed
  // error.
  if (error || !ad) return OnLoadFailed(f, error.value_or(sdk::ads::LoadAdError{}));
  // Requests for one format can overlap; an ad delivered by an earlier one is destroyed here
  // before its place is taken.
  DropHeldAd(f);
  auto* m = Manager();
  state.currentRetry = 0;
  // Normally the next load starts again at the first identifier. With
  // disableResetWaterfallWhenLoadSuccess it starts at the one that has just delivered: a success
  // at index 2 keeps 2.
  if (!(m && m->disableResetWaterfallWhenLoadSuccess)) state.adUnitIndex = 0;
  engine::Ref<CustomAdmob> self(this);
  // The handlers are attached before the manager hears of the ad, since it may show the ad from
  // inside that notification.
  ad->OnAdFullScreenContentOpened = [self, f] { if (auto* x = self.Get()) x->OnOpened(f); };
  ad->OnAdFullScreenContentClosed = [self, f] { if (auto* x = self.Get()) x->OnClosed(f); };
  ad->OnAdFullScreenContentFailed = [self, f](const sdk::ads::AdError& e) { if (auto* x = self.Get()) x->OnShowFailed(f, e); };
  ad->OnAdPaid = [self, f](const sdk::ads::AdValue& v) { if (auto* x = self.Get()) x->HandlePaid(f, v); };
  // Kept now because HandlePaid later uses it as the mediation name of the paid record.
  state.adSourceName = SourceNameOf(ad->GetResponseInfo());
  switch (f) {
    case SupportedAdTypes::Interstitial:
      interstitial = std::static_pointer_cast<sdk::ads::InterstitialAd>(ad);
      DebugLog("Admob Interstitial Loaded");
      if (m) m->HandleInterstitialLoadedEvent(kNetwork);
      break;
    case SupportedAdTypes::Rewarded:
      rewardedVideo = std::static_pointer_cast<sdk::ads::RewardedAd>(ad);
      DebugLog("Admob Rewarded Video Loaded.");
      if (m) m->HandleRewardedLoadedEvent(kNetwork);
      break;
    default:
      appOpenAd = std::static_pointer_cast<sdk::ads::AppOpenAd>(ad);
      // An ad loaded at 10:00 expires at 14:00. At exactly 14:00 IsAppOpenAvailable already says
      // no and HeldAdExpired says yes, so the two tests leave no gap.
      appOpenExpireTime = LocalNow() + APPOPEN_TIMEOUT;
      DebugLog("App Open ad loaded. Please background the app and return.");
      if (m) m->HandleAppOpenLoadedEvent(kNetwork);
      break;
  }
}

void CustomAdmob::OnLoadFailed(SupportedAdTypes f, const sdk::ads::LoadAdError& error) {
  FormatState& state = StateOf(f);
  state.errorLoadFailed = MakeLoadFailedData(error);
  DebugLog(fmt::format("Admob {} Load Failed, Index Unit [{}], Retry Number [{}]", LoadName(f), state.adUnitIndex,
                       state.currentRetry));
  if (f == SupportedAdTypes::Interstitial) engine::Debug::Log("Load error string: " + error.ToString());
  if (auto* m = Manager()) {
    switch (f) {
      case SupportedAdTypes::Interstitial: m->HandleInterstitialLoadFailedEvent(kNetwork, state.errorLoadFailed); break;
      case SupportedAdTypes::Rewarded: m->HandleRewardedLoadFailedEvent(kNetwork, state.errorLoadFailed); break;
      default: m->HandleAppOpenLoadFailedEvent(kNetwork, state.errorLoadFailed); break;
    }
  }

  float delay = 0;
  if (state.adUnitIndex < static_cast<int>(state.ids.size()) - 1) {
    ++state.adUnitIndex;
    DebugLog(fmt::format("Try load {} with unit id order lowder {}", RetryName(f), state.adUnitIndex));
    delay = waitWaterfallLoadAd;
  } else {
    // Also done when the format comes to rest, so the pass started by a later focus begins with
    // the first identifier. currentRetry stays at its limit, which is how OnApplicationFocus
    // recognises a resting format.
    state.adUnitIndex = 0;
    // Retries used up: the format rests until the application is focused again.
    if (state.currentRetry >= maxRetryCount) return;
    ++state.currentRetry;
    DebugLog(fmt::format("Admob RETRY {} {}", RetryName(f), state.currentRetry));
    // Doubles with each retry up to a cap: 2 seconds at retry 1, 8 at retry 3, and 64 from retry 6
    // on, plus the configured addition.
    delay = waitAdditionRetryLoadAd + static_cast<float>(std::pow(2.0, std::min(6, state.currentRetry)));
  }
  state.reloadTime = delay;
  // Until Update picks this up, the flag also tells the expiry and focus checks that a reload is
  // already pending.
  state.failedToLoad = true;
}

void CustomAdmob::ScheduleLoad(SupportedAdTypes f, float delay) {
  // A waiting reload counts as a load under way, so the expiry and focus checks do not start
  // another one during the delay.
  ++StateOf(f).loadsUnderWay;
  StartCoroutine(InvokeLoad(f, delay));
}

engine::Coroutine CustomAdmob::InvokeLoad(SupportedAdTypes f, float delay) {
  // Game time, like the other delayed calls of the adapter.
  co_await engine::WaitForSeconds(delay);
  // Gives up the count held for the delay; Load takes its own if it really sends a request. If
  // Load returns early, the format simply becomes idle.
  --StateOf(f).loadsUnderWay;
  Load(f);
}

// ---------------------------------------------------------------- full-screen ad events

void CustomAdmob::OnOpened(SupportedAdTypes f) {
  // Interstitial and rewarded only raise a flag for Update; app-open tells the manager right away.
  switch (f) {
    case SupportedAdTypes::Interstitial: isInterShowCallback = true; break;
    case SupportedAdTypes::Rewarded: isRewardShowCallback = true; break;
    default:
      if (auto* m = Manager()) m->HandleAppOpenShowEvent(kNetwork);
      break;
  }
}

void CustomAdmob::OnClosed(SupportedAdTypes f) {
  switch (f) {
    case SupportedAdTypes::Interstitial: isInterCloseCallback = true; break;
    case SupportedAdTypes::Rewarded: isRewardCloseCallback = true; break;
    default:
      // Must be cleared before the load, because Load refuses while an ad is marked as showing.
      appOpenState.showing = false;
      LoadAppOpenAd();
      if (auto* m = Manager()) m->HandleAppOpenClosedEvent(kNetwork);
      break;
  }
}

void CustomAdmob::OnShowFailed(SupportedAdTypes f, const sdk::ads::AdError& error) {
  // Nothing reached the screen, so the mark set by the show call is removed; otherwise every later
  // Load of the format would be refused.
  StateOf(f).showing = false;
  auto* m = Manager();
  switch (f) {
    case SupportedAdTypes::Interstitial:
      ScheduleLoad(f, waitWaterfallLoadAd);
      // The caller waiting for the close is let go here, since an ad that failed to show will not
      // report one.
      ReleaseInterstitialCallers();
      if (m) m->HandleInterstitialShowFailedEvent(kNetwork);
      break;
    case SupportedAdTypes::Rewarded:
      DebugLog("Admob OnAdFailedToShow " + error.Message);
      ScheduleLoad(f, waitWaterfallLoadAd);
      if (m) m->HandleRewardShowFailedEvent(kNetwork);
      break;
    default:
      LoadAppOpenAd();
      if (m) m->HandleAppOpenShowFailedEvent(kNetwork);
      break;
  }
}

void CustomAdmob::ReleaseInterstitialCallers() {
  // Each callback is moved out and its member cleared before the call, so a callback that shows
  // another interstitial can store a new one without it being wiped afterwards or called twice.
  if (auto cb = std::move(OnInterstitialClosed)) { OnInterstitialClosed = nullptr; cb(); }
  if (auto cb = std::move(OnInterstitialClosedWithAdvertiser)) {
    OnInterstitialClosedWithAdvertiser = nullptr;
    cb(kNetworkName);
  }
}

// ---------------------------------------------------------------- frame and focus

void CustomAdmob::Update() {
  for (SupportedAdTypes f : kFullScreen) {
    FormatState& state = StateOf(f);
    if (!state.failedToLoad) continue;
    // Cleared first, so one failure yields one reload. ScheduleLoad raises loadsUnderWay at once,
    // leaving no moment in this frame when the format looks idle to the expiry check below.
    state.failedToLoad = false;
    ScheduleLoad(f, state.reloadTime);
  }
  ReplaceExpiredAds();
  // Network callbacks of the last frame, in a fixed order: a close that arrived with the
  // reward is handled before it.
  if (isRewardCloseCallback) { isRewardCloseCallback = false; HandleRewardClosed(); }
  // Each flag is cleared before its handler runs, so an event raised during the handler is kept
  // for the next frame. Several events of one kind between two updates become a single call.
  if (isRewardShowCallback) { isRewardShowCallback = false; HandleRewardShown(); }
  if (isRewardEarnCallback) { isRewardEarnCallback = false; HandleRewardEarned(); }
  if (isInterShowCallback) { isInterShowCallback = false; HandleInterShown(); }
  if (isInterCloseCallback) { isInterCloseCallback = false; HandleInterClosed(); }
  if (isBannerLoadedCallback) { isBannerLoadedCallback = false; HandleBannerLoaded(); }
  if (isBannerShowCallback) { isBannerShowCallback = false; HandleBannerImpression(); }
}

bool CustomAdmob::HeldAdExpired(SupportedAdTypes f) {
  const FormatState& state = StateOf(f);
  // Asked every frame: the held ad is looked at where it is kept, without a counted copy.
  const sdk::ads::FullScreenAd* ad = nullptr;
  switch (f) {
    case SupportedAdTypes::Interstitial: ad = interstitial.get(); break;
    case SupportedAdTypes::Rewarded: ad = rewardedVideo.get(); break;
    case SupportedAdTypes::AppOpen: ad = appOpenAd.get(); break;
    default: break;
  }
  // A format with a load or reload pending is not judged, since its answer will replace the ad
  // anyway.
  if (!ad || state.showing || state.loadsUnderWay > 0 || state.failedToLoad) return false;
  return !ad->CanShowAd() || (f == SupportedAdTypes::AppOpen && LocalNow() >= appOpenExpireTime);
}

void CustomAdmob::ReplaceExpiredAds() {
  // An ad that can no longer be shown (and is not on screen) is dropped and replaced, as
  // after a close; otherwise its format would stay empty for the rest of the run.
  for (SupportedAdTypes f : kFullScreen) {
    if (!HeldAdExpired(f)) continue;
    DebugLog(fmt::format("Admob {} expired: loading a new one", LoadName(f)));
    // Dropped here although Load would also drop it: Load can return early, for instance when no
    // app-open session is allowed, and the stale ad would then be found and logged again every
    // frame.
    DropHeldAd(f);
    Load(f);
  }
}

void CustomAdmob::OnApplicationFocus(bool focused) {
  if (!focused || !initialized) return;
  // Only a format whose retries are used up reloads; one whose focus pass is still under
  // way keeps that pass instead of starting a second one beside it.
  auto ready = [this](SupportedAdTypes f) {
    return f == SupportedAdTypes::Interstitial ? IsInterstitialAvailable()
           : f == SupportedAdTypes::Rewarded   ? IsRewardVideoAvailable()
                                               : IsAppOpenAvailable();
  };
  for (SupportedAdTypes f : kFullScreen) {
    const FormatState& s = StateOf(f);
    // currentRetry is not reset by the reload, so a focus grants one pass through the identifiers:
    // with three of them, up to three requests, and then the format rests again. With
    // maxRetryCount 0 a format that has not failed meets the retry condition too.
    bool rested = s.currentRetry == maxRetryCount && s.loadsUnderWay == 0 && !s.failedToLoad;
    if (!s.FirstId().empty() && !ready(f) && rested) Load(f);
  }
}

void CustomAdmob::OnDestroy() {
  for (SupportedAdTypes f : kFullScreen) DropHeldAd(f);
  if (banner) banner->Destroy();
  banner.reset();
}

// ---------------------------------------------------------------- interstitial

bool CustomAdmob::IsInterstitialAvailable() { return interstitial && interstitial->CanShowAd(); }

// Without a showable ad the callback runs at once, so the caller is not left waiting. Otherwise it
// is kept until the close is handled or the show fails.
void CustomAdmob::ShowInterstitial(std::function<void()> InterstitialClosed) {
  if (IsInterstitialAvailable()) {
    OnInterstitialClosed = std::move(InterstitialClosed);
    // Set before Show, so the ad is protected from reloads and expiry from the moment it is asked
    // for, and an event raised inside Show finds the right state.
    interstitialState.showing = true;
    interstitial->Show();
  } else if (InterstitialClosed) {
    InterstitialClosed();
  }
}

// The same flow for callers that want the network's name. Its callback has its own member, and
// ReleaseInterstitialCallers serves both.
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
  // Order matters: Load refuses while showing is set, and it drops the finished ad, so the callers
  // released next cannot show that ad a second time.
  interstitialState.showing = false;
  LoadInterstitial();
  ReleaseInterstitialCallers();
  if (auto* m = Manager()) m->HandleInterstitialClosedEvent(kNetwork);
}

// ---------------------------------------------------------------- rewarded

bool CustomAdmob::IsRewardVideoAvailable() { return rewardedVideo && rewardedVideo->CanShowAd(); }

// Without an available ad this returns and CompleteMethod is not called, unlike ShowInterstitial;
// callers need to ask IsRewardVideoAvailable first.
void CustomAdmob::ShowRewardVideo(std::function<void(bool)> CompleteMethod) {
  if (!IsRewardVideoAvailable()) return;
  OnCompleteMethod = std::move(CompleteMethod);
  engine::Ref<CustomAdmob> self(this);
  rewardedVideoState.showing = true;
  // The reward only raises a flag; CompleteMethod runs later from Update, outside the client's
  // callback.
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
  // The stored completion callbacks are left untouched, because the reward may be handled after
  // the close.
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
  // Runs the completion callbacks with true, before the manager is told. Clearing the member first
  // lets the callback start another rewarded ad and store its own completion.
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
  // Set before Show; from then on IsAppOpenAvailable answers false until the ad closes or fails.
  appOpenState.showing = true;
  appOpenAd->Show();
}

// ---------------------------------------------------------------- banner

void CustomAdmob::CallDisplayResult(bool success) {
  // Answers one ShowBanner call at most once: the stored callback is cleared first, so a later
  // loaded event for the same view finds nothing to call. It reports the position and type
  // members, which must be set before this runs.
  if (auto cb = std::move(DisplayResult)) {
    DisplayResult = nullptr;
    cb(success, position, bannerType);
  }
}

void CustomAdmob::ShowBanner(BannerPosition bannerPosition, BannerType type, DisplayResultCallback callback) {
  // A new show replaces the callback of an earlier one that has not been answered yet.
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
  // The existing view is reused only when position and type are unchanged and no reload is forced;
  // then the answer comes within this call. Otherwise it comes once the new view loads or fails.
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
  // The old view is removed first, so two banners do not exist side by side.
  if (banner) banner->Destroy();
  banner.reset();
  position = bannerPosition;
  bannerType = type;
  // Adaptive takes the full width in the current orientation; types other than adaptive and smart
  // get the standard size.
  sdk::ads::AdSize size = type == BannerType::Adaptive
                              ? sdk::ads::AdSize::GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(
                                    sdk::ads::AdSize::FullWidth)
                          : type == BannerType::SmartBanner ? sdk::ads::AdSize::SmartBanner()
                                                            : sdk::ads::AdSize::Banner();
  banner = sdk::ads::BannerView::Create(
      bannerState.FirstId(), size, bannerPosition == BannerPosition::TOP ? sdk::ads::AdPosition::Top : sdk::ads::AdPosition::Bottom);
  engine::Ref<CustomAdmob> self(this);
  // All handlers are attached before LoadAd, so no result of the request can be missed. Loaded and
  // impression events wait for Update; failures and paid events are handled directly.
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
  // The view may be gone by now: this runs a frame after the network's callback, and the display
  // callback just called may have hidden or replaced it. The earlier source name is then kept.
  if (!banner || !banner->GetResponseInfo().LoadedAdapterResponseInfo) {
    engine::Debug::LogWarning("Admob Banner: no ad source name in the response");
    return;
  }
  bannerState.adSourceName = SourceNameOf(banner->GetResponseInfo());
}

void CustomAdmob::HandleBannerImpression() {
  if (auto* m = Manager()) m->HandleBannerShowEvent(kNetwork);
}

void CustomAdmob::HandleBannerLoadFailed(const sdk::ads::LoadAdError& error) {
  engine::Debug::Log("Admob Banner -> Load error string: " + error.Message);
  engine::Debug::Log("Admob Banner -> Response info: " + error.Response.ToString());
  // Without a view, the next ShowBanner builds a new one instead of trying to show the failed one.
  if (banner) banner->Destroy();
  banner.reset();
  bannerLoaded = false;
  CallDisplayResult(false);
  bannerState.errorLoadFailed = MakeLoadFailedData(error);
  if (auto* m = Manager()) m->HandleBannerLoadFailedEvent(kNetwork, bannerState.errorLoadFailed);
}

void CustomAdmob::HideBanner() {
  DebugLog("Admob Hide banner");
  if (!banner) return;
  // A loaded banner is only hidden and kept, so the same position and type can be shown again
  // without a request. This is also where a forced reload ends.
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
  // An exception while building or delivering the record is logged here and does not reach the
  // client that raised the paid event.
  try {
    // These checks only log; the paid record is still built and reported when the ad or its
    // response identifier is missing.
    if (format == SupportedAdTypes::AppOpen) {
      if (!appOpenAd) engine::Debug::LogError("App Open Ad Is Null");
      else if (appOpenAd->GetResponseInfo().ResponseId.empty())
        engine::Debug::LogError("App Open Ad Get Response Info Is Null");
    }
    // The record names the format's first identifier, not necessarily the one that served.
    FormatState& state = StateOf(format);
    // The source name dates from the last load of the format, and the record stays in the state
    // after the manager has received it.
    state.paidData = MakePaidData(value, state.adSourceName, state.FirstId());
    if (auto* m = Manager()) m->HandlePaidEvent(kNetwork, format, state.paidData);
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("Admob paid event could not be reported: ") + e.what());
  }
}

}  // namespace KXMobileAds
