// engine::ParseInteger over any text, for the full 64-bit range, 32 bits and a board's
// cells: a value it gives lies inside the range and is what the text's digits say (checked
// against a plain re-reading), and a text of the accepted form inside the range is taken.
#include <cstdlib>
#include <limits>
#include <optional>

#include "fuzz/fuzz_support.h"
#include "platform/engine/number_text.h"

FUZZ_QUIET_INIT

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// White space, at most one sign, digits, white space: the value (clamped far outside 64
// bits), or nothing when the text is not of that form.
std::optional<__int128> ReadPlainly(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && IsSpace(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  __int128 value = 0;
  size_t digits = 0;
  const __int128 cap = static_cast<__int128>(1) << 70;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
    value = value * 10 + (text[i++] - '0');
    if (value > cap) value = cap;
    ++digits;
  }
  while (i < text.size() && IsSpace(text[i])) ++i;
  if (digits == 0 || i != text.size()) return std::nullopt;
  return negative ? -value : value;
}

void Check(const std::string& text, int64_t lo, int64_t hi) {
  auto v = engine::ParseInteger(text, lo, hi);
  auto plain = ReadPlainly(text);
  bool inRange = plain && *plain >= lo && *plain <= hi;
  FUZZ_CHECK(v.has_value() == inRange);
  if (v) FUZZ_CHECK(*v == *plain);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text = fuzz::Text(data, size);
  Check(text, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
  Check(text, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
  Check(text, 0, 14);
  // The same text read as a double by the C library, then made an integer.
  char* end = nullptr;
  double d = std::strtod(text.c_str(), &end);
  auto dv = engine::DoubleToInteger(d, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
  if (dv) FUZZ_CHECK(*dv >= std::numeric_limits<int32_t>::min() && *dv <= std::numeric_limits<int32_t>::max());
  auto whole = engine::DoubleToInteger(d, 0, 14, engine::Fraction::Refuse);
  if (whole) FUZZ_CHECK(static_cast<double>(*whole) == d);
  return 0;
}
