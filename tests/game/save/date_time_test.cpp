/*
 * Checks that DateTime turns text into a value and back without losing the instant or the kind of
 * time. The fixture pins the process time zone first, so the expected local texts hold on any
 * machine. Texts with an offset or Z come back in that local zone, while texts without one come
 * back unchanged.
 */
#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

#include "game/save/date_time.h"

namespace {

class DateTimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* old = std::getenv("TZ")) _old = old;
    // POSIX counts this offset westwards, so the minus sign means ahead of universal time; tzset
    // makes the C library take the new value in.
    setenv("TZ", "MBT-01:00", 1);  // one hour ahead of universal time
    tzset();
  }
  void TearDown() override {
    if (_old.empty()) unsetenv("TZ"); else setenv("TZ", _old.c_str(), 1);
    tzset();
  }
  std::string _old;
};

}  // namespace

TEST_F(DateTimeTest, RoundTripForm) {
  struct Case {
    const char* in;
    const char* out;
  };
  // An example that crosses a year: 23:59:59.9999999 at -00:30 is 00:29:59.9999999 universal time
  // on 1 January, so 01:29:59.9999999 at +01:00.
  for (Case c : {Case{"0001-01-01T00:00:00", "0001-01-01T00:00:00"},
                 Case{"2026-12-26T21:30:20.1234567+01:00", "2026-12-26T21:30:20.1234567+01:00"},
                 Case{"2026-12-26T21:30:20.1200000+01:00", "2026-12-26T21:30:20.12+01:00"},
                 Case{"2026-12-26T21:30:20.0000000+01:00", "2026-12-26T21:30:20+01:00"},
                 Case{"2026-12-26T23:30:20.5+03:00", "2026-12-26T21:30:20.5+01:00"},  // same instant, local
                 Case{"2026-12-26T20:30:20Z", "2026-12-26T21:30:20+01:00"},
                 Case{"2026-12-31T23:59:59.9999999-00:30", "2027-01-01T01:29:59.9999999+01:00"},
                 Case{"2026-03-01T10:00:00", "2026-03-01T10:00:00"}}) {
    SCOPED_TRACE(c.in);
    auto dt = DateTime::Parse(c.in);
    ASSERT_TRUE(dt);
    EXPECT_EQ(dt->ToRoundTripString(), c.out);
  }
}

TEST_F(DateTimeTest, RejectsOtherTexts) {
  for (const char* bad : {"", "yesterday", "2026-12-26", "2026-02-30T00:00:00", "2026-12-26T24:00:00",
                          "2026-12-26T21:30:20.", "2026-12-26T21:30:20.12345678", "2026-12-26T21:30:20+0100",
                          "2026-12-26T21:30:20 +01:00"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(DateTime::Parse(bad));
  }
}

TEST_F(DateTimeTest, NowIsLocalWithTheMachineOffset) {
  std::string text = DateTime::Now().ToRoundTripString();
  EXPECT_EQ(text.substr(text.size() - 6), "+01:00");
  auto back = DateTime::Parse(text);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->ToRoundTripString(), text);
}
