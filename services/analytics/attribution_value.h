// What the attribution adapters accept as a parameter value: nothing, text, whole
// numbers or reals; the adapter turns it into text for the service.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

using AttributionValue = std::variant<std::monostate, std::string, int32_t, int64_t, float, double>;
using AttributionParameters = std::vector<std::pair<std::string, AttributionValue>>;

// Text form: reals in their shortest exact form ("0.5", "12"), nothing as empty text.
std::string AttributionValueText(const AttributionValue& value);
