// The victory, defeat and boss popups on the game shell: what each result pays, the
// free first spin, the skip button's fade-in, the rewarded "more gems", the "ad_3"
// flow and where each popup leads (next level, replay, boss again).
#include <gtest/gtest.h>

#include <algorithm>

#include "game/config/game_config.h"
#include "services/ads/advertisements.h"
#include "game/config/game_info.h"
#include "game/save/data_manager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/gui/canvas_group.h"
#include "platform/gui/event_system.h"
#include "platform/gui/graphic.h"
#include "platform/gui/selectable.h"
#include "shell/level_scene_manager.h"
#include "shell/main_controller.h"
#include "tests/support/shell_fixture.h"
#include "ui/hud/ui_game_controller.h"
#include "ui/popups/fortune_wheel.h"
#include "ui/popups/popup_boss.h"
#include "ui/popups/popup_controller.h"
#include "ui/popups/popup_defeat.h"
#include "ui/popups/popup_victory.h"
#include "ui/popups/result_automation.h"

namespace {
using testing_support::ShellTest;

// The path is looked up by name; finding this button is how the tests know that an ad is on
// screen.
constexpr const char* kAdClose = "TestAdScreen/Panel/CloseButton";

// Tests call Open first, then show a result popup and press its buttons as a player would. Gems
// are compared with the balance Open noted, so the starting amount doesn't matter.
class ResultPopupsTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    GameInfo::IsCalledShowBanner = false;
  }
  // The flag is set once the shell is running and before a result popup is shown: false gives the
  // free first spin, true the later results with a video and a skip button. The balance is read
  // last, so nothing from the start of the shell counts as a payment.
  void Open(bool freeSpinUsed) {
    StartShell();
    RunSeconds(1.0);
    DataManager::Instance().SaveGameData.receiveFreeSpin = freeSpinUsed;
    gemsBefore = DataManager::Instance().UserData.Gem();
  }
  static int64_t Gems() { return DataManager::Instance().UserData.Gem(); }
  // A button can be active and interactable and still refuse clicks because a canvas group blocks
  // it, as the skip button's does while it fades in. All three conditions are needed, and a null
  // button counts as not clickable.
  static bool Clickable(engine::Button* b) {
    return b && b->gameObject()->activeInHierarchy() && b->IsInteractable() &&
           engine::CanvasGroup::InteractableOf(b->gameObject());
  }
  // The click goes through the event system and not straight to onClick, and one frame runs after
  // it. A failed assertion leaves only this helper; the calling test goes on.
  void Press(engine::Button* b) {
    ASSERT_TRUE(Clickable(b)) << b->gameObject()->name();
    engine::EventSystem::SendClick(b->gameObject(), engine::PointerEventData{});
    Step();
  }
  static engine::GameObject* AdScreenClose() { return engine::GameObject::Find(kAdClose); }
  // Runs frames until a test ad is on screen (the ad layer shows it after its overlay).
  engine::GameObject* WaitForAdScreen(double seconds = 3.0) {
    // Counts in frames of a sixtieth of a second, so the default of 3 seconds is at most 180
    // steps. The caller gets null when no ad came up in that time.
    for (int i = 0; i < static_cast<int>(seconds * 60) && !AdScreenClose(); ++i) Step();
    return AdScreenClose();
  }
  PopupVictory& Victory() { return *Popups().PopupVictory; }
  PopupDefeat& Defeat() { return *Popups().PopupDefeat; }
  // Takes the level number as players count it, from 1, while CurrentLevel counts from 0: index 9
  // is level 10 here.
  static bool Closed(int level) {
    const auto& closed = DataManager::Instance().SaveGameData.bossPopupClosed;
    return std::find(closed.begin(), closed.end(), level) != closed.end();
  }
  int64_t gemsBefore = 0;
};

// The glance the balance bot polls says what state.result says of the same moment.
void ExpectGlanceAsState(const char* moment) {
  SCOPED_TRACE(moment);
  const nlohmann::ordered_json state = ResultState();
  const ResultGlance glance = GlanceAtResult();
  // With no result popup open the state is null, and the glance says the same with an empty popup
  // name.
  if (state.is_null()) {
    EXPECT_TRUE(glance.popup.empty()) << glance.popup;
    return;
  }
  ASSERT_EQ(glance.popup, state["popup"].get<std::string>());
  // For the boss prompt only the name is compared; the fields below are read for the victory and
  // defeat popups.
  if (glance.popup == "PopupBoss") return;
  EXPECT_EQ(glance.collecting, state["collecting"].get<bool>());
  EXPECT_EQ(glance.freeSpin, state["freeSpin"].get<bool>());
  EXPECT_EQ(glance.moreClickable, state["buttons"]["more"]["clickable"].get<bool>());
  EXPECT_EQ(glance.skipClickable, state["buttons"]["skip"]["clickable"].get<bool>());
}

TEST_F(ResultPopupsTest, TheFirstResultPaysTheStoppedMultiplierWithoutAnAd) {
  Open(false);
  Victory().Show(false);
  Step();
  EXPECT_TRUE(Victory().IsFreeSpin());
  EXPECT_FALSE(Victory().skipButton->gameObject()->activeInHierarchy());
  EXPECT_FALSE(Victory().adIcon->activeInHierarchy());
  const int64_t base = Victory().GemEarn;
  // With a base of 0 any multiplier would pay the same, and the checks below would prove nothing.
  ASSERT_GT(base, 0);
  EXPECT_EQ(Victory().gemEarnInLevelText->text, "+" + std::to_string(base));

  RunSeconds(0.7);
  // Taken before the press, which stops the wheel; the multiplier paid has to be that of the
  // section the player saw.
  const FortuneWheelConfig* section = Victory().fortuneWheel->CurrentSection();
  ASSERT_NE(section, nullptr);
  Press(Victory().moreGemButton);
  const int32_t multiply = Victory().Multiply;
  EXPECT_EQ(multiply, section->multiply);
  EXPECT_TRUE(log->Contains("Stop wheel. Angle: "));
  EXPECT_EQ(AdScreenClose(), nullptr) << "no video the first time";
  EXPECT_EQ(Gems(), gemsBefore) << "paid after the count";
  // The gems are counted up first. They are still unpaid one frame after the press and have to be
  // in the balance 1.6 s later, multiplied once.
  RunSeconds(1.6);
  EXPECT_EQ(Gems(), gemsBefore + base * multiply);
  // The log line gives the amount paid, then the new balance.
  EXPECT_TRUE(log->Has("==> Gem: normal " + std::to_string(base * multiply) + " " + std::to_string(Gems())));
  EXPECT_TRUE(DataManager::Instance().SaveGameData.receiveFreeSpin);
  EXPECT_FALSE(Victory().IsShowing());
  RunSeconds(0.5);
  // Levels are counted from 0, so 1 means that the second level is loaded; the saved progress has
  // to agree with it.
  EXPECT_EQ(Levels().CurrentLevel(), 1);
  EXPECT_EQ(DataManager::Instance().UserData.CurrentLevel(), 1);
}

TEST_F(ResultPopupsTest, TheGlanceAtTheResultReadsAsItsState) {
  Open(false);
  ExpectGlanceAsState("no popup");
  Victory().Show(false);
  Step();
  ExpectGlanceAsState("the free spin");
  RunSeconds(0.7);
  Press(Victory().moreGemButton);
  ExpectGlanceAsState("counting the stopped wheel's gems");
  // Long enough for the count, the payment and the hide, so the state should be back to no popup.
  RunSeconds(2.1);
  ExpectGlanceAsState("paid and gone");
  Defeat().Show(false);
  // Compared right after Show with no frame in between, so the glance may not lag behind the
  // state.
  ExpectGlanceAsState("a defeat, its collect button fading in");
  RunSeconds(2.6);
  ExpectGlanceAsState("a defeat, its collect button clickable");
  Press(Defeat().skipButton);
  RunSeconds(0.5);
  ASSERT_TRUE(Levels().CalculateLevelCanGo(10));
  Popups().PopupBoss->Show();
  Step();
  ExpectGlanceAsState("the boss prompt");
}

TEST_F(ResultPopupsTest, LaterResultsFadeTheSkipButtonInAfterTwoRealSeconds) {
  Open(true);
  Victory().Show(false);
  engine::CanvasGroup* group = Victory().skipButtonCanvasGroup;
  EXPECT_TRUE(Victory().adIcon->activeInHierarchy());
  EXPECT_TRUE(Victory().skipButton->gameObject()->activeInHierarchy());
  EXPECT_FALSE(Clickable(Victory().skipButton));
  // Game time stopped: the fade runs on real time all the same.
  engine::Time::SetTimeScale(0.0f);
  // Nothing may show before 2 s. At 2.25 s the fade is under way and at 2.55 s it is done, which
  // is why other tests wait 2.6 s before they press skip.
  RunSeconds(1.9);
  EXPECT_FLOAT_EQ(group->alpha, 0.0f);
  RunSeconds(0.35);
  EXPECT_GT(group->alpha, 0.0f);
  EXPECT_LT(group->alpha, 1.0f);
  EXPECT_FALSE(Clickable(Victory().skipButton)) << "clickable only once the fade is done";
  RunSeconds(0.3);
  EXPECT_FLOAT_EQ(group->alpha, 1.0f);
  EXPECT_TRUE(Clickable(Victory().skipButton));
  engine::Time::SetTimeScale(1.0f);

  Press(Victory().skipButton);
  // Skip pays the plain base, and does so within the press itself, without the count that follows
  // a stopped wheel.
  EXPECT_EQ(Gems(), gemsBefore + Victory().GemEarn);
  EXPECT_TRUE(log->Contains("Popup: ")) << "the next level's load hid the popups";
}

TEST_F(ResultPopupsTest, AnArrowOverNoSectionPaysTheBase) {
  Open(false);
  Victory().Show(false);
  Step();
  FortuneWheel& wheel = *Victory().fortuneWheel;
  wheel.rewards = {{80.0f, 90.0f, 5}};  // far right only
  // The spin is switched off so that the next frames don't move the arrow away. At rotation 0 the
  // angle is 0, outside the only section, 80 to 90, and the multiplier falls back to 1.
  wheel.isSpining = false;
  wheel.arrow->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
  Press(Victory().moreGemButton);
  EXPECT_EQ(Victory().Multiply, 1);
  RunSeconds(1.6);
  EXPECT_EQ(Gems(), gemsBefore + Victory().GemEarn);
}

TEST_F(ResultPopupsTest, AVideoClosedEarlyPaysNothingAndLeavesSkip) {
  Open(true);
  Victory().Show(false);
  RunSeconds(2.6);
  Press(Victory().moreGemButton);
  engine::GameObject* close = WaitForAdScreen();
  ASSERT_NE(close, nullptr) << "the rewarded video is on screen";
  // The pressed button is remembered as the one that triggered the ad.
  EXPECT_EQ(Main().UIGame->buttonAdsTrigger.Get(), Victory().moreGemButton->gameObject());
  engine::EventSystem::SendClick(close, engine::PointerEventData{});  // before the reward is earned
  RunSeconds(2.0);
  // Nothing is paid and the level stays, but the popup has to remain usable: it is no longer
  // collecting, the wheel stays stopped, and skip is the way out.
  EXPECT_EQ(Gems(), gemsBefore);
  EXPECT_TRUE(Victory().IsShowing());
  EXPECT_FALSE(Victory().IsCollecting());
  EXPECT_FALSE(Victory().fortuneWheel->isSpining);
  EXPECT_TRUE(Clickable(Victory().skipButton));
  EXPECT_EQ(Levels().CurrentLevel(), 0);
}

TEST_F(ResultPopupsTest, AWatchedVideoPaysTheMultipliedGems) {
  Open(true);
  Victory().Show(false);
  RunSeconds(2.6);
  Press(Victory().moreGemButton);
  // Read after the press, because stopping the wheel sets Multiply.
  const int64_t total = Victory().GemEarn * Victory().Multiply;
  ASSERT_NE(WaitForAdScreen(), nullptr);
  RunSeconds(6.0);  // the countdown earns the reward; the screen closes by itself
  EXPECT_EQ(Gems(), gemsBefore + total);
  EXPECT_EQ(Levels().CurrentLevel(), 1);
}

TEST_F(ResultPopupsTest, ALostLevelIsMarkedAndReplayed) {
  Open(true);
  Defeat().Show(false);
  // Retry belongs to boss fights; after an ordinary defeat it stays hidden.
  EXPECT_FALSE(Defeat().retryButton->gameObject()->activeInHierarchy());
  RunSeconds(2.6);
  Press(Defeat().skipButton);
  EXPECT_EQ(Gems(), gemsBefore + Defeat().GemEarn);
  EXPECT_TRUE(Closed(1));
  RunSeconds(0.5);
  // Still index 0, so the lost level is loaded again, whereas a victory moves on to index 1.
  EXPECT_EQ(Levels().CurrentLevel(), 0);
  EXPECT_EQ(ActiveScene(), "LevelBase");
}

TEST_F(ResultPopupsTest, BossResultsReplayTheLevelOrFightTheBossAgain) {
  Open(true);
  ASSERT_TRUE(Levels().CalculateLevelCanGo(10));  // level 10 has a boss in the shipped table
  struct Case {
    const char* name;
    bool win;
    bool retry;
    const char* scene;
  };
  for (const Case& c : {Case{"boss won", true, false, "LevelBase"}, Case{"boss lost", false, false, "LevelBase"},
                        Case{"boss retried", false, true, "LevelBoss"}}) {
    SCOPED_TRACE(c.name);
    // The earlier cases mark level 10 as closed. Without this the retry case would find their mark
    // and fail.
    DataManager::Instance().SaveGameData.bossPopupClosed.clear();
    const int64_t before = Gems();
    // The cast gives both branches one type; the defeat popup is a kind of victory popup, so the
    // rest of the loop treats them alike.
    PopupVictory& popup = c.win ? Victory() : static_cast<PopupVictory&>(Defeat());
    popup.Show(true);
    EXPECT_TRUE(popup.IsBossMode());
    const int64_t base = popup.GemEarn;
    if (c.win) {
      // The range includes its lower end and excludes its upper one, so a win pays 444 to 578 gems
      // and a loss 74 to 89.
      EXPECT_GE(base, 444);  // the boss table's win range of level 10
      EXPECT_LT(base, 579);
    } else {
      EXPECT_GE(base, 74);
      EXPECT_LT(base, 90);
      // Retry can be clicked at once, unlike the skip button, which has to fade in.
      EXPECT_TRUE(Clickable(Defeat().retryButton));
    }
    RunSeconds(2.6);
    Press(c.retry ? Defeat().retryButton : popup.skipButton);
    // Retrying pays the same base as collecting; what differs is the scene loaded and the mark
    // checked below.
    EXPECT_EQ(Gems(), before + base);
    RunSeconds(0.5);
    EXPECT_EQ(Levels().CurrentLevel(), 9) << "the same level";
    EXPECT_EQ(ActiveScene(), c.scene);
    // Collecting marks the boss as done with, won or lost. Retrying must not, since the fight is
    // still on.
    EXPECT_EQ(Closed(10), !c.retry);
  }
}

TEST_F(ResultPopupsTest, TheBossPromptPlaysTheBossOrIsNotOfferedAgain) {
  Open(true);
  ASSERT_TRUE(Levels().CalculateLevelCanGo(10));
  PopupBoss& boss = *Popups().PopupBoss;
  boss.Show();
  Step();
  Press(boss.BtnClose);
  EXPECT_FALSE(boss.IsShowing());
  // Closing the prompt marks level 10. The mark doesn't stop a direct Show, which the second half
  // of the test relies on.
  EXPECT_TRUE(Closed(10));

  boss.Show();
  Step();
  Press(boss.btnPlay);
  EXPECT_FALSE(boss.IsShowing());
  RunSeconds(0.5);
  EXPECT_EQ(ActiveScene(), "LevelBoss");
  EXPECT_EQ(Levels().CurrentLevel(), 9);
}

TEST_F(ResultPopupsTest, WithAdFlow3CollectingWaitsForTheInterstitial) {
  Open(true);
  ASSERT_TRUE(Levels().CalculateLevelCanGo(8));  // interstitials start a few levels in
  Victory().Show(false);
  RunSeconds(2.6);
  const int64_t base = Victory().GemEarn;
  GameConfig::Instance().adFlow = "ad_3";
  // Interstitials are otherwise held back for a while after the start, and this test reaches its
  // press within seconds.
  Advertisements::Instance()->intervalInterstitialFromStart = 0;  // no wait since the start
  Press(Victory().skipButton);
  engine::GameObject* close = WaitForAdScreen();
  ASSERT_NE(close, nullptr) << "the \"NextLevel\" interstitial is on screen";
  // With the ad left open for half a second, neither the gems nor the level may change. Index 7 is
  // level 8, the one just won.
  RunSeconds(0.5);
  EXPECT_EQ(Gems(), gemsBefore) << "not before the interstitial closes";
  EXPECT_EQ(Levels().CurrentLevel(), 7);
  engine::EventSystem::SendClick(close, engine::PointerEventData{});
  // Closing the ad lets the held-back collection go on: the base is paid once and the next level,
  // index 8, is loaded.
  RunSeconds(0.5);
  EXPECT_EQ(Gems(), gemsBefore + base);
  EXPECT_EQ(Levels().CurrentLevel(), 8);
}

}  // namespace
