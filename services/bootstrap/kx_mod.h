// KXMOD: the start-up of the service layer. The main controller calls
// KXMOD::Instance()->Initialize() once; KXMOD then counts sessions and active days, creates
// the analytics, remote-configuration and attribution components on its own persistent
// "KXMOD" object, checks the analytics client asynchronously, and raises
// OnFirebaseInitializedEvent (client ready or not) and OnRemoteFetchDoneEvent (remote
// values available, or given up). Its state belongs to the running engine.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/coroutine.h"
#include "platform/engine/game_object.h"
#include "services/bootstrap/mod_settings.h"
#include "services/bootstrap/user_active_data.h"
#include "services/common/kx_event.h"

class KXRemoteConfig;
class KXAnalytics;
class KXAppsFlyer;
class KXAdjust;

// Names of the build switches of the service layer.
struct ConstantModSymbols {
  static constexpr const char* USE_FIREBASE = "USE_FIREBASE";
  static constexpr const char* USE_ANALYTICS = "USE_ANALYTICS";
  static constexpr const char* USE_REMOTE_CONFIG = "USE_REMOTE_CONFIG";
  static constexpr const char* USE_FCM = "USE_FCM";
  static constexpr const char* USE_APPSFLYER = "USE_APPSFLYER";
  static constexpr const char* USE_APPSFLYER_REVENUE = "USE_APPSFLYER_REVENUE";
  static constexpr const char* USE_ADJUST = "USE_ADJUST";
};

class KXMOD : public engine::Behaviour {
 public:
  bool IsFirebaseInitialized = false;
  bool IsCheckDependencyFirebaseDone = false;
  inline static const std::string PLAYER_PREF_USER_ACTIVE = "KXPluginsUserActive";
  bool enableDebug = false;
  bool enableFirebase = false;
  bool enableRemoteConfig = false;
  bool enableAnalytics = false;
  bool enableFCM = false;
  engine::Ref<KXAnalytics> analytics;
  engine::Ref<KXRemoteConfig> remoteConfig;
  engine::Ref<KXAppsFlyer> appsFlyer;
  engine::Ref<KXAdjust> adjust;
  UserActiveData userActiveData;
  std::shared_ptr<ModSettings> modSettings;
  bool IsUserActiveDayChange = false;
  bool IsUserFirstOpen = false;
  float TimeStart = 0.0f;  // game time at Initialize

  KXEvent<bool> OnFirebaseInitializedEvent;
  KXEvent<> OnRemoteFetchDoneEvent;

  // ---- access
  static KXMOD* Instance();  // creates the persistent "KXMOD" object on first access
  static bool initialized();
  // The components made by Initialize; nothing before it.
  static KXRemoteConfig* RemoteConfig();
  static KXAnalytics* Analytics();
  static KXAppsFlyer* AppsFlyer();
  static KXAdjust* Adjust();

  // Once per run; later calls do nothing.
  void Initialize();

  // Saves the user-activity record.
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void SaveUserActiveData();

  // Push-messaging handlers; the token itself is never written to the log.
  void OnTokenReceived(const std::string& token);
  void OnMessageReceived(const std::string& from);

  // ---- hooks for the desktop program and tests
  // The local calendar day used for day counting (process-wide; empty: the system's).
  static void SetTodaySource(std::function<std::chrono::year_month_day()> source);
  // The analytics client's dependency check: calls done(available, statusName) later on the
  // main thread. Empty: the analytics platform client's own check. Per engine.
  using DependencyCheck = std::function<void(std::function<void(bool available, const std::string& status)> done)>;
  static void SetDependencyCheck(DependencyCheck check);

  void DebugLog(const std::string& message) const;

 private:
  void ImportData();
  void CountUserActivity();
  void ConfigureRemoteConfigSource();
  void CreateServiceComponents();
  engine::Coroutine DependencySequence();
  void OnInitialized(bool flag);
  void StartDependencyCheck();
  void SubscribeMessaging();
  void LogLoadingStart();
  void LogBaseSessionEvents();
};
