// ModSettings: the service start-up's settings asset ("ModSettingsData", JSON under
// assets/): which services run, the defaults of the store's rate-prompt and consent keys,
// the editor-defined custom remote keys, and where remote configuration comes from.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "services/remote_config/custom_remote_config.h"

struct ModSettings {
  bool debugMode = false;
  bool enableFirebase = false;
  bool enableRemoteConfig = false;
  bool enableAnalytics = false;
  bool enableFCM = false;
  bool enableAppsFlyer = false;
  bool enableAppsFlyerPaidEvent = false;
  bool enableAppsFlyerAllEvent = false;
  bool enableAdjust = false;
  bool enableAdjustEvent = false;
  bool enableAdjustPaidEvent = false;
  int versionForceUpdate = 0;
  int firstLevelShowRate = 0;
  int numberLevelBetweenShowRate = 0;
  bool enableGDPR = false;
  bool enableUMP = false;
  bool enableTutorial = false;
  std::vector<CustomRemoteConfig> CustomRemoteConfigs;
  // Where the remote document is fetched from; empty: "remote_config.json" in the data folder.
  std::string remoteConfigUrl;

  inline static const char* ResourcePath = "ModSettingsData";
  // Nothing when the asset is missing or not a JSON object.
  static std::shared_ptr<ModSettings> Load(const std::string& path = ResourcePath);
};
