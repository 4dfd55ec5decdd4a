/*
 * Converts the activity record to JSON text and back, and reads the local date and UTC offset from
 * the system clock. ToJson and FromJson use the same member names, but only the calendar date of
 * LastActiveDateTime survives the round trip: the time and offset are written for the format's
 * sake and skipped on reading. FromJson either returns a whole record or nothing, so a caller
 * never sees one that is half filled.
 */
#include "services/bootstrap/user_active_data.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/engine/json_text.h"
#include "platform/engine/number_text.h"

std::chrono::year_month_day LocalToday() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  // tm counts years from 1900 and months from 0, so 124 and 0 become January 2024.
  return std::chrono::year_month_day{std::chrono::year{tm.tm_year + 1900},
                                     std::chrono::month{static_cast<unsigned>(tm.tm_mon + 1)},
                                     std::chrono::day{static_cast<unsigned>(tm.tm_mday)}};
}

int LocalUtcOffsetMinutes() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  return static_cast<int>(tm.tm_gmtoff / 60);
}

std::string UserActiveData::ToJson() const {
  const auto& d = LastActiveDateTime;
  std::string when = fmt::format("{:04}-{:02}-{:02}T00:00:00", static_cast<int>(d.year()),
                                 static_cast<unsigned>(d.month()), static_cast<unsigned>(d.day()));
  // The offset is the one in force now, not on the stored day. A record without a last start gets
  // none and reads "0001-01-01T00:00:00".
  if (HasLastActive()) {
    int off = LocalUtcOffsetMinutes();
    // The sign is written apart from the digits, because division and remainder of a negative
    // offset would each carry a minus: -210 gives "-03:30".
    when += fmt::format("{}{:02}:{:02}", off < 0 ? '-' : '+', std::abs(off) / 60, std::abs(off) % 60);
  }
  nlohmann::ordered_json j;
  j["UserActiveSession"] = UserActiveSession;
  j["UserActiveDay"] = UserActiveDay;
  j["LastActiveDateTime"] = when;
  return j.dump();
}

std::optional<UserActiveData> UserActiveData::FromJson(const std::string& text) {
  auto j = engine::ParseJson<nlohmann::json>(text);
  if (j.is_discarded() || !j.is_object()) return std::nullopt;
  UserActiveData d;
  try {
    // A count that is no int (1e12, 2.5, text) makes the record unreadable, never a wrapped value.
    for (auto [name, field] : {std::pair{"UserActiveSession", &d.UserActiveSession}, {"UserActiveDay", &d.UserActiveDay}}) {
      // An absent count keeps its 0 and does not spoil the record.
      if (!j.contains(name)) continue;
      auto v = engine::JsonIntegerAs<int>(j[name]);
      if (!v) return std::nullopt;
      *field = *v;
    }
    if (j.contains("LastActiveDateTime")) {
      std::string when = j["LastActiveDateTime"].get<std::string>();
      int y = 0;
      unsigned m = 0, day = 0;
      // Scanning ends after the day, so the stored date is taken as written and not shifted to the
      // current time zone.
      if (std::sscanf(when.c_str(), "%4d-%2u-%2u", &y, &m, &day) != 3) return std::nullopt;
      std::chrono::year_month_day ymd{std::chrono::year{y}, std::chrono::month{m}, std::chrono::day{day}};
      // Rejects numbers that scan well but name no real day, such as 2023-02-30.
      if (!ymd.ok()) return std::nullopt;
      d.LastActiveDateTime = ymd;
    }
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
  return d;
}
