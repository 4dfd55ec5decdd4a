// DateTime: a wall-clock date and time in 100-nanosecond ticks since 0001-01-01, with its
// kind (unspecified, local or universal). Stored in the round-trip text form
// "2026-12-26T21:30:20.1234567+01:00"; the never-set minimum is "0001-01-01T00:00:00".
#pragma once

#include <cstdint>
#include <optional>
#include <string>

enum class DateTimeKind { Unspecified, Utc, Local };

struct DateTime {
  static constexpr int64_t TicksPerSecond = 10'000'000;

  int64_t Ticks = 0;  // wall-clock ticks since 0001-01-01T00:00:00
  DateTimeKind Kind = DateTimeKind::Unspecified;

  static DateTime MinValue() { return {}; }
  static DateTime Now();     // local time
  static DateTime UtcNow();
  // Civil fields; false when they do not name a date between years 1 and 9999.
  static std::optional<DateTime> FromParts(int year, int month, int day, int hour, int minute, int second,
                                           int64_t fractionTicks = 0, DateTimeKind kind = DateTimeKind::Unspecified);

  // The round-trip text form: a local time carries the machine's offset at that instant,
  // a universal time "Z", an unspecified one nothing.
  std::string ToRoundTripString() const;
  // Reads the round-trip form; a text with an offset or "Z" gives the same instant as local
  // time, one without gives an unspecified time. Nothing when the text is not that form.
  static std::optional<DateTime> Parse(const std::string& text);

  DateTime ToLocalTime() const;
  DateTime ToUniversalTime() const;
  // Offset of local time from universal time at this instant, in seconds.
  int64_t LocalOffsetSeconds() const;

  bool operator==(const DateTime&) const = default;
  auto operator<=>(const DateTime& o) const { return Ticks <=> o.Ticks; }
};
