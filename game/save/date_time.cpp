/*
 * Converts between tick counts, calendar fields, local and universal time, and the stored text.
 * Arithmetic runs on 64-bit ticks counted from year 1, shifted by UnixEpochTicks wherever the
 * system clock, calendar or time zone functions need a 1970 base. Offsets come from the machine's
 * time zone through OffsetAtUtc, which needs a universal instant, so local times pass through
 * LocalToUtc first. Parse and FromParts return nothing for bad input, while the conversions do no
 * range check of their own.
 */
#include "game/save/date_time.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "platform/engine/wall_clock.h"

namespace {

constexpr int64_t TicksPerDay = 86'400LL * DateTime::TicksPerSecond;
// 0001-01-01 to 1970-01-01.
constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000LL;
constexpr int64_t MaxTicks = 3'155'378'975'999'999'999LL;  // 9999-12-31T23:59:59.9999999

// Rounds down where plain division rounds toward zero: -7 by 2 gives -4, not -3. Times before 1970
// depend on this.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Offset of the machine's local time from universal time at a universal instant.
int64_t OffsetAtUtc(int64_t utcTicks) {
  // Half a second before 1970 must fall in second -1; plain division would put it in second 0.
  time_t t = static_cast<time_t>(FloorDiv(utcTicks - UnixEpochTicks, DateTime::TicksPerSecond));
  std::tm tm{};
  // An instant the system cannot convert counts as having no offset.
  if (!localtime_r(&t, &tm)) return 0;
  return tm.tm_gmtoff;
}

// A local wall time to universal time; the second pass settles the offset near a change.
int64_t LocalToUtc(int64_t localTicks) {
  // The first guess reads the wall time as if it were universal. At a steady +01:00, local 12:00
  // gives 3600 seconds, and the second lookup then uses the real instant, 11:00.
  int64_t off = OffsetAtUtc(localTicks);
  off = OffsetAtUtc(localTicks - off * DateTime::TicksPerSecond);
  return localTicks - off * DateTime::TicksPerSecond;
}

// Reads exactly n digits, without sign or spaces. On failure `out` may already hold zero or a
// partial number, so callers must drop it.
bool Digits(const std::string& s, size_t at, size_t n, int& out) {
  if (at + n > s.size()) return false;
  out = 0;
  for (size_t i = at; i < at + n; ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    out = out * 10 + (s[i] - '0');
  }
  return true;
}

}  // namespace

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                                            int64_t fractionTicks, DateTimeKind kind) {
  using namespace std::chrono;
  if (year < 1 || year > 9999 || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 ||
      second > 59 || fractionTicks < 0 || fractionTicks >= TicksPerSecond)
    return std::nullopt;
  year_month_day ymd{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                     std::chrono::day(static_cast<unsigned>(day))};
  // Checks month lengths and leap years, so 2023-02-29 gives nothing.
  if (!ymd.ok()) return std::nullopt;
  int64_t daysSinceUnix = sys_days(ymd).time_since_epoch().count();
  DateTime dt;
  dt.Ticks = UnixEpochTicks + daysSinceUnix * TicksPerDay +
             (static_cast<int64_t>(hour) * 3600 + minute * 60 + second) * TicksPerSecond + fractionTicks;
  dt.Kind = kind;
  return dt;
}

DateTime DateTime::UtcNow() {
  using namespace std::chrono;
  // One tick is 100 nanoseconds, hence the division by 100 below.
  int64_t ns = duration_cast<nanoseconds>(engine::WallClock::Now().time_since_epoch()).count();
  return DateTime{UnixEpochTicks + ns / 100, DateTimeKind::Utc};
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

int64_t DateTime::LocalOffsetSeconds() const {
  if (Kind == DateTimeKind::Utc) return OffsetAtUtc(Ticks);
  // A local or unspecified time is turned into an instant first, because the offset depends on the
  // instant.
  return OffsetAtUtc(LocalToUtc(Ticks));
}

DateTime DateTime::ToLocalTime() const {
  if (Kind == DateTimeKind::Local) return *this;
  // An unspecified time is taken as local already: the ticks stay and only the kind changes.
  // ToUniversalTime reads it the same way.
  if (Kind == DateTimeKind::Unspecified) return DateTime{Ticks, DateTimeKind::Local};
  return DateTime{Ticks + OffsetAtUtc(Ticks) * TicksPerSecond, DateTimeKind::Local};
}

DateTime DateTime::ToUniversalTime() const {
  if (Kind == DateTimeKind::Utc) return *this;
  return DateTime{LocalToUtc(Ticks), DateTimeKind::Utc};
}

std::string DateTime::ToRoundTripString() const {
  using namespace std::chrono;
  // Rounding down keeps the time of day non-negative: one second before 1970 is day -1 at
  // 23:59:59.
  int64_t days = FloorDiv(Ticks - UnixEpochTicks, TicksPerDay);
  int64_t inDay = Ticks - UnixEpochTicks - days * TicksPerDay;
  year_month_day ymd{sys_days(std::chrono::days(days))};
  int64_t secs = inDay / TicksPerSecond;
  int64_t frac = inDay % TicksPerSecond;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04d-%02u-%02uT%02d:%02d:%02d", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()), static_cast<int>(secs / 3600),
                static_cast<int>(secs / 60 % 60), static_cast<int>(secs % 60));
  std::string out = buf;
  // Seven digits with trailing zeros removed, so 5,000,000 ticks print as ".5". The trimming stops
  // in time because the fraction is not zero.
  if (frac != 0) {
    std::snprintf(buf, sizeof buf, ".%07lld", static_cast<long long>(frac));
    std::string f = buf;
    while (f.back() == '0') f.pop_back();
    out += f;
  }
  // The never-set minimum carries no offset whatever its kind.
  if (Ticks == 0) return out;
  if (Kind == DateTimeKind::Utc) return out + "Z";
  if (Kind == DateTimeKind::Local) {
    int64_t off = LocalOffsetSeconds() / 60;
    // The sign is split off first, so -90 minutes prints as "-01:30".
    char sign = off < 0 ? '-' : '+';
    if (off < 0) off = -off;
    std::snprintf(buf, sizeof buf, "%c%02d:%02d", sign, static_cast<int>(off / 60), static_cast<int>(off % 60));
    out += buf;
  }
  return out;
}

std::optional<DateTime> DateTime::Parse(const std::string& s) {
  int y, mo, d, h, mi, se;
  // Each field has a fixed place and the seconds end at index 19. The length test must come before
  // the separators are indexed.
  if (!Digits(s, 0, 4, y) || s.size() < 19 || s[4] != '-' || !Digits(s, 5, 2, mo) || s[7] != '-' ||
      !Digits(s, 8, 2, d) || s[10] != 'T' || !Digits(s, 11, 2, h) || s[13] != ':' || !Digits(s, 14, 2, mi) ||
      s[16] != ':' || !Digits(s, 17, 2, se))
    return std::nullopt;
  size_t at = 19;
  int64_t frac = 0;
  if (at < s.size() && s[at] == '.') {
    ++at;
    size_t n = 0;
    int64_t scale = TicksPerSecond;
    // Each digit is worth a tenth of the one before: ".25" adds 2,000,000 and 500,000 ticks. An
    // eighth digit is left over and makes the text fail at the offset check.
    while (at < s.size() && s[at] >= '0' && s[at] <= '9' && n < 7) {
      scale /= 10;
      frac += (s[at] - '0') * scale;
      ++at;
      ++n;
    }
    if (n == 0) return std::nullopt;
  }
  auto wall = FromParts(y, mo, d, h, mi, se, frac);
  if (!wall) return std::nullopt;
  // No offset follows, so the wall time keeps its unspecified kind.
  if (at == s.size()) return wall;
  int64_t offsetSeconds = 0;
  if (s[at] == 'Z' && at + 1 == s.size()) {
    offsetSeconds = 0;
  } else if ((s[at] == '+' || s[at] == '-') && at + 6 == s.size() && s[at + 3] == ':') {
    int oh, om;
    if (!Digits(s, at + 1, 2, oh) || !Digits(s, at + 4, 2, om) || oh > 14 || om > 59) return std::nullopt;
    offsetSeconds = (oh * 3600 + om * 60) * (s[at] == '-' ? -1 : 1);
  } else {
    return std::nullopt;
  }
  // The offset is taken away to reach universal time: 21:30 at +01:00 is 20:30.
  int64_t utc = wall->Ticks - offsetSeconds * TicksPerSecond;
  if (utc < 0 || utc > MaxTicks) return std::nullopt;
  DateTime local = DateTime{utc, DateTimeKind::Utc}.ToLocalTime();
  // Checked again because the machine's own offset can push an instant near either end out of
  // range.
  if (local.Ticks < 0 || local.Ticks > MaxTicks) return std::nullopt;
  return local;
}
