/*
 * Turns the time since the stored offline moment into a gem offer, shortly after start. Start
 * either records a first-start result or arms a one-shot timer; Update fires it, and
 * CalculateOfflineProgress gathers the save, the clock and the gem rate. Compute takes all of
 * these as arguments, so its rules need no scene. The outcome is kept in a function-local static,
 * which outlives the component until ForgetLast clears it.
 */
#include "ui/rewards/offline_progress.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "game/config/game_config.h"
#include "game/data/gem_manager.h"
#include "game/save/data_manager.h"
#include "platform/engine/debug.h"
#include "platform/engine/time.h"
#include "services/bootstrap/kx_mod.h"
#include "shell/level_scene_manager.h"
#include "shell/main_controller.h"
#include "ui/popups/popup_controller.h"
#include "ui/rewards/popup_offline_earning.h"

namespace {
std::optional<OfflineEarning>& LastEarning() {
  static std::optional<OfflineEarning> last;
  return last;
}

// A missing controller or level manager counts as not waiting, so it does not block the offer.
bool Waiting() {
  ::MainController* main = BaseController::MainController();
  LevelSceneManager* levels = main ? main->LevelSceneManager.Get() : nullptr;
  return levels && levels->isFinished;
}
}  // namespace

const std::optional<OfflineEarning>& OfflineProgress::Last() { return LastEarning(); }
void OfflineProgress::ForgetLast() { LastEarning().reset(); }

// An offer needs both gems above 0 and an empty reason. At 5 gems per minute, 90.7 minutes pay 90
// * 5 = 450, while 600 minutes are cut to 480 and pay 2400.
OfflineEarning OfflineProgress::Compute(const DateTime& lastOffline, const DateTime& now, int32_t minOfflineTime,
                                        int64_t gemPerMinute, bool waiting) {
  OfflineEarning e;
  e.gemPerMinute = gemPerMinute;
  // Must come before the subtraction: counted from MinValue, the span would be enormous and would
  // be paid at the cap.
  if (lastOffline == DateTime::MinValue()) {
    e.reason = "no offline time recorded";
    return e;
  }
  // Both moments are taken to UTC first, so a change of time zone between sessions does not count
  // as time away.
  const int64_t ticks = now.ToUniversalTime().Ticks - lastOffline.ToUniversalTime().Ticks;
  e.minutes = static_cast<double>(ticks) / (60.0 * DateTime::TicksPerSecond);
  // The minimum is compared with fractional minutes, though only whole ones are paid. The second
  // test matters for a negative minimum, where a clock set back could otherwise pass.
  if (e.minutes < static_cast<double>(minOfflineTime) || e.minutes < 0.0) {
    e.reason = "below minOfflineTime";
    return e;
  }
  e.paidMinutes = std::min<int64_t>(static_cast<int64_t>(std::floor(e.minutes)), kMaxPaidMinutes);
  e.gems = gemPerMinute * e.paidMinutes;
  if (e.gems <= 0) {
    e.gems = 0;
    e.reason = "no gems per minute at this level";
  } else if (waiting) {
    // The computed gems stay in the result; it is the non-empty reason that keeps the popup
    // closed.
    e.reason = "waiting for new levels";
  }
  return e;
}

void OfflineProgress::Start() {
  BaseController::Start();
  // Returning here leaves _pending false, so Update does nothing and Last keeps whatever it held.
  if (!KXMOD::initialized()) {
    engine::Debug::LogWarning("Offline earnings: the service layer has not started; no user-active record");
    return;
  }
  const UserActiveData& active = KXMOD::Instance()->userActiveData;
  engine::Debug::Log(fmt::format("Day {} Session {}", active.UserActiveDay, active.UserActiveSession));
  if (active.UserActiveDay == 0 && active.UserActiveSession == 1) {
    engine::Debug::Log("First time playing, not calculate");
    OfflineEarning first;
    first.reason = "first start";
    LastEarning() = first;
    return;
  }
  _pending = true;
  _dueAt = engine::Time::timeAsDouble() + kStartDelay;
}

void OfflineProgress::Update() {
  if (!_pending || engine::Time::timeAsDouble() < _dueAt) return;
  // Cleared before the calculation, so it runs once per Start.
  _pending = false;
  CalculateOfflineProgress();
}

void OfflineProgress::CalculateOfflineProgress() {
  const DateTime last = DataManager::Instance().SaveGameData.LastOfflineDateTime;
  const DateTime now = DateTime::Now();
  engine::Debug::Log(fmt::format("LAST OFFLINE: {}", last.ToRoundTripString()));
  engine::Debug::Log(fmt::format("NOW: {}", now.ToRoundTripString()));
  const int64_t perMinute = GemManager::Instance().GetOfflineGem();
  OfflineEarning e = Compute(last, now, GameConfig::Instance().minOfflineTime, perMinute, Waiting());
  engine::Debug::Log(fmt::format("Offline for {} minutes: ", e.minutes));
  // Looks at the first character, because reason is a C string and comparing pointers would not
  // tell whether it is empty.
  if (e.gems > 0 && *e.reason == '\0') {
    PopupController* popups = PopupController::Current();
    if (popups && popups->PopupOfflineEarning) {
      popups->PopupOfflineEarning->Show(e.gems);
      e.shown = true;
    } else {
      engine::Debug::LogWarning("Offline earnings: no offline popup in this build");
    }
  }
  // Stored even when nothing was offered, so Last can tell why; it comes after the popup step so
  // that shown is included.
  LastEarning() = e;
}
