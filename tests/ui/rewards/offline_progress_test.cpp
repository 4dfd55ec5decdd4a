// Offline earnings: the minutes rule (minOfflineTime, the eight-hour cap, no stored time,
// a clock set back, the waiting state), the first start of an installation, and a second
// start two hours after the last one paying through the popup's collect and collect-more.
#include <gtest/gtest.h>

#include <chrono>

#include "game/config/game_config.h"
#include "game/data/gem_manager.h"
#include "game/save/data_manager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/wall_clock.h"
#include "platform/gui/canvas_group.h"
#include "platform/gui/event_system.h"
#include "platform/gui/graphic.h"
#include "platform/gui/selectable.h"
#include "shell/main_controller.h"
#include "tests/support/shell_fixture.h"
#include "ui/hud/ui_game_controller.h"
#include "ui/popups/popup_controller.h"
#include "ui/rewards/offline_progress.h"
#include "ui/rewards/popup_offline_earning.h"

namespace {
using testing_support::ShellTest;

// Checks how time away from the game turns into gems, first through the pure
// OfflineProgress::Compute and then through whole shell starts under a controlled wall clock. The
// rule tests build their times with this helper on one fixed local day, so a case differs only in
// hours, minutes and seconds. The fixture tests start the shell, send the app inactive, restart
// the program, move the clock and start again, then read the outcome from the popup, the gem
// balance, the log and OfflineProgress::Last. The last result and the clock are reached through
// static calls, so the fixture clears both before and after a test.
DateTime At(int hour, int minute, int second = 0) {
  return *DateTime::FromParts(2026, 12, 30, hour, minute, second, 0, DateTimeKind::Local);
}

TEST(OfflineEarningRule, MinutesBecomeGemsBetweenTheMinimumAndTheCap) {
  struct Case {
    const char* name;
    DateTime last;
    DateTime now;
    bool waiting;
    int64_t paidMinutes;
    int64_t gems;
    std::string reason;
  };
  // The loop below passes a minimum of 30 minutes and 7 gems per minute. From 10:00:00 to 12:30:30
  // is 150.5 minutes, cut to 150 and paid as 150 * 7 = 1050; both 8 and 10 hours pay 480 * 7 =
  // 3360. A clock set back gives a negative span, which lands in the same branch as a short one.
  // The waiting row keeps its 120 minutes and 840 gems while also carrying a reason, so a filled
  // reason does not mean zero gems.
  const Case cases[] = {
      {"29 minutes: below the minimum", At(10, 0), At(10, 29), false, 0, 0, "below minOfflineTime"},
      {"29 min 59 s: still below", At(10, 0), At(10, 29, 59), false, 0, 0, "below minOfflineTime"},
      {"30 minutes: paid", At(10, 0), At(10, 30), false, 30, 30 * 7, ""},
      {"2 h 30.5 min: whole minutes", At(10, 0), At(12, 30, 30), false, 150, 150 * 7, ""},
      {"8 hours: all paid", At(2, 0), At(10, 0), false, 480, 480 * 7, ""},
      {"10 hours: capped at 480", At(0, 0), At(10, 0), false, 480, 480 * 7, ""},
      {"clock set back", At(12, 0), At(10, 0), false, 0, 0, "below minOfflineTime"},
      {"never stored", DateTime::MinValue(), At(10, 0), false, 0, 0, "no offline time recorded"},
      {"waiting for new levels", At(8, 0), At(10, 0), true, 120, 120 * 7, "waiting for new levels"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OfflineEarning e = OfflineProgress::Compute(c.last, c.now, 30, 7, c.waiting);
    EXPECT_EQ(e.paidMinutes, c.paidMinutes);
    EXPECT_EQ(e.gems, c.gems);
    EXPECT_EQ(std::string(e.reason), c.reason);
  }
  // Two hours clear the 30-minute minimum, so the zero rate is the only thing left that can stop
  // the payment.
  OfflineEarning none = OfflineProgress::Compute(At(8, 0), At(10, 0), 30, 0, false);
  EXPECT_EQ(none.gems, 0);
  EXPECT_EQ(std::string(none.reason), "no gems per minute at this level");
}

TEST(OfflineEarningRule, ElapsedTimeIsCountedInUniversalTime) {
  // The same instant stored as local time and read back as universal time is no time at all.
  DateTime local = At(10, 0);
  // The two arguments show different clock digits wherever the local zone is not UTC. At two hours
  // east, subtracting the digits would give -120 minutes instead of 0, so both ends have to be
  // brought to one kind first.
  OfflineEarning e = OfflineProgress::Compute(local, local.ToUniversalTime(), 30, 7, false);
  EXPECT_NEAR(e.minutes, 0.0, 1e-9);
}

class OfflineProgressTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    OfflineProgress::ForgetLast();
    // The real time is kept in `start` so that a test can place the clock relative to it.
    start = std::chrono::system_clock::now();
    engine::WallClock::StartAt(start);
  }
  void TearDown() override {
    engine::WallClock::Reset();
    OfflineProgress::ForgetLast();
    ShellTest::TearDown();
  }
  // Looked up on each call, so a test that starts the shell twice gets the popup of the running
  // shell and holds no pointer across the restart.
  PopupOfflineEarning& Popup() { return *Popups().PopupOfflineEarning; }
  static int64_t Gems() { return DataManager::Instance().UserData.Gem(); }
  // The null test comes first because the other conditions dereference the button. A button counts
  // as clickable only if it is visible in the hierarchy, interactable itself and not blocked by a
  // canvas group.
  static bool Clickable(engine::Button* b) {
    return b && b->gameObject()->activeInHierarchy() && b->IsInteractable() &&
           engine::CanvasGroup::InteractableOf(b->gameObject());
  }
  // A failed ASSERT here leaves only this helper; the calling test goes on. The Step after the
  // click gives its effects one frame to appear.
  void Press(engine::Button* b) {
    ASSERT_TRUE(Clickable(b)) << b->gameObject()->name();
    engine::EventSystem::SendClick(b->gameObject(), engine::PointerEventData{});
    Step();
  }
  static engine::GameObject* AdScreenClose() { return engine::GameObject::Find("TestAdScreen/Panel/CloseButton"); }
  engine::GameObject* WaitForAdScreen(double seconds = 3.0) {
    // Counts frames at 60 per second, so the default waits at most 180 frames and stops as soon as
    // the close button exists. On a timeout the result is null, which callers must check.
    for (int i = 0; i < static_cast<int>(seconds * 60) && !AdScreenClose(); ++i) Step();
    return AdScreenClose();
  }
  // A first start that plays a little and goes to the background, then a start `later`.
  void SecondStartAfter(std::chrono::minutes later) {
    StartShell();
    RunSeconds(1.5);
    Main().OnAppInactive();
    RestartProgram();
    // The clock moves after the restart and before the second StartShell, so the second start
    // already reads the later time.
    engine::WallClock::StartAt(engine::WallClock::Now() + later);
    StartShell();
    RunSeconds(1.5);
    // A start from the background may open with the app-open ad; the player closes it.
    if (engine::GameObject* close = WaitForAdScreen(1.0)) {
      engine::EventSystem::SendClick(close, engine::PointerEventData{});
      RunSeconds(1.0);
    }
    // An ad screen still open here would lie over the popup that the tests go on to press.
    ASSERT_EQ(AdScreenClose(), nullptr);
  }
  std::chrono::system_clock::time_point start;
};

TEST_F(OfflineProgressTest, TheFirstStartOfAnInstallationOffersNothing) {
  // Even a stored inactive time hours ago does not count on the very first start.
  DataManager::Instance().SaveGameData.LastOfflineDateTime = DateTime::Now();
  // Three hours is well beyond a 30-minute minimum, so if the stored time counted, the popup would
  // have something to offer.
  engine::WallClock::StartAt(start + std::chrono::hours(3));
  StartShell();
  RunSeconds(2.0);
  EXPECT_TRUE(log->Has("Day 0 Session 1"));
  EXPECT_TRUE(log->Has("First time playing, not calculate"));
  EXPECT_FALSE(log->Contains("LAST OFFLINE: "));
  EXPECT_FALSE(Popup().IsShowing());
  // Last() is an optional; the ASSERT ends the test before an empty one is dereferenced.
  ASSERT_TRUE(OfflineProgress::Last().has_value());
  EXPECT_EQ(std::string(OfflineProgress::Last()->reason), "first start");
}

TEST_F(OfflineProgressTest, TwentyNineMinutesAwayOffersNothing) {
  // Fixed here so that 29 minutes stays just below the limit whatever the loaded configuration
  // says.
  GameConfig::Instance().minOfflineTime = 30;
  SecondStartAfter(std::chrono::minutes(29));
  EXPECT_TRUE(log->Contains(" Session 2"));
  EXPECT_TRUE(log->Contains("Offline for 29"));
  EXPECT_FALSE(Popup().IsShowing());
  ASSERT_TRUE(OfflineProgress::Last().has_value());
  EXPECT_EQ(OfflineProgress::Last()->gems, 0);
}

TEST_F(OfflineProgressTest, TenHoursAwayPays480MinutesOnCollect) {
  SecondStartAfter(std::chrono::hours(10));
  // The rate is read from the game, not written here, so the test follows the level data. The
  // check for more than zero keeps the expected amount from becoming a meaningless 0.
  const int64_t perMinute = GemManager::Instance().GetOfflineGem();
  ASSERT_GT(perMinute, 0);
  ASSERT_TRUE(Popup().IsShowing());
  // Ten hours are 600 minutes; the cap leaves 480.
  EXPECT_EQ(Popup().GemOffline(), perMinute * 480);
  EXPECT_EQ(Popup().gemOfflineText->text, std::to_string(perMinute * 480));
  EXPECT_EQ(Popup().collectMoreText->text,
            "COLLECT X" + std::to_string(GameConfig::Instance().gemOfflineMultiplyByWatchAd));
  const int64_t before = Gems();
  Press(Popup().collectButton);
  EXPECT_EQ(Gems(), before + perMinute * 480);
  EXPECT_FALSE(Popup().IsShowing());
  EXPECT_EQ(OfflineProgress::Last()->paidMinutes, 480);
}

TEST_F(OfflineProgressTest, AWatchedVideoPaysTheMultipliedAmount) {
  SecondStartAfter(std::chrono::hours(2));
  ASSERT_TRUE(Popup().IsShowing());
  const int64_t amount = Popup().GemOffline();
  EXPECT_EQ(amount, GemManager::Instance().GetOfflineGem() * 120);
  const int64_t before = Gems();
  Press(Popup().collectMoreButton);
  ASSERT_NE(WaitForAdScreen(), nullptr) << "the rewarded video is on screen";
  EXPECT_EQ(Main().UIGame->buttonAdsTrigger.Get(), Popup().collectMoreButton->gameObject());
  RunSeconds(6.0);  // the countdown earns the reward; the screen closes by itself
  // The multiplied amount replaces the plain one and is not added to it: with 840 gems and a
  // multiplier of 3 the balance would grow by 2520, not 3360.
  EXPECT_EQ(Gems(), before + amount * GameConfig::Instance().gemOfflineMultiplyByWatchAd);
  EXPECT_FALSE(Popup().IsShowing());
}

TEST_F(OfflineProgressTest, AVideoClosedEarlyPaysNothingAndLeavesThePopup) {
  SecondStartAfter(std::chrono::hours(2));
  ASSERT_TRUE(Popup().IsShowing());
  const int64_t before = Gems();
  Press(Popup().collectMoreButton);
  engine::GameObject* close = WaitForAdScreen();
  ASSERT_NE(close, nullptr);
  // Closed right after it appears, before the countdown has earned the reward.
  engine::EventSystem::SendClick(close, engine::PointerEventData{});
  RunSeconds(2.0);
  EXPECT_EQ(Gems(), before);
  EXPECT_TRUE(Popup().IsShowing());
  EXPECT_FALSE(Popup().IsCollected());
  Press(Popup().collectButton);
  // Compared with the balance from before the video, so this also proves that the abandoned video
  // added nothing and that the plain collect still pays in full.
  EXPECT_EQ(Gems(), before + Popup().GemOffline());
}

}  // namespace
