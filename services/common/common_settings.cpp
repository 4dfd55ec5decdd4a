/*
 * Reads the common settings asset into a new CommonSettings, each member under the same name as
 * its field. KXCommon::Initialize calls Load once and falls back to default settings when it
 * returns null.
 */
#include "services/common/common_settings.h"

#include <nlohmann/json.hpp>

#include "platform/engine/debug.h"
#include "platform/engine/json_member.h"
#include "platform/engine/resources.h"

namespace {
// Fixes the label handed to ReadMember, so it stays "CommonSettingsData" even when Load is given
// another path.
template <class T>
void Read(const nlohmann::json& j, const char* name, T& field) {
  engine::ReadMember(j, name, field, "CommonSettingsData");
}
}  // namespace

std::shared_ptr<CommonSettings> CommonSettings::Load(const std::string& path) {
  auto j = engine::Resources::LoadJson(path);
  // Null means the asset as a whole is unusable; an empty object still passes and yields settings
  // with their defaults.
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
