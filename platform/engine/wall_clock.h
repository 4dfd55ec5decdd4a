// WallClock: the one source of the machine's wall-clock time for the whole program. It
// runs with the system clock, or on from a start time the command line sets (--now), so a
// run can begin at any date and offline time is testable without waiting.
#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace engine {

class WallClock {
 public:
  using Clock = std::chrono::system_clock;

  // The current instant: the system clock's, or the set start plus the time run since.
  static Clock::time_point Now();
  // From now on the clock reads `start` and runs on from it.
  static void StartAt(Clock::time_point start);
  // Back to the system clock.
  static void Reset();
  static bool IsSet();

  // Reads a local wall time "YYYY-MM-DDTHH:MM:SS" as an instant in the machine's time
  // zone; nothing when the text is not of that form or names no such date.
  static std::optional<Clock::time_point> ParseLocal(const std::string& text);
  // The instant as ParseLocal reads it, to the whole second (the machine's time zone).
  static std::string FormatLocal(Clock::time_point instant);
};

}  // namespace engine
