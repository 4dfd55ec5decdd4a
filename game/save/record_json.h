// Reading of stored records: each member present in the stored JSON overwrites the
// record's creation value; a member of the wrong kind keeps that value and is noted, so
// the caller can keep the original text before it is overwritten. Unknown members are
// ignored.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/save/date_time.h"

class RecordReader {
 public:
  using Json = nlohmann::ordered_json;
  explicit RecordReader(const Json& object) : _object(object) {}

  void Read(const char* name, int32_t& value);
  void Read(const char* name, int64_t& value);
  void Read(const char* name, bool& value);
  void Read(const char* name, DateTime& value);
  void Read(const char* name, std::vector<int32_t>& value);
  // A count the game adds one to (a level index, units bought, defeats): 0 to MaxCount, so
  // the next step always fits.
  void ReadCount(const char* name, int32_t& value);
  static constexpr int32_t MaxCount = INT32_MAX - 1;

  // The member, when present (null counts as present and wrong for every field).
  const Json* Member(const char* name) const;
  void Problem(std::string text) { _problems.push_back(std::move(text)); }
  const std::vector<std::string>& Problems() const { return _problems; }

  // An integral JSON number within the range of the target, else nothing.
  static bool ToInt64(const Json& v, int64_t& out);
  static bool ToInt32(const Json& v, int32_t& out);

 private:
  const Json& _object;
  std::vector<std::string> _problems;
};
