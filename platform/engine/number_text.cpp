/*
 * Turns text and doubles into int64_t without wrapping. ParseInteger takes the sign itself, reads
 * the digits as an unsigned magnitude and applies the sign afterwards; DoubleToInteger truncates,
 * then checks the range before it casts. Both test the caller's min and max last.
 */
#include "platform/engine/number_text.h"

#include <charconv>
#include <cmath>

namespace engine {

namespace {
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

std::optional<int64_t> ParseInteger(std::string_view text, int64_t min, int64_t max) {
  size_t begin = 0, end = text.size();
  while (begin < end && IsSpace(text[begin])) ++begin;
  while (end > begin && IsSpace(text[end - 1])) --end;
  bool negative = false;
  if (begin < end && (text[begin] == '+' || text[begin] == '-')) {
    negative = text[begin] == '-';
    ++begin;
  }
  // After the one sign only digits may follow: from_chars would take a second '-'.
  if (begin == end || !IsDigit(text[begin])) return std::nullopt;
  // Unsigned, because the magnitude of the lowest int64_t, 9223372036854775808, does not fit in an
  // int64_t.
  uint64_t magnitude = 0;
  const char* first = text.data() + begin;
  const char* last = text.data() + end;
  auto [ptr, ec] = std::from_chars(first, last, magnitude);
  // Trailing characters leave ptr short of last; a magnitude too large for uint64_t sets ec.
  if (ec != std::errc() || ptr != last) return std::nullopt;
  constexpr uint64_t kMaxMagnitude = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
  int64_t value = 0;
  if (negative) {
    if (magnitude > kMaxMagnitude + 1) return std::nullopt;
    // Negating 2^63 as an int64_t would overflow, so that one magnitude maps straight to the
    // lowest value.
    value = magnitude == kMaxMagnitude + 1 ? std::numeric_limits<int64_t>::min() : -static_cast<int64_t>(magnitude);
  } else {
    if (magnitude > kMaxMagnitude) return std::nullopt;
    value = static_cast<int64_t>(magnitude);
  }
  if (value < min || value > max) return std::nullopt;
  return value;
}

std::optional<int64_t> DoubleToInteger(double value, int64_t min, int64_t max, Fraction fraction) {
  if (!std::isfinite(value)) return std::nullopt;
  double whole = std::trunc(value);
  if (fraction == Fraction::Refuse && whole != value) return std::nullopt;
  // Every int64_t lies in [-2^63, 2^63); both bounds are exact doubles.
  constexpr double kTwo63 = 9223372036854775808.0;
  // Has to come before the cast, which is undefined for a double outside the range.
  if (whole < -kTwo63 || whole >= kTwo63) return std::nullopt;
  int64_t v = static_cast<int64_t>(whole);
  if (v < min || v > max) return std::nullopt;
  return v;
}

}  // namespace engine
