/*
 * Turns an attribution parameter value into text by visiting its variant.
 */
#include "services/analytics/attribution_value.h"

#include <fmt/format.h>

std::string AttributionValueText(const AttributionValue& value) {
  struct Visitor {
    std::string operator()(std::monostate) const { return ""; }
    std::string operator()(const std::string& s) const { return s; }
    std::string operator()(int32_t v) const { return std::to_string(v); }
    std::string operator()(int64_t v) const { return std::to_string(v); }
    // Formatting the float without widening it keeps the text short: 0.1f gives "0.1", as a double
    // it would give "0.10000000149011612".
    std::string operator()(float v) const { return fmt::format("{}", v); }
    std::string operator()(double v) const { return fmt::format("{}", v); }
  };
  return std::visit(Visitor{}, value);
}
