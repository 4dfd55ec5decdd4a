/*
 * Fills record fields from a JSON object one member at a time. Each reader looks the member up,
 * leaves the field alone when it is absent, and converts it strictly. A failed conversion adds a
 * line to the problem list and does not stop the reading, so one bad member does not cost the
 * others. Integers go through ToInt64, with ToInt32 narrowing its result.
 */
#include "game/save/record_json.h"

#include <cmath>

namespace {
// Limits a quoted value to 60 characters: 57 of the text and three dots.
std::string Shown(const nlohmann::ordered_json& v) {
  std::string s = v.dump();
  return s.size() > 60 ? s.substr(0, 57) + "..." : s;
}
}  // namespace

const RecordReader::Json* RecordReader::Member(const char* name) const {
  auto it = _object.find(name);
  return it == _object.end() ? nullptr : &*it;
}

bool RecordReader::ToInt64(const Json& v, int64_t& out) {
  if (v.is_number_integer()) {
    // A larger unsigned value would turn negative when read as signed.
    if (v.is_number_unsigned() && v.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX)) return false;
    out = v.get<int64_t>();
    return true;
  }
  if (v.is_number_float()) {
    double d = v.get<double>();
    // Accepts 5.0 but not 5.5. The bounds lie just inside the 64-bit range, so the cast cannot
    // overflow; NaN fails the first test and infinity the bounds.
    if (std::floor(d) != d || d < -9.2e18 || d > 9.2e18) return false;
    out = static_cast<int64_t>(d);
    return true;
  }
  return false;
}

bool RecordReader::ToInt32(const Json& v, int32_t& out) {
  int64_t wide = 0;
  // `out` is written only on success, which lets Read pass the field itself and still keep its old
  // value.
  if (!ToInt64(v, wide) || wide < INT32_MIN || wide > INT32_MAX) return false;
  out = static_cast<int32_t>(wide);
  return true;
}

void RecordReader::Read(const char* name, int32_t& value) {
  const Json* m = Member(name);
  if (!m) return;
  if (!ToInt32(*m, value)) Problem(std::string(name) + " is not a 32-bit integer: " + Shown(*m));
}

void RecordReader::ReadCount(const char* name, int32_t& value) {
  const Json* m = Member(name);
  if (!m) return;
  // Read into a local first, since a valid integer such as -1 can still be refused as a count.
  int32_t v = 0;
  if (!ToInt32(*m, v) || v < 0 || v > MaxCount)
    Problem(std::string(name) + " is not a count from 0 to " + std::to_string(MaxCount) + ": " + Shown(*m));
  else
    value = v;
}

void RecordReader::Read(const char* name, int64_t& value) {
  const Json* m = Member(name);
  if (!m) return;
  if (!ToInt64(*m, value)) Problem(std::string(name) + " is not a 64-bit integer: " + Shown(*m));
}

void RecordReader::Read(const char* name, bool& value) {
  const Json* m = Member(name);
  if (!m) return;
  if (m->is_boolean())
    value = m->get<bool>();
  else
    Problem(std::string(name) + " is not a boolean: " + Shown(*m));
}

void RecordReader::Read(const char* name, DateTime& value) {
  const Json* m = Member(name);
  if (!m) return;
  if (m->is_string()) {
    if (auto dt = DateTime::Parse(m->get<std::string>())) {
      value = *dt;
      return;
    }
  }
  Problem(std::string(name) + " is not a date-time: " + Shown(*m));
}

void RecordReader::Read(const char* name, std::vector<int32_t>& value) {
  const Json* m = Member(name);
  if (!m) return;
  if (!m->is_array()) {
    Problem(std::string(name) + " is not a list of integers: " + Shown(*m));
    return;
  }
  // Gathered aside so the field changes as a whole or not at all: [1, "x"] leaves the old list in
  // place.
  std::vector<int32_t> list;
  for (auto& item : *m) {
    int32_t v = 0;
    if (!ToInt32(item, v)) {
      Problem(std::string(name) + " is not a list of integers: " + Shown(*m));
      return;
    }
    list.push_back(v);
  }
  value = std::move(list);
}
