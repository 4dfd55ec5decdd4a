#include "services/common/common_settings.h"

#include <nlohmann/json.hpp>

#include "platform/engine/debug.h"
#include "platform/engine/resources.h"

namespace {
template <class T>
void Read(const nlohmann::json& j, const char* name, T& field) {
  auto it = j.find(name);
  if (it == j.end()) return;
  try {
    field = it->get<T>();
  } catch (const nlohmann::json::exception&) {
    engine::Debug::LogWarning(std::string("CommonSettingsData: member ") + name + " has the wrong type; kept its default");
  }
}
}  // namespace

std::shared_ptr<CommonSettings> CommonSettings::Load(const std::string& path) {
  auto j = engine::Resources::LoadJson(path);
  if (!j || !j->is_object()) return nullptr;
  auto s = std::make_shared<CommonSettings>();
  Read(*j, "EnableProductBuild", s->EnableProductBuild);
  Read(*j, "DisableAllDebugMode", s->DisableAllDebugMode);
  Read(*j, "DisableAllDebugLog", s->DisableAllDebugLog);
  Read(*j, "DisableInGameDebug", s->DisableInGameDebug);
  Read(*j, "PolicyLink", s->PolicyLink);
  Read(*j, "PackageNameIOS", s->PackageNameIOS);
  Read(*j, "CustomNameBuild", s->CustomNameBuild);
  Read(*j, "CustomPathBuild", s->CustomPathBuild);
  Read(*j, "EnableCheckNetworkReachability", s->EnableCheckNetworkReachability);
  Read(*j, "EnableCheckInternetConnection", s->EnableCheckInternetConnection);
  Read(*j, "IntervalCheckConnection", s->IntervalCheckConnection);
  Read(*j, "DomainsCheckInternet", s->DomainsCheckInternet);
  return s;
}
