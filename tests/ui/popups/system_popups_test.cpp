// The system popups as the shell scene builds them: the rating prompt's store link and
// report, the hint pages' previous/next rule, and the debug panel's controls changing the
// game (level, gems, units).
#include <gtest/gtest.h>

#include "content/content.h"
#include "game/config/game_info.h"
#include "game/save/data_manager.h"
#include "platform/android/android_bridge.h"
#include "platform/engine/automation.h"
#include "platform/engine/game_object.h"
#include "platform/gui/graphic.h"
#include "platform/gui/scroll_snap.h"
#include "platform/gui/selectable.h"
#include "services/analytics/kx_analytics.h"
#include "services/bootstrap/kx_mod.h"
#include "shell/level_scene_manager.h"
#include "shell/main_controller.h"
#include "tests/support/engine_fixture.h"
#include "ui/popups/popup_controller.h"
#include "ui/popups/popup_debug.h"
#include "ui/popups/popup_hint.h"
#include "ui/popups/popup_rate.h"
#include "ui/popups/popup_setting.h"
#include "ui/widgets/box5_star.h"
#include "ui/widgets/toggle_setting.h"

namespace {

// The game started from its boot scene, up to the first level on screen.
class SystemPopupsTest : public testing_support::EngineTest {
 protected:
  // The order matters: the bridge and the content have to be in place before the boot scene loads,
  // and five seconds bring the game to its first level. A failed assertion here keeps the test
  // body from running, so the tests can use popups without a null check.
  void SetUp() override {
    EngineTest::SetUp();
    engine::InstallAndroidBridge();
    content::RegisterAll();
    ASSERT_TRUE(engine::SceneManager::LoadScene(content::StartScene()));
    RunSeconds(5);
    popups = PopupController::Current();
    ASSERT_NE(popups, nullptr);
    ASSERT_NE(BaseController::MainController(), nullptr);
    // The tests read reported events from the log, so debug output is turned on where analytics
    // exists.
    if (KXAnalytics* analytics = KXMOD::Analytics()) analytics->EnableDebug = true;
    // Clears what the boot logged, so that a match in a test comes from the test's own steps.
    log->Clear();
  }
  PopupController* popups = nullptr;
};

TEST_F(SystemPopupsTest, RatingWithNoStarOpensTheStoreAndReportsZero) {
  PopupRate* rate = popups->PopupRate;
  ASSERT_NE(rate, nullptr);
  rate->Show();
  Step();
  EXPECT_TRUE(log->Contains("rate_show : rate_position : Level 0"));
  EXPECT_EQ(rate->Box5Star->GetNumStar(), 0);
  // No star was chosen, yet the press still counts as a rating: it opens the store, reports 0,
  // stores that the player has rated and hides the popup.
  rate->BtnRate->onClick.Invoke();
  const auto& urls = engine::AndroidBridge::Get().OpenedUrls();
  // The list has to hold something before its last entry is read.
  ASSERT_FALSE(urls.empty());
  EXPECT_EQ(urls.back(), MainController::StoreLink());
  EXPECT_TRUE(log->Contains("rate_submit : rate_star : 0"));
  EXPECT_TRUE(DataManager::Instance().SettingData.HasRate());
  EXPECT_FALSE(rate->IsShowing());
}

TEST_F(SystemPopupsTest, RatingCloseReportsNotNowAndStarsResetOnShow) {
  PopupRate* rate = popups->PopupRate;
  rate->Show();
  Step();
  // Stars are indexed from 0, so pressing index 3 gives a rating of 4.
  rate->Box5Star->ArrStar[3]->button()->onClick.Invoke();
  EXPECT_EQ(rate->Box5Star->GetNumStar(), 4);
  rate->BtnClose->onClick.Invoke();
  EXPECT_TRUE(log->Contains("rate_notnow"));
  EXPECT_FALSE(rate->IsShowing());
  // Closing is not rating: the player must still count as not having rated.
  EXPECT_FALSE(DataManager::Instance().SettingData.HasRate());
  rate->Show();
  // No frame has run since Show, so Show itself has to clear the four stars.
  EXPECT_EQ(rate->Box5Star->GetNumStar(), 0);
}

TEST_F(SystemPopupsTest, TwoPageHintHidesNextOnPageTwoAndPreviousOnPageOne) {
  PopupHint* hint = popups->PopupHint;
  ASSERT_NE(hint, nullptr);
  engine::ScrollSnap* snap = hint->scrollSnap;
  // Leave two of the shipped pages.
  engine::GameObject* third = engine::Automation::FindByPath("MainController/PopupController/PopupHint/Panel/Pages/Content/Page3");
  ASSERT_NE(third, nullptr);
  // The page is switched off before the popup is shown, so the snap counts only the two that
  // remain.
  third->SetActive(false);
  hint->Show();
  Step();
  ASSERT_EQ(snap->PageCount(), 2);
  engine::GameObject* prev = snap->PrevButton->gameObject();
  engine::GameObject* next = snap->NextButton->gameObject();
  EXPECT_FALSE(prev->activeSelf());
  EXPECT_TRUE(next->activeSelf());
  // With two pages, counted from 0, one press reaches the last. Next has to go and previous appear
  // within the click, as no frame runs before the checks.
  snap->NextButton->onClick.Invoke();
  EXPECT_EQ(snap->CurrentPage(), 1);
  EXPECT_TRUE(prev->activeSelf());
  EXPECT_FALSE(next->activeSelf());
  snap->PrevButton->onClick.Invoke();
  EXPECT_FALSE(prev->activeSelf());
  EXPECT_TRUE(next->activeSelf());
}

TEST_F(SystemPopupsTest, ShippedHintHasThreePagesAndReopensOnTheFirst) {
  PopupHint* hint = popups->PopupHint;
  hint->Show();
  Step();
  ASSERT_EQ(hint->scrollSnap->PageCount(), 3);
  hint->scrollSnap->GoToScreen(1);
  EXPECT_TRUE(hint->scrollSnap->NextButton->gameObject()->activeSelf());  // page 2 of 3
  hint->scrollSnap->GoToScreen(2);
  EXPECT_FALSE(hint->scrollSnap->NextButton->gameObject()->activeSelf());
  hint->Hide();
  hint->Show();
  // The popup was hidden on its last page, so a reopened hint must not keep the old position.
  EXPECT_EQ(hint->scrollSnap->CurrentPage(), 0);
}

TEST_F(SystemPopupsTest, DebugGoToAcceptsOnlyLevelsOfTheTable) {
  PopupDebug* debug = popups->PopupDebug;
  ASSERT_NE(debug, nullptr);
  LevelSceneManager* levels = BaseController::MainController()->LevelSceneManager.Get();
  struct Case {
    const char* typed;
    int expectLevelIndex;  // -1: unchanged
    bool hides;
  };
  // The typed number counts from 1 and the stored level from 0, so "3" leads to index 2. A number
  // outside the table changes nothing but still closes the panel; text that isn't a whole number
  // changes nothing and leaves it open.
  const Case cases[] = {{"3", 2, true}, {"0", -1, true}, {"99999", -1, true}, {"2x", -1, false}, {"", -1, false}};
  for (const Case& c : cases) {
    // Read again for each case, because "3" moves the game to index 2 and the later cases have to
    // stay there.
    int before = DataManager::Instance().UserData.CurrentLevel();
    debug->Show();
    Step();
    debug->InputLevel->text = c.typed;
    debug->BtnGoto->onClick.Invoke();
    RunSeconds(1);
    int expected = c.expectLevelIndex < 0 ? before : c.expectLevelIndex;
    EXPECT_EQ(DataManager::Instance().UserData.CurrentLevel(), expected) << c.typed;
    // The saved progress and the level manager have to agree, so both are checked.
    EXPECT_EQ(levels->CurrentLevel(), expected) << c.typed;
    EXPECT_EQ(debug->IsShowing(), !c.hides) << c.typed;
    // The last two cases leave the panel open; closing it here gives each case a fresh Show.
    debug->Hide();
  }
}

TEST_F(SystemPopupsTest, DebugKeyPadTypesTheLevel) {
  PopupDebug* debug = popups->PopupDebug;
  debug->Show();
  Step();
  // The keys build up "12", delete takes off the last digit to leave "1", and 4 makes it "14".
  for (const char* path : {"Key1", "Key2", "KeyDelete", "Key4"}) {
    auto* key = engine::Automation::FindByPath(std::string("MainController/PopupController/PopupDebug/Panel/") + path);
    ASSERT_NE(key, nullptr) << path;
    key->GetComponent<engine::Button>()->onClick.Invoke();
  }
  EXPECT_EQ(debug->InputLevel->text, "14");
}

TEST_F(SystemPopupsTest, DebugGemsAndUnitsChangeTheGame) {
  PopupDebug* debug = popups->PopupDebug;
  debug->Show();
  Step();
  auto& user = DataManager::Instance().UserData;
  int64_t gems = user.Gem();
  debug->BtnAddGem->onClick.Invoke();
  EXPECT_EQ(user.Gem(), gems + PopupDebug::kDebugGems);
  // Two subtractions follow a single addition, so the balance is pushed below where it started and
  // has to stop at exactly 0.
  debug->BtnDiffGem->onClick.Invoke();
  debug->BtnDiffGem->onClick.Invoke();
  EXPECT_EQ(user.Gem(), 0);  // never below zero

  // Unit levels stay within 1..11.
  for (int i = 0; i < 15; ++i) debug->BtnIncMeleeLevel->onClick.Invoke();
  EXPECT_EQ(debug->MeleeLevel->text, "11");
  for (int i = 0; i < 8; ++i) debug->BtnDescMeleeLevel->onClick.Invoke();
  EXPECT_EQ(debug->MeleeLevel->text, "3");
  // The ranger level ends at the lowest value, 1, however many of the three presses were needed.
  for (int i = 0; i < 3; ++i) debug->BtnDescRangerLevel->onClick.Invoke();
  EXPECT_EQ(debug->RangerLevel->text, "1");

  auto& units = DataManager::Instance().SaveGameData.Units;
  size_t before = units.size();
  debug->BtnAddMelee->onClick.Invoke();
  debug->BtnAddRanger->onClick.Invoke();
  ASSERT_EQ(units.size(), before + 2);
  int melee3 = 0, ranger1 = 0;
  for (auto& [cell, unit] : units) {
    // The panel shows levels from 1 and the save stores them from 0: the melee unit added at "3"
    // is stored as 2, the ranger added at "1" as 0.
    melee3 += unit.race == Race::Melee && unit.level == 2;
    ranger1 += unit.race == Race::Ranger && unit.level == 0;
  }
  EXPECT_EQ(melee3, 1);
  // At least one and not exactly one, since the save may already hold rangers of the lowest level.
  EXPECT_GE(ranger1, 1);

  debug->BtnClearData->onClick.Invoke();
  RunSeconds(1);
  // Read through the data manager again after the clear and a second of running, so the check sees
  // the data the game now uses.
  EXPECT_TRUE(DataManager::Instance().SaveGameData.Units.empty());

  debug->x3SpeedBtn->onClick.Invoke();
  EXPECT_EQ(GameInfo::speed, 3);
  debug->x1SpeedBtn->onClick.Invoke();
  EXPECT_EQ(GameInfo::speed, 1);
}

TEST_F(SystemPopupsTest, SettingsSwitchesStoreAndSurviveARestart) {
  PopupSetting* setting = popups->PopupSetting;
  ASSERT_NE(setting, nullptr);
  setting->Show();
  Step();
  ASSERT_EQ(setting->Toggles.size(), 3u);
  // Music switch (shown off while music is on): pressing it turns music off.
  engine::Toggle* music = setting->Toggles[0]->toggle();
  EXPECT_FALSE(music->isOn());
  // The switch works in reverse: on means that music is off. Setting it through the toggle takes
  // the same path as a press.
  music->SetIsOn(true);
  EXPECT_FALSE(DataManager::Instance().SettingData.Music());
  // After the restart the value has to come from what was stored. Sound is still on, which shows
  // that the music switch touched only its own setting.
  Restart();
  EXPECT_FALSE(DataManager::Instance().SettingData.Music());
  EXPECT_TRUE(DataManager::Instance().SettingData.Sound());
}

}  // namespace
