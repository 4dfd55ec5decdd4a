/*
 * Turns the JSON settings asset into a ModSettings: the fixed fields are read by name onto a
 * default-built object, then the custom remote keys are gathered from an array.
 */
#include "services/bootstrap/mod_settings.h"

#include <nlohmann/json.hpp>

#include "platform/engine/debug.h"
#include "platform/engine/json_member.h"
#include "platform/engine/resources.h"

namespace {
template <class T>
void Read(const nlohmann::json& j, const char* name, T& field) {
  engine::ReadMember(j, name, field, "ModSettingsData");
}
}  // namespace

std::shared_ptr<ModSettings> ModSettings::Load(const std::string& path) {
  auto j = engine::Resources::LoadJson(path);
  // Null tells the caller that there is no usable asset, which KXMOD answers by substituting a
  // default ModSettings.
  if (!j || !j->is_object()) return nullptr;
  auto s = std::make_shared<ModSettings>();
  Read(*j, "debugMode", s->debugMode);
  Read(*j, "enableFirebase", s->enableFirebase);
  Read(*j, "enableRemoteConfig", s->enableRemoteConfig);
  Read(*j, "enableAnalytics", s->enableAnalytics);
  Read(*j, "enableFCM", s->enableFCM);
  Read(*j, "enableAppsFlyer", s->enableAppsFlyer);
  Read(*j, "enableAppsFlyerPaidEvent", s->enableAppsFlyerPaidEvent);
  Read(*j, "enableAppsFlyerAllEvent", s->enableAppsFlyerAllEvent);
  Read(*j, "enableAdjust", s->enableAdjust);
  Read(*j, "enableAdjustEvent", s->enableAdjustEvent);
  Read(*j, "enableAdjustPaidEvent", s->enableAdjustPaidEvent);
  Read(*j, "versionForceUpdate", s->versionForceUpdate);
  Read(*j, "firstLevelShowRate", s->firstLevelShowRate);
  Read(*j, "numberLevelBetweenShowRate", s->numberLevelBetweenShowRate);
  Read(*j, "enableGDPR", s->enableGDPR);
  Read(*j, "enableUMP", s->enableUMP);
  Read(*j, "enableTutorial", s->enableTutorial);
  Read(*j, "remoteConfigUrl", s->remoteConfigUrl);
  // A missing list, or one that is not an array, leaves CustomRemoteConfigs empty; a bad entry is
  // skipped without losing the others. Duplicate keys are kept, in file order.
  if (auto it = j->find("CustomRemoteConfigs"); it != j->end() && it->is_array()) {
    for (auto& entry : *it) {
      if (!entry.is_object() || !entry.contains("key")) {
        engine::Debug::LogWarning("ModSettingsData: skipped a custom remote config without a key");
        continue;
      }
      CustomRemoteConfig c;
      auto& k = entry["key"];
      // Strings are taken as they are, because dump() would put quotes around them; other types
      // become their JSON text, so the number 5 is stored as "5" and true as "true". An entry
      // without a value keeps the default one.
      c.key = k.is_string() ? k.get<std::string>() : k.dump();
      if (auto v = entry.find("value"); v != entry.end()) c.value = v->is_string() ? v->get<std::string>() : v->dump();
      s->CustomRemoteConfigs.push_back(std::move(c));
    }
  }
  return s;
}
