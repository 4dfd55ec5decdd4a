/*
 * Fills the settings of the store from the mod settings first and from the remote config client
 * later. Initialize merges the custom keys and copies the start values, and InitializeRemote
 * registers these as the client's defaults, so it must run second. From there the steps chain
 * through callbacks: defaults set, Fetch, OnFetchComplete, activation, ReadRemoteValues. Listeners
 * hear of the end of a fetch through SetFetchDone, which can run more than once for one fetch. The
 * custom getters work on CustomConfigs and convert its text at each call.
 */
#include "services/remote_config/kx_remote_config.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <map>

#include <fmt/format.h>

#include "platform/engine/debug.h"
#include "platform/engine/number_text.h"
#include "platform/sdk/remote_config/remote_config_client.h"
#include "services/bootstrap/kx_mod.h"
#include "services/bootstrap/mod_settings.h"
#include "services/common/kx_const.h"

namespace {
sdk::RemoteConfigClient& Client() { return sdk::RemoteConfigClient::DefaultInstance(); }

const char* BoolText(bool b) { return b ? "True" : "False"; }
std::string FloatText(float f) { return fmt::format("{}", f); }

int ReadInt(const char* key) { return static_cast<int>(Client().GetValue(key).LongValue()); }
// Read as a whole number and then converted, so a setting that needs fractions is sent scaled,
// like the two that ReadAdsGroup divides by 1000.
float ReadFloat(const char* key) { return static_cast<float>(Client().GetValue(key).LongValue()); }
bool ReadBool(const char* key) { return Client().GetValue(key).BooleanValue(); }
std::string ReadText(const char* key) { return Client().GetValue(key).StringValue(); }

// The keys of the store's own settings, with the default registered for each (the ones
// taken from fields or KXConfig are filled in when the defaults are built).
const std::vector<const char*>& ZeroIntegerKeys() {
  // This list has two uses: InitializeRemote registers 0 for each key in it, and IsStoreKey
  // refuses them as custom keys. A key added here gets both, but still needs its own read in
  // ReadAdsGroup.
  static const std::vector<const char*> keys = {
      REMOTE_CONFIG_KEY::IntervalAppOpenFromStart,        REMOTE_CONFIG_KEY::IntervalBetweenAppOpen,
      REMOTE_CONFIG_KEY::IntervalBetweenAppOpenInterstitial, REMOTE_CONFIG_KEY::IntervalBetweenAppOpenRewarded,
      REMOTE_CONFIG_KEY::IntervalInterstitialFromStart,   REMOTE_CONFIG_KEY::IntervalBetweenInterstitial,
      REMOTE_CONFIG_KEY::IntervalBetweenInterstitialRewarded, REMOTE_CONFIG_KEY::IntervalBetweenInterstitialAppOpen,
      REMOTE_CONFIG_KEY::IntervalReloadNativeAd,          REMOTE_CONFIG_KEY::MaxRetryLoadAd,
      REMOTE_CONFIG_KEY::WaitAdditionRetryLoadAd,         REMOTE_CONFIG_KEY::WaitWaterfallLoadAd,
      REMOTE_CONFIG_KEY::DisableResetWaterfallWhenLoadSuccess, REMOTE_CONFIG_KEY::TimeShowLoadingAds,
      REMOTE_CONFIG_KEY::TimeWaitShowAppOpenWhenLoading};
  return keys;
}

bool IsStoreKey(const std::string& key) {
  // The keys whose defaults InitializeRemote writes one by one. A key added there must be added
  // here too, or a custom entry of the same name is no longer reported as a duplicate.
  static const std::vector<std::string> others = {
      REMOTE_CONFIG_KEY::VersionForceUpdate, REMOTE_CONFIG_KEY::FirstLevelShowRate,
      REMOTE_CONFIG_KEY::NumberLevelBetweenShowRate, REMOTE_CONFIG_KEY::EnableGDPR, REMOTE_CONFIG_KEY::EnableUMP,
      REMOTE_CONFIG_KEY::EnableTutorial, REMOTE_CONFIG_KEY::EnableShowLoadingAds,
      REMOTE_CONFIG_KEY::EnableShowAppOpenWhenLoading, REMOTE_CONFIG_KEY::EnableShowAppOpenFirstOpen,
      REMOTE_CONFIG_KEY::AdmobKey, REMOTE_CONFIG_KEY::ApplovinKey, REMOTE_CONFIG_KEY::IronSourceKey,
      REMOTE_CONFIG_KEY::AdOrderJson, REMOTE_CONFIG_KEY::EnableNetworkReachable,
      REMOTE_CONFIG_KEY::EnableInternetConnection, REMOTE_CONFIG_KEY::IntervalCheckInternetConnection};
  if (std::find(others.begin(), others.end(), key) != others.end()) return true;
  for (const char* k : ZeroIntegerKeys())
    if (key == k) return true;
  return false;
}

std::string Trim(const std::string& s) {
  // b and e bound the kept text, e exclusive. For "  true " they go from 0 and 7 to 2 and 6, which
  // keeps 4 characters; for blanks alone they meet and the result is empty.
  size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return s.substr(b, e - b);
}

template <class T>
std::optional<T> ParseInteger(const std::string& text) {
  return engine::ParseIntegerAs<T>(text);
}

std::optional<bool> ParseBool(const std::string& text) {
  std::string t = Trim(text);
  std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return std::tolower(c); });
  // Only these two words count, in any case and with blanks around them. Text such as "1" or "yes"
  // gives nullopt, which leaves the choice between an error and a fallback to the caller.
  if (t == "true") return true;
  if (t == "false") return false;
  return std::nullopt;
}
}  // namespace

// ---------------------------------------------------------------- custom defaults

bool KXRemoteConfig::SetRuntimeCustomConfig(const std::string& key, const std::string& value) {
  if (key.empty()) {
    DebugLog("[ERROR] Set Runtime Remote Config Key is Null Or Empty");
    return false;
  }
  // The first value set for a key stays; a repeated call is refused and does not update it.
  for (auto& c : RuntimeCustomConfigs) {
    if (c.key == key) {
      DebugLog("ERROR: Set Runtime Remote Config Duplicate Key " + key);
      return false;
    }
  }
  // Only kept here. Initialize merges the list into CustomConfigs, so an entry added after it has
  // no effect on the getters until Initialize runs again.
  RuntimeCustomConfigs.push_back({key, value});
  return true;
}

// ---------------------------------------------------------------- start-up

void KXRemoteConfig::Initialize() {
  KXMOD* mod = KXMOD::Instance();
  if (mod && mod->modSettings) {
    Initialize(*mod->modSettings);
  } else {
    Initialize(ModSettings{});
  }
}

void KXRemoteConfig::Initialize(const ModSettings& settings) {
  std::vector<CustomRemoteConfig> merged;
  auto has = [&merged](const std::string& key) {
    return std::any_of(merged.begin(), merged.end(), [&key](const CustomRemoteConfig& c) { return c.key == key; });
  };
  // Runtime entries go in first and therefore win. If the game set "a" to 1 and the mod settings
  // have "a" as 2, the second entry is reported and dropped, and "a" stays 1.
  for (auto& c : RuntimeCustomConfigs) {
    if (has(c.key)) DebugLog("ERROR: Runtime Remote Config Duplicate Key " + c.key);
    else merged.push_back(c);
  }
  for (auto& c : settings.CustomRemoteConfigs) {
    if (has(c.key)) DebugLog("ERROR: Editor Remote Config Duplicate Key " + c.key);
    else merged.push_back(c);
  }
  // Replaces the old list as a whole, so when Initialize runs again the custom values read from
  // remote are gone and the keys are back at their defaults.
  CustomConfigs = std::move(merged);
  // These values count until a fetch is activated, and InitializeRemote also hands them to the
  // client as defaults.
  VersionForceUpdate = settings.versionForceUpdate;
  FirstLevelShowRate = settings.firstLevelShowRate;
  NumberLevelBetweenShowRate = settings.numberLevelBetweenShowRate;
  EnableGDPR = settings.enableGDPR;
  EnableUMP = settings.enableUMP;
  EnableTutorial = settings.enableTutorial;
}

void KXRemoteConfig::InitializeRemote() {
  std::map<std::string, sdk::RemoteConfigClient::Default> defaults;
  for (auto& c : CustomConfigs) {
    // A custom key may not take over one of the store's own keys: the store's default wins.
    if (IsStoreKey(c.key) || c.key == REMOTE_CONFIG_KEY::LevelOrder) {
      DebugLog("ERROR: Custom Remote Config Duplicate Key " + c.key);
      // Only the default is withheld: the entry stays in CustomConfigs and is later read from the
      // client under the same key.
      continue;
    }
    DebugLog("Custom Remote Config " + c.key + " " + c.value);
    defaults[c.key] = c.value;
  }
  // Written after the custom keys, so a store default would overwrite a custom one of the same
  // name. Each default has the type its key is read as later: whole number, bool or text.
  defaults[REMOTE_CONFIG_KEY::VersionForceUpdate] = int64_t{VersionForceUpdate};
  defaults[REMOTE_CONFIG_KEY::FirstLevelShowRate] = int64_t{FirstLevelShowRate};
  defaults[REMOTE_CONFIG_KEY::NumberLevelBetweenShowRate] = int64_t{NumberLevelBetweenShowRate};
  defaults[REMOTE_CONFIG_KEY::EnableGDPR] = EnableGDPR;
  defaults[REMOTE_CONFIG_KEY::EnableUMP] = EnableUMP;
  defaults[REMOTE_CONFIG_KEY::EnableTutorial] = EnableTutorial;
  for (const char* key : ZeroIntegerKeys()) defaults[key] = int64_t{0};
  defaults[REMOTE_CONFIG_KEY::EnableShowLoadingAds] = false;
  defaults[REMOTE_CONFIG_KEY::EnableShowAppOpenWhenLoading] = false;
  defaults[REMOTE_CONFIG_KEY::EnableShowAppOpenFirstOpen] = false;
  // The empty default makes ReadAdsGroup keep the ad unit set it already has when the server sends
  // none.
  defaults[REMOTE_CONFIG_KEY::AdmobKey] = std::string();
  defaults[REMOTE_CONFIG_KEY::ApplovinKey] = std::string();
  defaults[REMOTE_CONFIG_KEY::IronSourceKey] = std::string();
  defaults[REMOTE_CONFIG_KEY::AdOrderJson] = std::string();
  // The current KXConfig values serve as defaults, so when the server has no value ReadAdsGroup
  // writes the same ones back.
  defaults[REMOTE_CONFIG_KEY::EnableNetworkReachable] = KXConfig::EnableNetworkReachable;
  defaults[REMOTE_CONFIG_KEY::EnableInternetConnection] = KXConfig::EnableInternetConnection;
  defaults[REMOTE_CONFIG_KEY::IntervalCheckInternetConnection] = int64_t{KXConfig::IntervalCheckInternetConnection};

  // The completion may come after this object is gone; the Ref lets the callback notice and stop.
  // The task status is not looked at, so the fetch starts whatever it is.
  engine::Ref<KXRemoteConfig> self(this);
  Client().SetDefaultsAsync(defaults, [self](sdk::TaskStatus) {
    if (!self) return;
    self->DebugLog("RemoteConfig configured and ready!");
    self->Fetch();
  });
}

// ---------------------------------------------------------------- fetch

void KXRemoteConfig::Fetch() {
  DebugLog("Fetching data...");
  sdk::ConfigSettings settings;
  settings.FetchTimeoutInMilliseconds = FetchTimeoutMilliseconds;
  settings.MinimumFetchIntervalInMilliseconds = MinimumFetchIntervalMilliseconds;
  Client().SetConfigSettingsAsync(settings);
  engine::Ref<KXRemoteConfig> self(this);
  Client().FetchAsync(std::chrono::milliseconds(0), [self](sdk::TaskStatus status) {
    if (self) self->OnFetchComplete(static_cast<int>(status));
  });
}

void KXRemoteConfig::OnFetchComplete(int taskStatus) {
  // Turns back the cast made in Fetch. The status only picks the log line; what happens next
  // depends on LastFetchStatus below.
  auto status = static_cast<sdk::TaskStatus>(taskStatus);
  if (status == sdk::TaskStatus::Canceled) DebugLog("Fetch canceled.");
  else if (status == sdk::TaskStatus::Faulted) DebugLog("Fetch encountered an error.");
  else DebugLog("Fetch completed successfully!");

  // The first signal goes out before the fetched values are activated here, so handlers see the
  // values in force so far. After a success a second one follows once the new values are read, so
  // handlers must cope with being called twice.
  SetFetchDone();

  const sdk::ConfigInfo& info = Client().Info();
  switch (info.LastFetchStatus) {
    case sdk::LastFetchStatus::Pending:
      DebugLog("Latest Fetch call still pending.");
      SetFetchDone();
      break;
    case sdk::LastFetchStatus::Failure:
      if (info.LastFetchFailureReason == sdk::FetchFailureReason::Throttled)
        DebugLog("Fetch throttled until " + sdk::FormatLocalTime(info.ThrottledEndTime));
      else if (info.LastFetchFailureReason == sdk::FetchFailureReason::Error)
        DebugLog("Fetch failed for unknown reason");
      SetFetchDone();
      break;
    case sdk::LastFetchStatus::Success: {
      engine::Ref<KXRemoteConfig> self(this);
      // Fetched values become readable only by activation, so reading has to wait for this
      // callback. The signal comes after the read so that handlers find the new values in the
      // fields.
      Client().ActivateAsync([self](sdk::TaskStatus, bool) {
        if (!self) return;
        self->ReadRemoteValues();
        self->SetFetchDone();
        self->DebugLog(fmt::format("Remote data loaded and ready (last fetch time {}).",
                                   sdk::FormatLocalTime(Client().Info().FetchTime)));
      });
      break;
    }
  }
}

void KXRemoteConfig::SetFetchDone() {
  // Set before the event, so a handler that checks the flag finds it true.
  IsFetchDone = true;
  KXMOD* mod = KXMOD::Instance();
  if (mod && mod->OnRemoteFetchDoneEvent.HasHandlers()) mod->OnRemoteFetchDoneEvent.Invoke();
}

// ---------------------------------------------------------------- reading the values

void KXRemoteConfig::ReadRemoteValues() {
  // Each group stops at a value that does not convert; the next group still runs.
  auto guarded = [](const char* group, auto&& read) {
    try {
      read();
    } catch (const std::exception& e) {
      engine::Debug::LogError(fmt::format("[KX RemoteConfig] {} remote config stopped: {}", group, e.what()));
    }
  };
  // A standard exception ends just its own group, and what the group had already assigned stays.
  // The custom keys are therefore read even when an ad unit text is broken.
  guarded("Common", [this] { ReadCommonGroup(); });
  guarded("Mobile Ads", [this] { ReadAdsGroup(); });
  guarded("Custom", [this] { ReadCustomGroup(); });
}

void KXRemoteConfig::ReadCommonGroup() {
  DebugLog("== Init Common Remote Config ==");
  VersionForceUpdate = ReadInt(REMOTE_CONFIG_KEY::VersionForceUpdate);
  DebugKeyValue(REMOTE_CONFIG_KEY::VersionForceUpdate, std::to_string(VersionForceUpdate));
  FirstLevelShowRate = ReadInt(REMOTE_CONFIG_KEY::FirstLevelShowRate);
  DebugKeyValue(REMOTE_CONFIG_KEY::FirstLevelShowRate, std::to_string(FirstLevelShowRate));
  NumberLevelBetweenShowRate = ReadInt(REMOTE_CONFIG_KEY::NumberLevelBetweenShowRate);
  DebugKeyValue(REMOTE_CONFIG_KEY::NumberLevelBetweenShowRate, std::to_string(NumberLevelBetweenShowRate));
  EnableGDPR = ReadBool(REMOTE_CONFIG_KEY::EnableGDPR);
  DebugKeyValue(REMOTE_CONFIG_KEY::EnableGDPR, BoolText(EnableGDPR));
  EnableUMP = ReadBool(REMOTE_CONFIG_KEY::EnableUMP);
  DebugKeyValue(REMOTE_CONFIG_KEY::EnableUMP, BoolText(EnableUMP));
  EnableTutorial = ReadBool(REMOTE_CONFIG_KEY::EnableTutorial);
  DebugKeyValue(REMOTE_CONFIG_KEY::EnableTutorial, BoolText(EnableTutorial));
}

void KXRemoteConfig::ReadAdsGroup() {
  DebugLog("== Init Mobile Ads Remote Config ==");
  // The numbers and flags are all read before the first one is logged, so a read that throws here
  // leaves no value lines; the common group logs each value as it goes.
  IntervalAppOpenFromStart = ReadFloat(REMOTE_CONFIG_KEY::IntervalAppOpenFromStart);
  IntervalBetweenAppOpen = ReadFloat(REMOTE_CONFIG_KEY::IntervalBetweenAppOpen);
  IntervalBetweenAppOpenInterstitial = ReadFloat(REMOTE_CONFIG_KEY::IntervalBetweenAppOpenInterstitial);
  IntervalBetweenAppOpenRewarded = ReadFloat(REMOTE_CONFIG_KEY::IntervalBetweenAppOpenRewarded);
  IntervalInterstitialFromStart = ReadFloat(REMOTE_CONFIG_KEY::IntervalInterstitialFromStart);
  IntervalBetweenInterstitial = ReadFloat(REMOTE_CONFIG_KEY::IntervalBetweenInterstitial);
  IntervalBetweenInterstitialRewarded = ReadFloat(REMOTE_CONFIG_KEY::IntervalBetweenInterstitialRewarded);
  IntervalBetweenInterstitialAppOpen = ReadFloat(REMOTE_CONFIG_KEY::IntervalBetweenInterstitialAppOpen);
  IntervalReloadNativeAd = ReadFloat(REMOTE_CONFIG_KEY::IntervalReloadNativeAd);
  MaxRetryLoadAd = ReadInt(REMOTE_CONFIG_KEY::MaxRetryLoadAd);
  WaitAdditionRetryLoadAd = ReadFloat(REMOTE_CONFIG_KEY::WaitAdditionRetryLoadAd);
  WaitWaterfallLoadAd = ReadFloat(REMOTE_CONFIG_KEY::WaitWaterfallLoadAd);
  DisableResetWaterfallWhenLoadSuccess = ReadInt(REMOTE_CONFIG_KEY::DisableResetWaterfallWhenLoadSuccess);
  EnableShowLoadingAds = ReadBool(REMOTE_CONFIG_KEY::EnableShowLoadingAds);
  // Sent in thousandths of the unit the field holds: 2500 becomes 2.5. The log below shows the
  // divided value.
  TimeShowLoadingAds = ReadFloat(REMOTE_CONFIG_KEY::TimeShowLoadingAds) / 1000.0f;
  EnableShowAppOpenWhenLoading = ReadBool(REMOTE_CONFIG_KEY::EnableShowAppOpenWhenLoading);
  EnableShowAppOpenFirstOpen = ReadBool(REMOTE_CONFIG_KEY::EnableShowAppOpenFirstOpen);
  TimeWaitShowAppOpenWhenLoading = ReadFloat(REMOTE_CONFIG_KEY::TimeWaitShowAppOpenWhenLoading) / 1000.0f;
  // This value and the next two go to statics of KXConfig, not to this object, and become the
  // defaults if InitializeRemote runs again.
  KXConfig::EnableNetworkReachable = ReadBool(REMOTE_CONFIG_KEY::EnableNetworkReachable);
  KXConfig::EnableInternetConnection = ReadBool(REMOTE_CONFIG_KEY::EnableInternetConnection);
  KXConfig::IntervalCheckInternetConnection = ReadInt(REMOTE_CONFIG_KEY::IntervalCheckInternetConnection);

  DebugKeyValue(REMOTE_CONFIG_KEY::IntervalAppOpenFromStart, FloatText(IntervalAppOpenFromStart));
  DebugKeyValue(REMOTE_CONFIG_KEY::IntervalBetweenAppOpen, FloatText(IntervalBetweenAppOpen));
  DebugKeyValue(REMOTE_CONFIG_KEY::IntervalBetweenAppOpenInterstitial, FloatText(IntervalBetweenAppOpenInterstitial));
  DebugKeyValue(REMOTE_CONFIG_KEY::IntervalBetweenAppOpenRewarded, FloatText(IntervalBetweenAppOpenRewarded));
  DebugKeyValue(REMOTE_CONFIG_KEY::IntervalInterstitialFromStart, FloatText(IntervalInterstitialFromStart));
  DebugKeyValue(REMOTE_CONFIG_KEY::IntervalBetweenInterstitial, FloatText(IntervalBetweenInterstitial));
  DebugKeyValue(REMOTE_CONFIG_KEY::IntervalBetweenInterstitialRewarded, FloatText(IntervalBetweenInterstitialRewarded));
  DebugKeyValue(REMOTE_CONFIG_KEY::IntervalBetweenInterstitialAppOpen, FloatText(IntervalBetweenInterstitialAppOpen));
  DebugKeyValue(REMOTE_CONFIG_KEY::IntervalReloadNativeAd, FloatText(IntervalReloadNativeAd));
  DebugKeyValue(REMOTE_CONFIG_KEY::MaxRetryLoadAd, std::to_string(MaxRetryLoadAd));
  DebugKeyValue(REMOTE_CONFIG_KEY::WaitAdditionRetryLoadAd, FloatText(WaitAdditionRetryLoadAd));
  DebugKeyValue(REMOTE_CONFIG_KEY::WaitWaterfallLoadAd, FloatText(WaitWaterfallLoadAd));
  DebugKeyValue(REMOTE_CONFIG_KEY::DisableResetWaterfallWhenLoadSuccess, std::to_string(DisableResetWaterfallWhenLoadSuccess));
  DebugKeyValue(REMOTE_CONFIG_KEY::EnableShowLoadingAds, BoolText(EnableShowLoadingAds));
  DebugKeyValue(REMOTE_CONFIG_KEY::TimeShowLoadingAds, FloatText(TimeShowLoadingAds));
  DebugKeyValue(REMOTE_CONFIG_KEY::EnableShowAppOpenWhenLoading, BoolText(EnableShowAppOpenWhenLoading));
  DebugKeyValue(REMOTE_CONFIG_KEY::EnableShowAppOpenFirstOpen, BoolText(EnableShowAppOpenFirstOpen));
  DebugKeyValue(REMOTE_CONFIG_KEY::TimeWaitShowAppOpenWhenLoading, FloatText(TimeWaitShowAppOpenWhenLoading));
  DebugKeyValue(REMOTE_CONFIG_KEY::EnableNetworkReachable, BoolText(KXConfig::EnableNetworkReachable));
  DebugKeyValue(REMOTE_CONFIG_KEY::EnableInternetConnection, BoolText(KXConfig::EnableInternetConnection));
  DebugKeyValue(REMOTE_CONFIG_KEY::IntervalCheckInternetConnection,
                std::to_string(KXConfig::IntervalCheckInternetConnection));

  // Each ad unit set is taken only when its own text is not empty.
  struct Unit { const char* key; AdKey* field; };
  // Each entry pairs a key with the field it fills, in a fixed order. If the first text does not
  // parse, the later two sets and AdOrderJson are not read in this pass.
  for (Unit u : {Unit{REMOTE_CONFIG_KEY::AdmobKey, &AdmobKey}, Unit{REMOTE_CONFIG_KEY::ApplovinKey, &ApplovinKey},
                 Unit{REMOTE_CONFIG_KEY::IronSourceKey, &IronSourceKey}}) {
    std::string text = ReadText(u.key);
    DebugKeyValue(u.key, text);
    // A new set replaces the old one whole, since FromJson starts from a blank AdKey: text with
    // only banner_id also clears interstitial_id. If parsing throws, the field keeps its old set.
    if (!text.empty()) *u.field = AdKey::FromJson(text);
  }
  AdOrderJson = ReadText(REMOTE_CONFIG_KEY::AdOrderJson);
}

void KXRemoteConfig::ReadCustomGroup() {
  DebugLog("== Init Custom Remote Config ==");
  for (auto& c : CustomConfigs) {
    // Overwrites the start value in place. Until this has run, the getters answer with the merged
    // defaults.
    c.value = ReadText(c.key.c_str());
    DebugKeyValue(c.key, c.value);
  }
}

// ---------------------------------------------------------------- getters

const CustomRemoteConfig* KXRemoteConfig::FindCustom(const std::string& key) const {
  // Keys are unique after the merge in Initialize, so the first match is the only one. The pointer
  // leads into CustomConfigs and must not be kept across an Initialize.
  for (auto& c : CustomConfigs)
    if (c.key == key) return &c;
  return nullptr;
}

int KXRemoteConfig::GetIntCustomConfig(const std::string& key) const {
  const auto* c = FindCustom(key);
  // An unknown key and a stored 0 give the same answer; TryGetIntCustomConfig tells them apart.
  // Text that is no int throws and is not turned into 0.
  if (!c) return 0;
  if (auto v = ParseInteger<int>(c->value)) return *v;
  throw KXRemoteConfigFormatError("Remote config " + key + " = \"" + c->value + "\" is not a 32-bit integer");
}

int64_t KXRemoteConfig::GetLongCustomConfig(const std::string& key) const {
  const auto* c = FindCustom(key);
  if (!c) return 0;
  // Takes values that the int getter rejects, such as 3000000000, which is above the 32-bit limit
  // of 2147483647.
  if (auto v = ParseInteger<int64_t>(c->value)) return *v;
  throw KXRemoteConfigFormatError("Remote config " + key + " = \"" + c->value + "\" is not a 64-bit integer");
}

std::optional<std::string> KXRemoteConfig::GetStringCustomConfig(const std::string& key) const {
  const auto* c = FindCustom(key);
  // nullopt means the key is unknown; a known key with empty text returns an empty string.
  if (!c) return std::nullopt;
  return c->value;
}

bool KXRemoteConfig::GetBoolCustomConfig(const std::string& key) const {
  const auto* c = FindCustom(key);
  if (!c) return false;
  if (auto v = ParseBool(c->value)) return *v;
  throw KXRemoteConfigFormatError("Remote config " + key + " = \"" + c->value + "\" is not True or False");
}

std::optional<int> KXRemoteConfig::TryGetIntCustomConfig(const std::string& key) const {
  const auto* c = FindCustom(key);
  // nullopt stands for an unknown key as well as for text that does not convert, so a caller that
  // must tell these apart needs the throwing getter or the string one.
  return c ? ParseInteger<int>(c->value) : std::nullopt;
}

std::optional<int64_t> KXRemoteConfig::TryGetLongCustomConfig(const std::string& key) const {
  const auto* c = FindCustom(key);
  return c ? ParseInteger<int64_t>(c->value) : std::nullopt;
}

std::optional<bool> KXRemoteConfig::TryGetBoolCustomConfig(const std::string& key) const {
  const auto* c = FindCustom(key);
  return c ? ParseBool(c->value) : std::nullopt;
}

// ---------------------------------------------------------------- debug output

void KXRemoteConfig::DebugLog(const std::string& message) const {
  // With EnableDebug off the messages marked ERROR are silent too; a stopped group is still
  // reported, because ReadRemoteValues logs it directly.
  if (EnableDebug) engine::Debug::Log("[<color=yellow>KX RemoteConfig</color>] <color=white>" + message + "</color>");
}

void KXRemoteConfig::DebugKeyValue(const std::string& key, const std::string& value) const {
  if (EnableDebug)
    engine::Debug::Log("[<color=orange>Remote Config</color>] <color=white>" + key + " : " + value + "</color>");
}
