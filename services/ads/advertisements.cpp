// The manager's singleton, initialisation, settings import, ordering, consent values,
// session counter, configuration hooks, availability queries and native-ad queries.
#include "services/ads/advertisements.h"

#include <fmt/format.h>

#include "platform/engine/debug.h"
#include "platform/engine/prefs.h"
#include "platform/engine/random.h"
#include "platform/engine/time.h"
#include "services/ads/ads_host.h"
#include "services/ads/custom_admob.h"
#include "services/ads/inert_ads.h"

using namespace KXMobileAds;

// Set as soon as Initialize is called, before the consent wait ends, so true does not yet mean
// that adapters or format lists exist.
bool Advertisements::initialized = false;

namespace {

constexpr const char* kSessionKey = "KXMobileAds_Session";
constexpr const char* kUserConsentKey = "UserConsent";
constexpr const char* kCcpaConsentKey = "CcpaConsent";

engine::Ref<Advertisements>& InstanceRef() {
  static engine::Ref<Advertisements> ref;
  return ref;
}
engine::Ref<GDPRConsentMessage>& ConsentRef() {
  static engine::Ref<GDPRConsentMessage> ref;
  return ref;
}

// Adds the adapter as a component of the manager's own object, so T must be both a component and
// an ICustomAds.
template <class T>
Advertisements::AdapterFactory Make() {
  return [](engine::GameObject& go) -> ICustomAds* { return go.AddComponent<T>(); };
}

std::map<SupportedAdvertisers, Advertisements::AdapterFactory> DefaultFactories() {
  return {
      {SupportedAdvertisers::Admob, Make<CustomAdmob>()},
      {SupportedAdvertisers::Vungle, Make<CustomVungle>()},
      {SupportedAdvertisers::AdColony, Make<CustomAdColony>()},
      {SupportedAdvertisers::Chartboost, Make<CustomChartboost>()},
      {SupportedAdvertisers::Tavro, Make<CustomTavroAds>()},
      {SupportedAdvertisers::Heyzap, Make<CustomHeyzap>()},
      {SupportedAdvertisers::AppLovin, Make<CustomAppLovin>()},
      {SupportedAdvertisers::Facebook, Make<CustomFacebook>()},
      {SupportedAdvertisers::MoPub, Make<CustomMoPub>()},
      {SupportedAdvertisers::IronSource, Make<CustomIronSource>()},
  };
}

// Read while ContinueInitialization creates the adapters; a factory replaced after that does not
// change adapters already made.
std::map<SupportedAdvertisers, Advertisements::AdapterFactory>& Factories() {
  static auto factories = DefaultFactories();
  return factories;
}

// FormatOf sends every format without a case of its own to native, so a format added here needs a
// case there too, or it would overwrite native's list and mediation.
constexpr SupportedAdTypes kFormats[] = {SupportedAdTypes::Banner, SupportedAdTypes::Interstitial,
                                         SupportedAdTypes::Rewarded, SupportedAdTypes::AppOpen,
                                         SupportedAdTypes::Native};

// Copies the pacing intervals, each one only when positive if asked (an override of 0 or
// an unset key never overrides).
void TakeIntervals(Advertisements& a, const AdIntervals& v, bool onlyPositive) {
  // With onlyPositive, an interval of 30 stays 30 when the override is 0 and becomes 45 when it is
  // 45; without it, 0 is written as well.
  auto take = [onlyPositive](float& field, float value) {
    if (!onlyPositive || value > 0) field = value;
  };
  take(a.intervalAppOpenFromStart, v.IntervalAppOpenFromStart);
  take(a.intervalBetweenAppOpen, v.IntervalBetweenAppOpen);
  take(a.intervalBetweenAppOpenInterstitial, v.IntervalBetweenAppOpenInterstitial);
  take(a.intervalBetweenAppOpenRewarded, v.IntervalBetweenAppOpenRewarded);
  take(a.intervalInterstitialFromStart, v.IntervalInterstitialFromStart);
  take(a.intervalBetweenInterstitial, v.IntervalBetweenInterstitial);
  take(a.intervalBetweenInterstitialRewarded, v.IntervalBetweenInterstitialRewarded);
  take(a.intervalBetweenInterstitialAppOpen, v.IntervalBetweenInterstitialAppOpen);
  take(a.intervalReloadNativeAd, v.IntervalReloadNativeAd);
}

// The overrides a timer record (the host's, or the remote store's) carries: intervals when
// positive, and the enable flags of the loading overlay and of the loading-time app open
// only together with a positive time.
void TakeTimerOverrides(Advertisements& a, const RemoteConfigAdsTimer& t) {
  TakeIntervals(a, t, /*onlyPositive=*/true);
  // The time acts as the switch for the pair: a record with flag false and time 0 changes nothing,
  // while flag false with time 3 turns the overlay off.
  if (t.TimeShowLoadingAds > 0) {
    a.timeLoadingShow = t.TimeShowLoadingAds;
    a.enableLoadingShow = t.EnableShowLoadingAds;
  }
  if (t.TimeWaitShowAppOpenWhenLoading > 0) {
    a.timeWaitShowAppOpen = t.TimeWaitShowAppOpenWhenLoading;
    a.enableShowAppOpenAtLoading = t.EnableShowAppOpenWhenLoading;
    a.enableShowAppOpenFirstOpen = t.EnableShowAppOpenFirstOpen;
  }
}

UserConsent StoredConsent(const char* key) {
  if (!engine::PlayerPrefs::HasKey(key)) return UserConsent::Unset;
  int v = engine::PlayerPrefs::GetInt(key);
  // The range check keeps the cast within the enumeration: a stored 0 or 7 reads as Unset.
  return (v == 1 || v == 2) ? static_cast<UserConsent>(v) : UserConsent::Unset;
}

}  // namespace

// ---------------------------------------------------------------- singleton

Advertisements* Advertisements::Instance() {
  if (auto* live = InstanceRef().Get()) return live;
  // Without an engine there is nothing to attach the object to, so callers must be ready for null.
  if (!engine::Engine::Exists()) return nullptr;
  auto* go = engine::GameObject::Create("MobieAdsScripts");
  engine::DontDestroyOnLoad(go);
  auto* ads = go->AddComponent<Advertisements>();
  // Registered before the consent component is added, so an Instance() call from here on finds
  // this manager instead of creating a second one.
  InstanceRef() = ads;
  ConsentRef() = go->AddComponent<GDPRConsentMessage>();
  return ads;
}

Advertisements* Advertisements::Existing() { return InstanceRef().Get(); }

GDPRConsentMessage* Advertisements::ConsentMessage() { return ConsentRef().Get(); }

void Advertisements::SetAdapterFactory(SupportedAdvertisers network, AdapterFactory factory) {
  Factories()[network] = std::move(factory);
}

void Advertisements::ResetAdapterFactories() { Factories() = DefaultFactories(); }

void Advertisements::OnDestroy() {
  // The manager lives as long as its engine; a new engine starts a new run.
  if (InstanceRef().Get() == this) {
    // Only the registered manager clears the shared state. Resetting the flag lets the next
    // manager pass the guard in Initialize.
    InstanceRef().Reset();
    initialized = false;
  }
}

float Advertisements::Now() { return engine::Time::realtimeSinceStartup(); }

void Advertisements::DebugLog(const std::string& text) const {
  if (debug) engine::Debug::Log(text);
}

// ---------------------------------------------------------------- initialisation

void Advertisements::Initialize(bool enableUMP) {
  if (initialized) return;
  AdsHost::InitializeCommon();
  // Set before the coroutine starts, so a second Initialize during the consent wait returns at
  // once instead of setting everything up twice.
  initialized = true;
  StartCoroutine(WaitForConsent(enableUMP));
}

// Holds back the whole ad set-up, settings import and adapter creation included, until the consent
// message reports that it is done. The message is polled once per frame. If there is no message
// object, set-up goes on at once.
engine::Coroutine Advertisements::WaitForConsent(bool enableUMP) {
  if (enableUMP) {
    engine::Debug::Log("Enable UMP. Show UMP Consent message");
    if (auto* message = ConsentMessage()) {
      message->Show(nullptr);
      while (!message->IsDone()) co_await engine::NextFrame();
    }
  } else {
    engine::Debug::Log("UMP is disable");
  }
  ContinueInitialization();
}

// The order matters: settings first, then one adapter per enabled network, then InitializeAds on
// all of them, and only then the format lists and the ordering text. An adapter that calls back
// during InitializeAds therefore finds the format lists not yet built.
void Advertisements::ContinueInitialization() {
  if (!ImportSettings()) {
    // No ads this run, but the loading scene must not wait for an app-open ad.
    isShowedAppOpenWhenLoading = true;
    return;
  }
  initialized = true;
  IncreaseSession();

  // Walks the network numbers 0 to 9, so allAdvertisers follows the enumeration and not the order
  // in the asset. If the asset lists a network twice, its first entry counts. A new network must
  // continue the numbering and raise SupportedAdvertisersCount, or this loop does not reach it.
  for (int n = 0; n < SupportedAdvertisersCount; ++n) {
    auto network = static_cast<SupportedAdvertisers>(n);
    const AdvertiserSettings* entry = nullptr;
    for (auto& a : adSettings->advertiserSettings)
      if (a.advertiser == network) { entry = &a; break; }
    if (!entry || !entry->useSDK) continue;
    auto factory = Factories().find(network);
    // A network missing from the map and one registered with an empty factory are treated alike:
    // no adapter.
    ICustomAds* adapter = factory != Factories().end() && factory->second ? factory->second(*gameObject()) : nullptr;
    if (!adapter) {
      engine::Debug::LogWarning(fmt::format("No {} adapter in this build: the network is skipped", ToString(network)));
      continue;
    }
    auto advertiser = std::make_shared<Advertiser>();
    advertiser->advertiserScript = adapter;
    advertiser->advertiser = network;
    if (auto* m = adSettings->GetAdvertiserSettings(network)) {
      // A copy of its own, so an ordering applied later can replace it without touching the loaded
      // settings. Without one the network still joins allAdvertisers and receives InitializeAds
      // and consent updates.
      advertiser->mediationSettings = std::make_shared<MediationSettings>(*m);
    } else {
      engine::Debug::LogWarning(
          fmt::format("{} has no mediation settings: it is left out of every format list", ToString(network)));
    }
    advertiser->platformSettings = adSettings->GetPlaftormSettings(network);
    allAdvertisers.push_back(std::move(advertiser));
  }

  DebugLog("User GDPR consent is set to: " + ToString(GetUserConsent()));
  DebugLog("User CCPA consent is set to: " + ToString(GetCCPAConsent()));
  for (auto& a : allAdvertisers)
    a->advertiserScript->InitializeAds(GetUserConsent(), GetCCPAConsent(), a->platformSettings);

  // Builds the lists from the asset first, so they remain in force when the ordering text is
  // absent or cannot be parsed.
  ApplySettings();
  LoadRemoteConfigAdOrder();

  // With the feature off, the step counts as done at once, so a scene that polls
  // IsShowAppOpenWhenLoadingDone is not held up.
  isShowedAppOpenWhenLoading = !enableShowAppOpenAtLoading;
  if (enableShowAppOpenAtLoading) StartCoroutine(WaitShowAppOpenWhenLoading());
}

// Fills the fields in layers: member defaults, then the asset, then the overrides. Fails only when
// the asset cannot be loaded, and the defaults then stay untouched.
bool Advertisements::ImportSettings() {
  adSettings = AdSettings::Load("AdSettingsData");
  if (!adSettings) {
    engine::Debug::LogError(
        "KX Ads Plugin is not properly configured. Go to KXPlugins > Mobile Ads to set up the plugin. See the "
        "documentation");
    return false;
  }
  const AdSettings& s = *adSettings;
  // The asset is the base layer, so its zeros count: an interval of 0 there replaces the default
  // of 5.
  TakeIntervals(*this, s, /*onlyPositive=*/false);
  maxRetryLoadAd = s.MaxRetryLoadAd;
  waitWaterfallLoadAd = s.WaitWaterfallLoadAd;
  waitAdditionRetryLoadAd = s.WaitAdditionRetryLoadAd;
  enableLoadingShow = s.enableLoadingShow;
  timeLoadingShow = s.timeLoadingShow;
  enableShowAppOpenAtLoading = s.enableShowAppOpenAtLoading;
  enableShowAppOpenFirstOpen = s.enableShowAppOpenFirstOpen;
  timeWaitShowAppOpen = s.timeWaitShowAppOpen;
  disableResetWaterfallWhenLoadSuccess = s.disableResetWaterfallWhenLoadSuccess;
  disableAutoShowAppOpenWhenAppPause = s.disableAutoShowAppOpenWhenAppPause;

  // Must follow the copies above, which would otherwise overwrite the overrides.
  ApplyPacingOverrides();

  TakeKinds(s);
  // The global switches can only turn logging and debug mode off; neither can turn on what the
  // asset leaves off.
  debug = s.debugLog && !AdsHost::DisableAllDebugLog();
  debugMode = s.debugMode && !AdsHost::DisableAllDebugMode();
  return true;
}

void Advertisements::ApplyPacingOverrides() {
  // The host's timer record takes the place of the remote values; the retry values come
  // only from the remote store.
  if (remoteConfigAdsTimer) return TakeTimerOverrides(*this, *remoteConfigAdsTimer);
  // Reached only without a host record. With one set, an asset retry limit of 10 stays 10 even if
  // the store says 5.
  auto remote = AdsHost::RemoteValues();
  if (!remote) return;
  const auto& r = *remote;
  TakeTimerOverrides(*this, r);
  if (r.MaxRetryLoadAd > 0) maxRetryLoadAd = r.MaxRetryLoadAd;
  if (r.WaitWaterfallLoadAd > 0) waitWaterfallLoadAd = r.WaitWaterfallLoadAd;
  if (r.WaitAdditionRetryLoadAd > 0) waitAdditionRetryLoadAd = r.WaitAdditionRetryLoadAd;
  // The number carries three states: 0 leaves the setting alone, a positive value turns it on, and
  // a negative one such as -1 turns it off.
  if (r.DisableResetWaterfallWhenLoadSuccess != 0)
    disableResetWaterfallWhenLoadSuccess = r.DisableResetWaterfallWhenLoadSuccess > 0;
}

// Serves both the settings asset and a parsed ordering. It changes only how networks are picked,
// so ApplySettings must run afterwards to rebuild the lists for the new kinds.
void Advertisements::TakeKinds(const MediationKinds& kinds) {
  for (auto f : kFormats) FormatOf(f).mediation = kinds.For(f);
}

// ---------------------------------------------------------------- ordering

void Advertisements::ApplySettings() {
  DebugLog("Banner mediation type: " + ToString(banner.mediation));
  DebugLog("Interstitial mediation type: " + ToString(interstitial.mediation));
  DebugLog("Rewarded mediation type: " + ToString(rewarded.mediation));
  // Each list is built afresh from allAdvertisers, so calling this again after a change of kinds
  // or mediation settings leaves nothing of the old order behind.
  for (auto f : kFormats) FormatOf(f).advertisers = AdSelection::BuildList(allAdvertisers, f, FormatOf(f).mediation);
}

void Advertisements::LoadRemoteConfigAdOrder() {
  // Text given through SetAdOrder wins; the remote store is asked only when that text is empty.
  std::string text = _adOrderJson;
  bool fromRemote = false;
  if (text.empty()) {
    if (auto remote = AdsHost::RemoteValues(); remote && !remote->AdOrderJson.empty()) {
      text = remote->AdOrderJson;
      fromRemote = true;
    }
  }
  if (text.empty()) return;
  std::string error;
  std::vector<std::string> skipped;
  // Two levels of failure: no result rejects the whole text and keeps the current lists, while
  // skipped entries are only reported and the rest is applied.
  auto order = AdOrder::Parse(text, &error, &skipped);
  if (!order) {
    engine::Debug::LogError("Ads order is not valid JSON, the settings ordering stays: " + error);
    return;
  }
  // Once per ordering text: what could not be used, and why.
  for (auto& line : skipped) engine::Debug::LogWarning("Ads order " + line);
  if (fromRemote) DebugLog("Remote interstitial mediation type: " + ToString(order->interstitialMediation));
  UpdateSettings(*order);
}

void Advertisements::UpdateSettings(const AdOrder& adOrder) {
  TakeKinds(adOrder);
  // Matched by network. An entry for a network without an adapter has no effect, a network the
  // ordering does not mention keeps its settings, and if one appears twice the last entry wins.
  // The settings object is replaced and not edited, so another holder of the old pointer keeps the
  // old values.
  for (auto& entry : adOrder.advertisers)
    for (auto& a : allAdvertisers)
      if (a->advertiser == entry.advertiser) a->mediationSettings = std::make_shared<MediationSettings>(entry);
  DebugLog("File Config Loaded");
  // The new kinds and settings reach selection only through rebuilt lists.
  ApplySettings();
}

ICustomAds* Advertisements::UseOrder(const AdvertiserList& list, SupportedAdTypes format) const {
  return AdSelection::UseOrder(list, format);
}

// The random draw is handed over as a function of the total weight, in 64 bits.
ICustomAds* Advertisements::UsePercent(const AdvertiserList& list, SupportedAdTypes format) const {
  return AdSelection::UsePercent(list, format,
                                 [](int64_t total) { return engine::Random::Range(int64_t{0}, total); });
}

// Returns a reference to the member itself, so callers can write through it. None and MREC also
// end up at native.
Advertisements::FormatState& Advertisements::FormatOf(SupportedAdTypes format) {
  switch (format) {
    case SupportedAdTypes::Banner: return banner;
    case SupportedAdTypes::Interstitial: return interstitial;
    case SupportedAdTypes::Rewarded: return rewarded;
    case SupportedAdTypes::AppOpen: return appOpen;
    default: return native;
  }
}

// Under PercentMediation each call draws anew, so two calls may name different networks. A caller
// that needs the same one again must keep the pointer, as GetNativeData does. The result can be
// null.
ICustomAds* Advertisements::Select(SupportedAdTypes format) {
  const FormatState& f = FormatOf(format);
  return f.mediation == SupportedMediation::PercentMediation ? UsePercent(f.advertisers, format)
                                                             : UseOrder(f.advertisers, format);
}

// Looks only in the list it is given, so a network can be found for one format and missing for
// another; null means it does not serve this one.
std::shared_ptr<Advertiser> Advertisements::FirstOfNetwork(const AdvertiserList& list,
                                                           SupportedAdvertisers network) const {
  for (auto& a : list)
    if (a->advertiser == network) return a;
  return nullptr;
}

// Matches by adapter address, so null or an adapter outside allAdvertisers gives "Unknown".
std::string Advertisements::NameOf(const ICustomAds* ads) const {
  for (auto& a : allAdvertisers)
    if (a->advertiserScript == ads) return ToString(a->advertiser);
  return "Unknown";
}

// Returns the Android entry only. An empty result means either that the network has no adapter or
// that it has no Android entry.
std::optional<PlatformSettings> Advertisements::GetPlatformSettings(SupportedAdvertisers supportedAdvertiser) const {
  for (auto& a : allAdvertisers) {
    if (a->advertiser != supportedAdvertiser) continue;
    for (auto& p : a->platformSettings)
      if (p.platform == SupportedPlatforms::Android) return p;
    // Initialisation adds at most one record per network, so there is no point in searching
    // further.
    return std::nullopt;
  }
  return std::nullopt;
}

// ---------------------------------------------------------------- consent and session

void Advertisements::SetUserConsent(bool accept) {
  // Writes the numbers of UserConsent::Accept and Deny, which StoredConsent casts back; the two
  // must stay in step.
  engine::PlayerPrefs::SetInt(kUserConsentKey, accept ? 1 : 2);
  // Before adapters exist storing is enough, because InitializeAds is given the stored values.
  // During the consent wait the flag is already true but the list is empty, so the loop does
  // nothing.
  if (initialized)
    for (auto& a : allAdvertisers) a->advertiserScript->UpdateConsent(GetUserConsent(), GetCCPAConsent());
}

void Advertisements::SetCCPAConsent(bool accept) {
  engine::PlayerPrefs::SetInt(kCcpaConsentKey, accept ? 1 : 2);
  // Adapters receive both values whichever one changed.
  if (initialized)
    for (auto& a : allAdvertisers) a->advertiserScript->UpdateConsent(GetUserConsent(), GetCCPAConsent());
}

UserConsent Advertisements::GetUserConsent() const { return StoredConsent(kUserConsentKey); }
UserConsent Advertisements::GetCCPAConsent() const { return StoredConsent(kCcpaConsentKey); }
// Tests only that the key exists, so a stored value outside 1 and 2 counts as set here while
// GetUserConsent answers Unset.
bool Advertisements::UserConsentWasSet() const { return engine::PlayerPrefs::HasKey(kUserConsentKey); }
bool Advertisements::CCPAConsentWasSet() const { return engine::PlayerPrefs::HasKey(kCcpaConsentKey); }

// Counts from zero: the first run that gets past the settings import stores 0, the second 1, the
// third 2. A run without settings is not counted.
void Advertisements::IncreaseSession() {
  if (!engine::PlayerPrefs::HasKey(kSessionKey))
    engine::PlayerPrefs::SetInt(kSessionKey, 0);
  else
    engine::PlayerPrefs::SetInt(kSessionKey, engine::PlayerPrefs::GetInt(kSessionKey) + 1);
}

// ---------------------------------------------------------------- configuration hooks

void Advertisements::SetConfigAdsTimer(const RemoteConfigAdsTimer& config) { remoteConfigAdsTimer = config; }

void Advertisements::SetCustomAdsUnit(SupportedAdvertisers supportedAdvertiser, const CustomAdsUnit* customAdsUnit) {
  // Null is ignored and leaves units set earlier in place.
  if (!customAdsUnit) return;
  switch (supportedAdvertiser) {
    case SupportedAdvertisers::Admob: customAdmobAdsUnit = *customAdsUnit; break;
    case SupportedAdvertisers::AppLovin: customAppLovinAdsUnit = *customAdsUnit; break;
    case SupportedAdvertisers::IronSource: customIronSourceAdsUnit = *customAdsUnit; break;
    // Only the three networks above have a slot; units for another network are dropped without a
    // message.
    default: break;
  }
}

// Only stored here. After initialisation it takes effect once LoadRemoteConfigAdOrder runs again,
// and an empty text hands the choice back to the remote store.
void Advertisements::SetAdOrder(const std::string& adOrder) { _adOrderJson = adOrder; }

// ---------------------------------------------------------------- availability

namespace {
// Takes the question as a pointer to an interface method, so one loop serves four formats. It
// stops at the first yes, leaving later adapters unasked, and an empty list answers false.
bool AnyAnswers(const AdvertiserList& list, bool (ICustomAds::*query)()) {
  for (auto& a : list)
    if ((a->advertiserScript->*query)()) return true;
  return false;
}
}  // namespace

bool Advertisements::IsInterstitialAvailable() { return AnyAnswers(interstitial.advertisers, &ICustomAds::IsInterstitialAvailable); }
bool Advertisements::IsRewardVideoAvailable() { return AnyAnswers(rewarded.advertisers, &ICustomAds::IsRewardVideoAvailable); }
bool Advertisements::IsAppOpenAvailable() { return AnyAnswers(appOpen.advertisers, &ICustomAds::IsAppOpenAvailable); }
bool Advertisements::IsBannerAvailable() { return AnyAnswers(banner.advertisers, &ICustomAds::IsBannerAvailable); }

// ---------------------------------------------------------------- native ads

void Advertisements::LoadNativeAd() {
  // Once GetNativeData has chosen a network, only that one loads. Until then every network in the
  // native list is asked to load, and the warning is logged as well.
  if (currentNativeAdvertiser) {
    currentNativeAdvertiser->LoadNativeAd();
    return;
  }
  for (auto& a : native.advertisers) a->advertiserScript->LoadNativeAd();
  engine::Debug::LogWarning("[Error] Current Native Advertiser NULL");
}

bool Advertisements::IsNativeAdReady() {
  // Asks only the network selected now, unlike the availability queries above, which accept a yes
  // from any network in the list.
  auto* ads = Select(SupportedAdTypes::Native);
  return ads && ads->IsNativeAdAvailable();
}

std::shared_ptr<NativeAdData> Advertisements::GetNativeData(const std::string& position) {
  // Recorded before the selection, so the placement changes even when no network is found.
  native.positionShow = position;
  // Kept for LoadNativeAd, GetCurrentNativeData and NativeAdRegisterSceneNode, which then work
  // with the same network. A failed selection clears the earlier choice.
  currentNativeAdvertiser = Select(SupportedAdTypes::Native);
  return currentNativeAdvertiser ? currentNativeAdvertiser->GetNativeAdData() : nullptr;
}

// Makes no new selection, so the data comes from the network that GetNativeData last chose, or is
// null if it chose none.
std::shared_ptr<NativeAdData> Advertisements::GetCurrentNativeData() {
  return currentNativeAdvertiser ? currentNativeAdvertiser->GetNativeAdData() : nullptr;
}

// Needs an earlier GetNativeData; without a chosen network the view is not registered. The pointer
// is passed on untouched, so its real type is a matter between caller and adapter.
void Advertisements::NativeAdRegisterSceneNode(NativeAdComponentType type, void* view) {
  if (currentNativeAdvertiser)
    currentNativeAdvertiser->NativeAdRegisterSceneNode(type, view);
  else
    engine::Debug::LogWarning("[Error] Current Native Advertiser NULL");
}
