/*
 * Converts a value's text to a number or boolean at each read and throws, quoting the original
 * text, when it does not convert; a static value returns zero or false before any parsing.
 */
#include "platform/sdk/remote_config/config_value.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "platform/engine/number_text.h"

namespace sdk {

namespace {
std::string Trimmed(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return s.substr(b, e - b);
}

[[noreturn]] void Fail(const std::string& text, const char* type) {
  throw RemoteConfigValueError("Remote config value \"" + text + "\" is not a valid " + type);
}
}  // namespace

int64_t ConfigValue::LongValue() const {
  if (_source == ValueSource::StaticValue) return 0;
  auto out = engine::ParseIntegerAs<int64_t>(_text);
  if (!out) Fail(_text, "64-bit integer");
  return *out;
}

bool ConfigValue::BooleanValue() const {
  if (_source == ValueSource::StaticValue) return false;
  std::string t = Trimmed(_text);
  // tolower is undefined for most negative values, hence the unsigned char.
  std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return std::tolower(c); });
  if (t == "true" || t == "1") return true;
  if (t == "false" || t == "0") return false;
  Fail(_text, "boolean");
}

double ConfigValue::DoubleValue() const {
  if (_source == ValueSource::StaticValue) return 0.0;
  std::string t = Trimmed(_text);
  if (t.empty()) Fail(_text, "number");
  char* end = nullptr;
  errno = 0;
  double v = std::strtod(t.c_str(), &end);
  // The whole text must be used and the result finite: " 1.5 " gives 1.5 after trimming, while
  // "12abc" stops early, "1e400" sets ERANGE and "inf" parses but is refused.
  if (end != t.c_str() + t.size() || errno == ERANGE || !std::isfinite(v)) Fail(_text, "number");
  return v;
}

}  // namespace sdk
