// Reading one member of a settings or data document, the one rule for every such document:
// a missing (or null) member keeps the field's default quietly; a member of the wrong type,
// or a number that does not fit the field (1e12 for an int, 2.5 for a count), keeps the
// default too and logs what was skipped, naming the document; the other members still load.
#pragma once

#include <cmath>
#include <limits>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "platform/engine/debug.h"
#include "platform/engine/number_text.h"

namespace engine {

namespace json_member_detail {
// The value of a JSON member as T, or false when it is not one.
template <class T, class Json>
bool Convert(const Json& value, T& out) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!value.is_boolean()) return false;
    out = value.template get<bool>();
    return true;
  } else if constexpr (std::is_enum_v<T>) {
    using U = std::underlying_type_t<T>;
    auto v = JsonIntegerAs<U>(value);
    if (!v) return false;
    out = static_cast<T>(*v);
    return true;
  } else if constexpr (std::is_integral_v<T>) {
    auto v = JsonIntegerAs<T>(value);
    if (!v) return false;
    out = *v;
    return true;
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!value.is_number()) return false;
    double d = value.template get<double>();
    if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max())) return false;
    out = static_cast<T>(d);
    return true;
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!value.is_string()) return false;
    out = value.template get<std::string>();
    return true;
  } else {
    // Lists and records: nlohmann's own conversion, which checks every element's type.
    try {
      out = value.template get<T>();
      return true;
    } catch (const nlohmann::json::exception&) {
      return false;
    }
  }
}
}  // namespace json_member_detail

// True when the member was read into field; field is left as it was otherwise.
template <class Json, class T>
bool ReadMember(const Json& j, const char* name, T& field, const std::string& documentName) {
  if (!j.is_object()) return false;
  auto it = j.find(name);
  if (it == j.end() || it->is_null()) return false;
  T value = field;
  if (!json_member_detail::Convert(*it, value)) {
    std::string shown = it->dump(-1, ' ', false, Json::error_handler_t::replace);
    if (shown.size() > 40) shown = shown.substr(0, 37) + "...";
    Debug::LogWarning(documentName + ": member " + name + " has the wrong type; kept its default (skipped " + shown +
                      ")");
    return false;
  }
  field = std::move(value);
  return true;
}

}  // namespace engine
