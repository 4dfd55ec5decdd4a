/*
 * Supplies the current time from one process-wide, mutex-guarded record, and converts between
 * instants and local-time text. While the record is set, time is its start plus what has elapsed
 * on the steady clock; otherwise the system clock is read directly. The text conversions don't
 * touch the record, so they work alike in either state.
 */
#include "platform/engine/wall_clock.h"

#include <cstdio>
#include <ctime>
#include <mutex>

namespace engine {

namespace {
struct Source {
  std::mutex lock;
  bool set = false;
  WallClock::Clock::time_point start{};
  std::chrono::steady_clock::time_point startedAt{};
};

Source& TheSource() {
  static Source source;
  return source;
}

bool DaysInMonthOk(int year, int month, int day) {
  std::chrono::year_month_day ymd{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                  std::chrono::day(static_cast<unsigned>(day))};
  // 2024-02-29 passes and 2023-02-29 fails; mktime would quietly roll the latter over to March 1.
  return ymd.ok();
}
}  // namespace

WallClock::Clock::time_point WallClock::Now() {
  Source& s = TheSource();
  std::lock_guard<std::mutex> guard(s.lock);
  if (!s.set) return Clock::now();
  // Counting on the steady clock keeps a set time from jumping when the system clock is adjusted.
  return s.start + std::chrono::duration_cast<Clock::duration>(std::chrono::steady_clock::now() - s.startedAt);
}

void WallClock::StartAt(Clock::time_point start) {
  Source& s = TheSource();
  std::lock_guard<std::mutex> guard(s.lock);
  // One lock spans all three writes, so Now() can't pair a new start with an old startedAt.
  s.set = true;
  s.start = start;
  s.startedAt = std::chrono::steady_clock::now();
}

void WallClock::Reset() {
  Source& s = TheSource();
  std::lock_guard<std::mutex> guard(s.lock);
  s.set = false;
}

bool WallClock::IsSet() {
  Source& s = TheSource();
  std::lock_guard<std::mutex> guard(s.lock);
  return s.set;
}

std::optional<WallClock::Clock::time_point> WallClock::ParseLocal(const std::string& text) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, used = 0;
  if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':')
    return std::nullopt;
  // sscanf's %d also accepts signs and leading spaces, so "+1" would pass as a month without this
  // check.
  for (size_t i : {0, 1, 2, 3, 5, 6, 8, 9, 11, 12, 14, 15, 17, 18})
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
  // %n stores the characters read but isn't counted in the result, hence 6 rather than 7.
  if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &year, &month, &day, &hour, &minute, &second, &used) != 6 ||
      used != 19)
    return std::nullopt;
  if (year < 1970 || month < 1 || month > 12 || !DaysInMonthOk(year, month, day) || hour > 23 || minute > 59 ||
      second > 59)
    return std::nullopt;
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_sec = second;
  tm.tm_isdst = -1;  // the zone's rule for that date decides
  std::time_t t = std::mktime(&tm);
  if (t == static_cast<std::time_t>(-1)) return std::nullopt;
  return Clock::from_time_t(t);
}

std::string WallClock::FormatLocal(Clock::time_point instant) {
  std::time_t t = Clock::to_time_t(instant);
  std::tm tm{};
  localtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof(buf), "%Y-%m-%dT%H:%M:%S", &tm);
  return buf;
}

}  // namespace engine
