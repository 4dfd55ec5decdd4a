// The wall clock: the local times --now accepts (and the ones it refuses), and a set start
// that the clock runs on from.
#include <gtest/gtest.h>

#include <ctime>

#include "platform/engine/wall_clock.h"

namespace {
using engine::WallClock;

TEST(WallClockTest, ReadsALocalTimeInTheMachinesZone) {
  auto t = WallClock::ParseLocal("2026-06-15T10:20:30");
  ASSERT_TRUE(t.has_value());
  // Going back through the machine's own zone makes the check hold wherever it runs. The tm fields
  // count years from 1900 and months from 0, hence the additions.
  std::time_t c = WallClock::Clock::to_time_t(*t);
  std::tm tm{};
  localtime_r(&c, &tm);
  EXPECT_EQ(tm.tm_year + 1900, 2026);
  EXPECT_EQ(tm.tm_mon + 1, 6);
  EXPECT_EQ(tm.tm_mday, 15);
  EXPECT_EQ(tm.tm_hour, 10);
  EXPECT_EQ(tm.tm_min, 20);
  EXPECT_EQ(tm.tm_sec, 30);
  EXPECT_EQ(*WallClock::ParseLocal("2026-06-15T12:20:30") - *t, std::chrono::hours(2));
}

TEST(WallClockTest, RefusesTextsThatAreNoLocalTime) {
  // Dates that do not exist, such as 30 February or month 13, are refused rather than rolled over
  // to a later day as mktime would do. A zone suffix, a space in place of the T, a sign among the
  // digits, hour 24, second 60 and a year before 1970 are refused too.
  for (const char* bad : {"", "2026-06-15", "2026-06-15 10:20:30", "2026-06-15T10:20", "2026-06-15T10:20:30Z",
                          "2026-02-30T10:00:00", "2026-13-01T10:00:00", "2026-06-15T24:00:00",
                          "2026-06-15T10:60:00", "2026-06-15T10:00:60", "+026-06-15T10:00:00", "1969-12-31T23:00:00"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(WallClock::ParseLocal(bad).has_value());
  }
}

TEST(WallClockTest, ASetStartRunsOnAndResetGoesBackToTheSystem) {
  auto start = *WallClock::ParseLocal("2030-01-01T08:00:00");
  WallClock::StartAt(start);
  EXPECT_TRUE(WallClock::IsSet());
  auto now = WallClock::Now();
  // The clock starts at the given time and moves on, so only a range can be checked.
  EXPECT_GE(now, start);
  EXPECT_LT(now, start + std::chrono::minutes(1));
  EXPECT_GE(WallClock::Now(), now);
  // The set start is static state, so without the reset it would still hold for tests that run
  // later in the same process.
  WallClock::Reset();
  EXPECT_FALSE(WallClock::IsSet());
  EXPECT_LT(WallClock::Now(), start) << "back on the system clock (before 2030)";
}

}  // namespace
