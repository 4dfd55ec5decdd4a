// Reading one member of a settings or data asset: a missing member keeps the field's
// default, a member of the wrong type keeps it too and says so, naming the asset.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/debug.h"

namespace engine {

template <class Json, class T>
bool ReadMember(const Json& j, const char* name, T& field, const std::string& assetName) {
  auto it = j.find(name);
  if (it == j.end()) return false;
  try {
    field = it->template get<T>();
    return true;
  } catch (const nlohmann::json::exception&) {
    Debug::LogWarning(assetName + ": member " + name + " has the wrong type; kept its default");
    return false;
  }
}

}  // namespace engine
