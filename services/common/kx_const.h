// Process-wide flags of the service layer: KXCONST (build and debug switches, written once
// by KXCommon::Initialize) and KXConfig (connectivity-check settings, later overridden by
// remote configuration). Both go back to their initial values when a new engine's service
// state is first touched (tests recreate the engine).
#pragma once

#include <string>
#include <vector>

struct KXCONST {
  inline static bool EnableProductBuild = false;
  inline static bool DisableAllDebugMode = false;
  inline static bool DisableAllDebugLog = false;
  inline static bool DisableInGameDebug = false;
  inline static std::string PolicyLink;
  inline static std::string PackageNameIOS;

  // Debug tools of the game show only when neither switch is on.
  static bool ShowInGameDebug() { return !DisableAllDebugMode && !DisableInGameDebug; }
  static void Reset();
};

struct KXConfig {
  inline static const float MinIntervalCheckInternetConnection = 5.0f;
  inline static std::vector<std::string> DomainsCheckInternet{"https://127.0.0.1/"};
  inline static bool EnableNetworkReachable = false;
  inline static bool EnableInternetConnection = false;
  inline static int IntervalCheckInternetConnection = 0;

  static void Reset();
};

enum class ConnectionResult { Working = 0, NetworkCardDisabled = 1, CannotReachInternet = 2 };
const char* ToString(ConnectionResult result);
