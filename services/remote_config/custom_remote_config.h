// CustomRemoteConfig: one custom remote key with its value, always held as text (the
// store's getters convert). Used by the store and by the "ModSettingsData" asset.
#pragma once

#include <string>

struct CustomRemoteConfig {
  std::string key;
  std::string value;
};
