/*
 * Starts the service layer once per engine run: it loads the saved activity record and the
 * settings, counts the session and day, builds the service components, then lets a coroutine wait
 * for the client's dependency check before the first events are logged. Each step feeds the next,
 * so the order in Initialize matters: settings before components, components before the coroutine
 * that uses them. The instance, the initialized flag and the check hook sit in an engine
 * subsystem, while the source of today's date is process-wide. Only Instance() creates the object;
 * the component accessors merely look it up and may return null.
 */
#include "services/bootstrap/kx_mod.h"

#include <fmt/format.h>

#include "platform/engine/debug.h"
#include "platform/engine/engine.h"
#include "platform/engine/prefs.h"
#include "platform/engine/time.h"
#include "services/bootstrap/service_links.h"
#include "services/common/kx_common.h"
#include "services/common/kx_const.h"
#include "services/remote_config/kx_remote_config.h"

namespace {
struct KXMODState {
  engine::Ref<KXMOD> instance;
  engine::Ref<engine::GameObject> owner;
  bool initialized = false;
  KXMOD::DependencyCheck dependencyCheck;
};
KXMODState& State() { return engine::Engine::Get().Subsystem<KXMODState>(); }

// A function-local static, so it outlives any one engine; a caller that replaced the source has to
// set an empty one to get the system's day back.
std::function<std::chrono::year_month_day()>& TodaySource() {
  static std::function<std::chrono::year_month_day()> source;
  return source;
}
std::chrono::year_month_day Today() { return TodaySource() ? TodaySource()() : LocalToday(); }
}  // namespace

// ---------------------------------------------------------------- access

KXMOD* KXMOD::Instance() {
  // Without a running engine there is nowhere to keep the object, so callers get null.
  if (!engine::Engine::Exists()) return nullptr;
  auto& s = State();
  if (!s.instance) {
    auto* go = engine::GameObject::Create("KXMOD");
    engine::DontDestroyOnLoad(go);
    s.owner = go;
    s.instance = go->AddComponent<KXMOD>();
  }
  return s.instance.Get();
}

bool KXMOD::initialized() { return engine::Engine::Exists() && State().initialized; }

namespace {
// Lookup without creation: asking for a component before start-up gives null instead of making the
// "KXMOD" object as a side effect.
KXMOD* Existing() { return engine::Engine::Exists() ? State().instance.Get() : nullptr; }
}  // namespace

KXRemoteConfig* KXMOD::RemoteConfig() { auto* m = Existing(); return m ? m->remoteConfig.Get() : nullptr; }
KXAnalytics* KXMOD::Analytics() { auto* m = Existing(); return m ? m->analytics.Get() : nullptr; }
KXAppsFlyer* KXMOD::AppsFlyer() { auto* m = Existing(); return m ? m->appsFlyer.Get() : nullptr; }
KXAdjust* KXMOD::Adjust() { auto* m = Existing(); return m ? m->adjust.Get() : nullptr; }

void KXMOD::SetTodaySource(std::function<std::chrono::year_month_day()> source) { TodaySource() = std::move(source); }
void KXMOD::SetDependencyCheck(DependencyCheck check) { State().dependencyCheck = std::move(check); }

void KXMOD::DebugLog(const std::string& message) const {
  if (enableDebug) engine::Debug::Log("[<color=yellow>KX MOD</color>] <color=white>" + message + "</color>");
}

// ---------------------------------------------------------------- start-up

void KXMOD::Initialize() {
  auto& s = State();
  if (s.initialized) return;
  KXCommon::Instance()->Initialize();
  // Set before the counting below, because SaveUserActiveData returns early while this flag is
  // false and the session just counted would not be stored.
  s.initialized = true;
  TimeStart = engine::Time::time();

  // Everything after this reads modSettings or the loaded record, and ImportData leaves
  // modSettings non-null even when the asset is missing.
  ImportData();
  enableFirebase = modSettings->enableFirebase;
  enableRemoteConfig = modSettings->enableRemoteConfig;
  enableAnalytics = modSettings->enableAnalytics;
  enableFCM = modSettings->enableFCM;
  // Has to be set before the components are created, since they copy it; the constant overrides
  // the asset's debugMode.
  enableDebug = !KXCONST::DisableAllDebugLog && modSettings->debugMode;

  CountUserActivity();
  ConfigureRemoteConfigSource();
  CreateServiceComponents();
  StartCoroutine(DependencySequence());
}

// Starts from a default record and replaces it only when the stored text parses, so a missing or
// damaged entry restarts the counts without stopping the start-up.
void KXMOD::ImportData() {
  userActiveData = UserActiveData{};
  if (engine::PlayerPrefs::HasKey(PLAYER_PREF_USER_ACTIVE)) {
    if (auto stored = UserActiveData::FromJson(engine::PlayerPrefs::GetString(PLAYER_PREF_USER_ACTIVE)))
      userActiveData = *stored;
    else
      engine::Debug::LogWarning("[KX MOD] The stored user activity record is not valid; counting starts again");
  }
  modSettings = ModSettings::Load();
  if (!modSettings) {
    // Without the asset every service is off; the game still starts on its defaults.
    engine::Debug::LogError("Not Found Mod Setting (ModSettingsData); services start switched off");
    modSettings = std::make_shared<ModSettings>();
  }
}

// Adds one session per start and at most one day, whatever the gap: a return on the same day adds
// a session only, a return three days later adds one session and one day. The first start sets
// both flags but leaves UserActiveDay at the record's initial value.
void KXMOD::CountUserActivity() {
  auto today = Today();
  userActiveData.UserActiveSession += 1;
  if (userActiveData.HasLastActive() && std::chrono::sys_days{today} > std::chrono::sys_days{userActiveData.LastActiveDateTime}) {
    userActiveData.UserActiveDay += 1;
    IsUserActiveDayChange = true;
  }
  // Checked before the date is written below; afterwards the record would have a last active day
  // and a first open could not be told apart.
  if (!userActiveData.HasLastActive()) {
    IsUserActiveDayChange = true;
    IsUserFirstOpen = true;
  }
  userActiveData.LastActiveDateTime = today;
  DebugLog(fmt::format("[User Active] Session {}, Day {}", userActiveData.UserActiveSession, userActiveData.UserActiveDay));
  // Kept at once as well, so a start still counts when the process is killed unannounced.
  SaveUserActiveData();
}

void KXMOD::ConfigureRemoteConfigSource() { ConfigureRemoteConfigClient(modSettings->remoteConfigUrl); }

void KXMOD::CreateServiceComponents() {
  CreateAnalyticsComponents(*this, *modSettings);
  // Added whatever the switch says; the switch is only passed on, so RemoteConfig() is non-null
  // once this has run.
  auto* rc = gameObject()->AddComponent<KXRemoteConfig>();
  rc->EnableRemoteConfig = modSettings->enableRemoteConfig;
  rc->EnableDebug = enableDebug;
  remoteConfig = rc;
  CreateAttributionComponents(*this, *modSettings);
}

// Waits frame by frame for the done flag, so the check may answer at once or many frames later.
// With the client disabled the flag is set here and the loop ends without waiting.
engine::Coroutine KXMOD::DependencySequence() {
  if (enableFirebase) {
    StartDependencyCheck();
  } else {
    IsCheckDependencyFirebaseDone = true;
    OnInitialized(false);
  }
  while (!IsCheckDependencyFirebaseDone) co_await engine::NextFrame();
  if (IsFirebaseInitialized) {
    if (enableFCM) SubscribeMessaging();
    if (enableAnalytics) LogLoadingStart();
  } else if (remoteConfig) {
    // InitializeRemote is called only after a successful check, so on this path the store is
    // marked done here for those waiting on remote values.
    remoteConfig->SetFetchDone();
  }
  // Runs on both outcomes and after "loading_start"; whether an event is really sent is left to
  // the analytics component.
  LogBaseSessionEvents();
}

void KXMOD::StartDependencyCheck() {
  // The answer can arrive after this object is gone, so the callback holds a Ref and tests it
  // instead of capturing the raw pointer.
  engine::Ref<KXMOD> self(this);
  auto done = [self](bool available, const std::string& status) {
    KXMOD* me = self.Get();
    if (!me) return;
    if (!available) {
      me->DebugLog("Could not resolve all Firebase dependencies: " + status);
      me->OnInitialized(false);
    } else {
      me->DebugLog("Firebase initialized success!");
      // Comes before InitializeRemote because it hands the store its settings through Initialize.
      me->OnInitialized(true);
      SetAnalyticsFirebaseInitialized(*me, me->IsFirebaseInitialized);
      if (me->remoteConfig) {
        me->remoteConfig->IsFirebaseInitialized = me->IsFirebaseInitialized;
        me->remoteConfig->InitializeRemote();
      }
    }
    // Kept last: it releases the coroutine, which may log at once and needs the analytics
    // component to know already that the client is ready.
    me->IsCheckDependencyFirebaseDone = true;
  };
  auto& check = State().dependencyCheck;
  if (check) check(done);
  else RunClientDependencyCheck(done);
}

// Runs for success and failure alike, so the store gets its settings either way. The member is set
// before the event, so listeners can read it, and they run before the store is initialized.
void KXMOD::OnInitialized(bool flag) {
  IsFirebaseInitialized = flag;
  OnFirebaseInitializedEvent.Invoke(flag);
  if (remoteConfig) remoteConfig->Initialize(*modSettings);
}

void KXMOD::SubscribeMessaging() {
  engine::Ref<KXMOD> self(this);
  SubscribePushMessaging(
      [self](const std::string& token) { if (self) self->OnTokenReceived(token); },
      [self](const std::string& from) { if (self) self->OnMessageReceived(from); });
}

void KXMOD::OnTokenReceived(const std::string&) { DebugLog("Received Registration Token: "); }
void KXMOD::OnMessageReceived(const std::string& from) { DebugLog("Received a new message from: " + from); }

void KXMOD::LogLoadingStart() { LogAnalyticsLoadingStart(*this); }

void KXMOD::LogBaseSessionEvents() { LogAnalyticsSessionEvents(*this); }

// ---------------------------------------------------------------- saving

void KXMOD::OnApplicationPause(bool paused) {
  // Resuming changes nothing in the record, so only entering pause saves.
  if (paused) SaveUserActiveData();
}

void KXMOD::OnApplicationQuit() { SaveUserActiveData(); }

void KXMOD::SaveUserActiveData() {
  // Before Initialize the record still holds defaults, and writing it would wipe the stored
  // counts.
  if (!initialized()) return;
  engine::PlayerPrefs::SetString(PLAYER_PREF_USER_ACTIVE, userActiveData.ToJson());
}
