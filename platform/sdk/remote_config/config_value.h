// One value of the remote-configuration client, held as text and converted on read.
// A read that cannot convert throws RemoteConfigValueError, as the outside library does;
// callers that read remote values guard their reads.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace sdk {

// Where a value came from: no default and nothing fetched, a registered default, or the
// activated remote document.
enum class ValueSource { StaticValue = 0, DefaultValue = 1, RemoteValue = 2 };

class RemoteConfigValueError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ConfigValue {
 public:
  ConfigValue() = default;
  ConfigValue(std::string text, ValueSource source) : _text(std::move(text)), _source(source) {}

  // Static values (unknown keys) read as 0, false, 0.0 and empty text.
  int64_t LongValue() const;
  bool BooleanValue() const;  // "true"/"false" in any letter case, or "1"/"0"
  double DoubleValue() const;
  const std::string& StringValue() const { return _text; }
  ValueSource Source() const { return _source; }

 private:
  std::string _text;
  ValueSource _source = ValueSource::StaticValue;
};

}  // namespace sdk
