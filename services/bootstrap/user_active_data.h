// UserActiveData: how often and on how many days the player started the game, stored as
// JSON under "KXPluginsUserActive". LastActiveDateTime is the local midnight of the last
// start day, written as "yyyy-mm-ddT00:00:00+hh:mm"; the minimum date means "never".
#pragma once

#include <chrono>
#include <optional>
#include <string>

struct UserActiveData {
  int UserActiveSession = 0;
  int UserActiveDay = 0;
  std::chrono::year_month_day LastActiveDateTime = MinDate();

  static constexpr std::chrono::year_month_day MinDate() {
    return std::chrono::year_month_day{std::chrono::year{1}, std::chrono::month{1}, std::chrono::day{1}};
  }
  bool HasLastActive() const { return LastActiveDateTime != MinDate(); }

  std::string ToJson() const;
  // Nothing when the text is not such a record.
  static std::optional<UserActiveData> FromJson(const std::string& text);
};

// Today's local date, and the local offset from UTC in minutes.
std::chrono::year_month_day LocalToday();
int LocalUtcOffsetMinutes();
