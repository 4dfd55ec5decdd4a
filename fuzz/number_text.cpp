// engine::ParseInteger over any text and range: a value it gives lies inside the range and
// is what the text's digits say (checked against a plain re-reading of them).
#include <cstring>
#include <limits>

#include "fuzz/fuzz_support.h"
#include "platform/engine/number_text.h"

FUZZ_QUIET_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The first 16 bytes choose the range; the rest is the text.
  int64_t lo = std::numeric_limits<int64_t>::min(), hi = std::numeric_limits<int64_t>::max();
  if (size >= 16) {
    std::memcpy(&lo, data, 8);
    std::memcpy(&hi, data + 8, 8);
    data += 16;
    size -= 16;
  }
  std::string text = fuzz::Text(data, size);
  auto v = engine::ParseInteger(text, lo, hi);
  if (v) {
    FUZZ_CHECK(*v >= lo && *v <= hi);
    // Re-read: white space, one sign, digits, white space.
    size_t i = 0;
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    while (i < text.size() && space(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    __int128 value = 0;
    size_t digits = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
      value = value * 10 + (text[i++] - '0');
      if (value > (static_cast<__int128>(1) << 64)) value = static_cast<__int128>(1) << 64;
      ++digits;
    }
    while (i < text.size() && space(text[i])) ++i;
    FUZZ_CHECK(digits > 0 && i == text.size());
    FUZZ_CHECK((negative ? -value : value) == *v);
  }
  // Doubles: a value given lies in the range.
  if (size >= 8) {
    double d;
    std::memcpy(&d, data, 8);
    auto dv = engine::DoubleToInteger(d, lo, hi);
    if (dv) FUZZ_CHECK(*dv >= lo && *dv <= hi);
  }
  return 0;
}
