// OfflineProgress: pays gems for the time the game was closed. It lives on the shell scene,
// runs once per program start: a first start of the installation earns nothing; otherwise,
// a second of game time after start, the minutes since the last stored inactive moment are
// turned into gems (at least minOfflineTime minutes, at most eight hours paid) and offered.
#pragma once

#include <cstdint>
#include <optional>

#include "game/save/date_time.h"
#include "shell/base_controller.h"

// What one start computed; kept for the automation state.
struct OfflineEarning {
  double minutes = 0.0;       // elapsed, fractional
  int64_t paidMinutes = 0;    // whole minutes paid, capped
  int64_t gemPerMinute = 0;
  int64_t gems = 0;           // 0 when nothing is due
  bool shown = false;         // the popup was opened with it
  const char* reason = "";    // why nothing is paid, empty when paid
};

class OfflineProgress : public BaseController {
 public:
  static constexpr int64_t kMaxPaidMinutes = 480;
  static constexpr float kStartDelay = 1.0f;

  // The earning for a stored last-inactive time and now. A never-stored time earns
  // nothing (there is no moment to count from); so does a time in the future.
  static OfflineEarning Compute(const DateTime& lastOffline, const DateTime& now, int32_t minOfflineTime,
                                int64_t gemPerMinute, bool waiting);

  void CalculateOfflineProgress();

  // The result of this program's start, nothing before the calculation ran.
  static const std::optional<OfflineEarning>& Last();
  static void ForgetLast();

  void Start() override;
  void Update() override;

 private:
  bool _pending = false;
  double _dueAt = 0.0;
};
