// The one way numbers from text, JSON or a double become integers here: a decimal text
// is white space, at most one sign and digits, nothing else; a double becomes an integer
// only when it is finite and fits. Anything else is refused (nullopt), never wrapped.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace engine {

// "42", " -7 ", "+5" read; "", "+-5", "--5", "5x", "0x10", "1e3" and values outside
// [min, max] are refused. Surrounding ASCII white space is allowed.
std::optional<int64_t> ParseInteger(std::string_view text, int64_t min, int64_t max);

template <class T>
std::optional<T> ParseIntegerAs(std::string_view text) {
  static_assert(std::numeric_limits<T>::is_integer && sizeof(T) <= sizeof(int64_t));
  constexpr int64_t max = std::numeric_limits<T>::max() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())
                              ? std::numeric_limits<int64_t>::max()
                              : static_cast<int64_t>(std::numeric_limits<T>::max());
  auto v = ParseInteger(text, static_cast<int64_t>(std::numeric_limits<T>::min()), max);
  if (!v) return std::nullopt;
  return static_cast<T>(*v);
}

// What becomes of a fraction when a double turns into an integer.
enum class Fraction {
  Truncate,  // 2.9 -> 2, -2.9 -> -2
  Refuse,    // 2.5 is refused; only whole values convert
};

// NaN, infinities and values outside [min, max] (after truncation) are refused.
std::optional<int64_t> DoubleToInteger(double value, int64_t min, int64_t max, Fraction fraction = Fraction::Truncate);

template <class T>
std::optional<T> DoubleAs(double value, Fraction fraction = Fraction::Truncate) {
  static_assert(std::numeric_limits<T>::is_integer && sizeof(T) <= sizeof(int64_t));
  constexpr int64_t max = std::numeric_limits<T>::max() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())
                              ? std::numeric_limits<int64_t>::max()
                              : static_cast<int64_t>(std::numeric_limits<T>::max());
  auto v = DoubleToInteger(value, static_cast<int64_t>(std::numeric_limits<T>::min()), max, fraction);
  if (!v) return std::nullopt;
  return static_cast<T>(*v);
}

// A JSON number (of either nlohmann kind) as an integer in [min, max]: integers are
// range-checked without wrapping (an unsigned 18446744073709551615 is not -1), doubles
// go through DoubleToInteger. Anything that is not a number is refused.
template <class Json>
std::optional<int64_t> JsonInteger(const Json& value, int64_t min, int64_t max, Fraction fraction = Fraction::Refuse) {
  if (value.is_number_unsigned()) {
    uint64_t u = value.template get<uint64_t>();
    if (u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return std::nullopt;
    int64_t v = static_cast<int64_t>(u);
    if (v < min || v > max) return std::nullopt;
    return v;
  }
  if (value.is_number_integer()) {
    int64_t v = value.template get<int64_t>();
    if (v < min || v > max) return std::nullopt;
    return v;
  }
  if (value.is_number_float()) return DoubleToInteger(value.template get<double>(), min, max, fraction);
  return std::nullopt;
}

template <class T, class Json>
std::optional<T> JsonIntegerAs(const Json& value, Fraction fraction = Fraction::Refuse) {
  static_assert(std::numeric_limits<T>::is_integer && sizeof(T) <= sizeof(int64_t));
  constexpr int64_t max = std::numeric_limits<T>::max() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())
                              ? std::numeric_limits<int64_t>::max()
                              : static_cast<int64_t>(std::numeric_limits<T>::max());
  auto v = JsonInteger(value, static_cast<int64_t>(std::numeric_limits<T>::min()), max, fraction);
  if (!v) return std::nullopt;
  return static_cast<T>(*v);
}

}  // namespace engine
