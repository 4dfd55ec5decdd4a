// DateTime::Parse over any text: no crash, and a text it accepts names a tick count inside
// the calendar (years 1 to 9999) whose round-trip form reads back as the same instant.
#include "fuzz/fuzz_support.h"
#include "game/save/date_time.h"

FUZZ_QUIET_INIT

namespace {
// 9999-12-31T23:59:59.9999999 in ticks.
constexpr int64_t MaxTicks = 3'155'378'975'999'999'999LL;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto parsed = DateTime::Parse(fuzz::Text(data, size));
  if (!parsed) return 0;
  FUZZ_CHECK(parsed->Ticks >= 0 && parsed->Ticks <= MaxTicks);
  auto again = DateTime::Parse(parsed->ToRoundTripString());
  FUZZ_CHECK(again.has_value());
  FUZZ_CHECK(again->ToUniversalTime().Ticks == parsed->ToUniversalTime().Ticks);
  return 0;
}
