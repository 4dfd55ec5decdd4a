// One typed parameter of an analytics event: text, 64-bit whole number or real number.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>

namespace sdk {

using ParameterValue = std::variant<std::string, int64_t, double>;

// Each constructor fixes which alternative Value holds, and ParamsJson later writes the JSON type
// from that alternative.
struct Parameter {
  std::string Name;
  ParameterValue Value;

  Parameter(std::string name, std::string value) : Name(std::move(name)), Value(std::move(value)) {}
  // The value must point to a null-terminated string, as std::string is built from it.
  Parameter(std::string name, const char* value) : Name(std::move(name)), Value(std::string(value)) {}
  Parameter(std::string name, int64_t value) : Name(std::move(name)), Value(value) {}
  // Without this overload a plain int would convert equally well to int64_t or double, and the
  // call would be ambiguous.
  Parameter(std::string name, int value) : Name(std::move(name)), Value(int64_t{value}) {}
  Parameter(std::string name, long long value) : Name(std::move(name)), Value(static_cast<int64_t>(value)) {}
  Parameter(std::string name, double value) : Name(std::move(name)), Value(value) {}
};

}  // namespace sdk
