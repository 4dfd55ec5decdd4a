// The project's one integer-text parser and its checked double conversion: a table of
// texts and doubles with what each must give, bounds and refusals included.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/engine/number_text.h"

namespace {
using namespace engine;

constexpr int64_t kMin64 = std::numeric_limits<int64_t>::min();
constexpr int64_t kMax64 = std::numeric_limits<int64_t>::max();

// One text with what each width must give, nullopt meaning refused. "2147483648" is one past the
// 32-bit maximum, so it has a 64-bit value and no 32-bit one.
struct TextCase {
  const char* text;
  std::optional<int64_t> as64;
  std::optional<int32_t> as32;
};

TEST(NumberText, IntegerTexts) {
  // Blanks around the number, one sign and leading zeros are accepted. Blanks after the sign, a
  // second sign, other trailing characters, hex, exponents and decimal points are refused.
  const TextCase cases[] = {
      {"0", 0, 0},
      {"42", 42, 42},
      {" -7 ", -7, -7},
      {"+5", 5, 5},
      {"\t12\r\n", 12, 12},
      {"007", 7, 7},
      {"2147483647", 2147483647, 2147483647},
      {"-2147483648", -2147483648LL, INT32_MIN},
      {"2147483648", 2147483648LL, std::nullopt},
      {"3000000000", 3000000000LL, std::nullopt},
      {"9223372036854775807", kMax64, std::nullopt},
      {"-9223372036854775808", kMin64, std::nullopt},
      {"9223372036854775808", std::nullopt, std::nullopt},
      {"18446744073709551615", std::nullopt, std::nullopt},
      {"-18446744073709551615", std::nullopt, std::nullopt},
      {"99999999999999999999999", std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt},
      {"   ", std::nullopt, std::nullopt},
      {"+", std::nullopt, std::nullopt},
      {"-", std::nullopt, std::nullopt},
      {"+-5", std::nullopt, std::nullopt},
      {"-+5", std::nullopt, std::nullopt},
      {"--5", std::nullopt, std::nullopt},
      {"++5", std::nullopt, std::nullopt},
      {"- 5", std::nullopt, std::nullopt},
      {"5x", std::nullopt, std::nullopt},
      {"5 5", std::nullopt, std::nullopt},
      {"0x10", std::nullopt, std::nullopt},
      {"1e3", std::nullopt, std::nullopt},
      {"1.0", std::nullopt, std::nullopt},
      {"abc", std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    // The quotes in the message make empty and blank texts visible when a case fails.
    EXPECT_EQ(ParseIntegerAs<int64_t>(c.text), c.as64) << '"' << c.text << '"';
    EXPECT_EQ(ParseIntegerAs<int32_t>(c.text), c.as32) << '"' << c.text << '"';
  }
}

TEST(NumberText, IntegerTextsWithinGivenBounds) {
  // Both bounds are inclusive: 14 passes and 15 does not.
  EXPECT_EQ(ParseInteger("14", 0, 14), 14);
  EXPECT_EQ(ParseInteger("15", 0, 14), std::nullopt);
  EXPECT_EQ(ParseInteger("-1", 0, 14), std::nullopt);
  EXPECT_EQ(ParseIntegerAs<uint32_t>("4294967295"), 4294967295u);
  // One past the maximum is refused, not wrapped to 0, and "-1" does not become 4294967295.
  EXPECT_EQ(ParseIntegerAs<uint32_t>("4294967296"), std::nullopt);
  EXPECT_EQ(ParseIntegerAs<uint32_t>("-1"), std::nullopt);
}

// A double with its result under each way of treating a fraction: truncated drops it toward zero
// (-2.9 gives -2), whole refuses it.
struct DoubleCase {
  double value;
  std::optional<int32_t> truncated;
  std::optional<int32_t> whole;
};

TEST(NumberText, DoublesToIntegers) {
  const double inf = std::numeric_limits<double>::infinity();
  // The range is checked after the fraction is dropped, so 2147483647.5 still gives 2147483647
  // when truncating. Infinities and NaN are refused both ways.
  const DoubleCase cases[] = {
      {0.0, 0, 0},
      {10.0, 10, 10},
      {2.9, 2, std::nullopt},
      {-2.9, -2, std::nullopt},
      {2147483647.0, 2147483647, 2147483647},
      {2147483647.5, 2147483647, std::nullopt},
      {2147483648.0, std::nullopt, std::nullopt},
      {-2147483648.0, INT32_MIN, INT32_MIN},
      {-2147483649.0, std::nullopt, std::nullopt},
      {1e12, std::nullopt, std::nullopt},
      {1e300, std::nullopt, std::nullopt},
      {-1e300, std::nullopt, std::nullopt},
      {inf, std::nullopt, std::nullopt},
      {-inf, std::nullopt, std::nullopt},
      {std::nan(""), std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DoubleAs<int32_t>(c.value), c.truncated) << c.value;
    EXPECT_EQ(DoubleAs<int32_t>(c.value, Fraction::Refuse), c.whole) << c.value;
  }
  // The edges of 64 bits: 2^63 does not fit, -2^63 does.
  EXPECT_EQ(DoubleAs<int64_t>(9223372036854775808.0), std::nullopt);
  // The largest int64_t has no exact double and rounds up to 2^63, so a check against that rounded
  // limit would let 2^63 in. The minimum, -2^63, is exact.
  EXPECT_EQ(DoubleAs<int64_t>(-9223372036854775808.0), kMin64);
}

TEST(NumberText, JsonNumbersNeverWrap) {
  using Json = nlohmann::json;
  // This is 2^64 - 1, which the JSON library holds as unsigned; a plain cast to int64_t would give
  // -1.
  EXPECT_EQ(JsonIntegerAs<int64_t>(Json::parse("18446744073709551615")), std::nullopt);
  // 2^32 has 32 zero low bits, so cutting it to 32 bits would give 0 and hide the overflow.
  EXPECT_EQ(JsonIntegerAs<int32_t>(Json::parse("4294967296")), std::nullopt);
  EXPECT_EQ(JsonIntegerAs<int32_t>(Json::parse("-5")), -5);
  // Parsed as a floating-point number but whole, so accepted. Unlike DoubleAs, a fraction is
  // refused here unless Truncate is asked for.
  EXPECT_EQ(JsonIntegerAs<int32_t>(Json::parse("3.0")), 3);
  EXPECT_EQ(JsonIntegerAs<int32_t>(Json::parse("3.5")), std::nullopt);
  EXPECT_EQ(JsonIntegerAs<int32_t>(Json::parse("3.5"), Fraction::Truncate), 3);
  EXPECT_EQ(JsonIntegerAs<int32_t>(Json::parse("1e12")), std::nullopt);
  // Text and booleans are refused even where they could be read as a number.
  EXPECT_EQ(JsonIntegerAs<int32_t>(Json::parse("\"5\"")), std::nullopt);
  EXPECT_EQ(JsonIntegerAs<int32_t>(Json::parse("true")), std::nullopt);
  // The ordered JSON type is accepted as well as the plain one.
  EXPECT_EQ(JsonIntegerAs<uint32_t>(nlohmann::ordered_json::parse("4294967295")), 4294967295u);
}

}  // namespace
