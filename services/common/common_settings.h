// CommonSettings: the service layer's common settings asset ("CommonSettingsData", JSON
// under assets/). Members missing from the file keep the values below.
#pragma once

#include <memory>
#include <string>
#include <vector>

struct CommonSettings {
  bool EnableProductBuild = false;
  bool DisableAllDebugMode = false;
  bool DisableAllDebugLog = false;
  bool DisableInGameDebug = false;
  std::string PolicyLink;
  std::string PackageNameIOS;
  std::string CustomNameBuild;
  std::string CustomPathBuild;
  bool EnableCheckNetworkReachability = true;
  bool EnableCheckInternetConnection = true;
  int IntervalCheckConnection = 30;
  // Probe URLs replacing KXConfig::DomainsCheckInternet when not empty (a dev server's page).
  std::vector<std::string> DomainsCheckInternet;

  inline static const char* ResourcePath = "CommonSettingsData";
  // Nothing when the asset is missing or not a JSON object (the reason is logged).
  static std::shared_ptr<CommonSettings> Load(const std::string& path = ResourcePath);
};
