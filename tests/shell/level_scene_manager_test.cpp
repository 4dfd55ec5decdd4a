// The level scene manager: progression through the level table and past its end, the
// level jump, the free-unit schedule, the rating due value, the connectivity watch and the
// back key from level 5 on, and the popups a level load hides.
#include <gtest/gtest.h>

#include "game/config/game_config.h"
#include "game/config/game_info.h"
#include "game/save/data_manager.h"
#include "platform/engine/application.h"
#include "platform/input/input.h"
#include "shell/level_scene_manager.h"
#include "shell/main_controller.h"
#include "tests/support/loopback_server.h"
#include "tests/support/shell_fixture.h"
#include "ui/popups/popup_alert.h"
#include "ui/popups/popup_controller.h"
#include "ui/popups/popup_loading.h"
#include "ui/popups/popup_no_internet.h"
#include "ui/popups/popup_quit.h"

namespace {
using testing_support::ShellTest;

// Stored levels and CurrentLevel count from 0, while CalculateLevelCanGo and GotoLevel take the
// number the player sees, counted from 1. Index 4 is therefore level 5.
class LevelSceneManagerTest : public ShellTest {
 protected:
  // Starts the shell with the stored level index and a table of n levels.
  void StartAt(int level, int n = 10) {
    // The stored index and the table size are set before the shell starts, because the start
    // chooses its first scene from them.
    DataManager::Instance().UserData.SetCurrentLevel(level);
    SetLevelCount(n);
    StartShell();
  }
  std::vector<std::string> ActivePopups() { return Popups().ActivePopupNames(); }
};

// Index 2 is the last of three levels. Winning it stores index 3, which the table does not have,
// so the waiting scene is shown. A restart with three levels waits again, and one with four finds
// index 3 and plays it.
TEST_F(LevelSceneManagerTest, WinningTheLastLevelShowsTheWaitingSceneUntilTheTableGrows) {
  StartAt(2, 3);
  EXPECT_EQ(ActiveScene(), "LevelBase");
  Levels().WinLevel();
  Step(2);
  EXPECT_EQ(ActiveScene(), "LevelComingSoon");
  EXPECT_TRUE(Levels().isFinished);
  EXPECT_EQ(DataManager::Instance().UserData.CurrentLevel(), 3);
  EXPECT_EQ(DataManager::Instance().SaveGameData.NumLevelCompleted, 1);

  // The restarts call StartShell directly. StartAt would overwrite the stored index that has to
  // survive here.
  RestartProgram();
  SetLevelCount(3);
  StartShell();
  EXPECT_EQ(ActiveScene(), "LevelComingSoon");
  EXPECT_TRUE(Levels().isFinished);

  RestartProgram();
  SetLevelCount(4);
  StartShell();
  EXPECT_EQ(ActiveScene(), "LevelBase");
  EXPECT_EQ(Levels().CurrentLevel(), 3);
  EXPECT_FALSE(Levels().isFinished);
}

TEST_F(LevelSceneManagerTest, ALevelJumpOutsideTheTableIsIgnored) {
  StartAt(1, 6);
  // The table has 6 levels, so the valid numbers are 1 to 6. A refused jump must leave both the
  // running level and the stored one at index 1.
  for (int level : {0, -3, 7}) {
    SCOPED_TRACE(level);
    EXPECT_FALSE(Levels().CalculateLevelCanGo(level));
    Levels().GotoLevel(level);
    Step(2);
    EXPECT_EQ(Levels().CurrentLevel(), 1);
    EXPECT_EQ(DataManager::Instance().UserData.CurrentLevel(), 1);
  }
  // The top of the range is still allowed: number 6 is index 5.
  Levels().GotoLevel(6);
  Step(2);
  EXPECT_EQ(Levels().CurrentLevel(), 5);
  EXPECT_EQ(DataManager::Instance().UserData.CurrentLevel(), 5);
  EXPECT_EQ(ActiveScene(), "LevelBase");
}

// An index below 0 is raised to 0 rather than used to look into the table.
TEST_F(LevelSceneManagerTest, ANegativeStoredLevelStartsAtTheFirst) {
  StartAt(-4);
  EXPECT_EQ(Levels().CurrentLevel(), 0);
  EXPECT_EQ(ActiveScene(), "LevelBase");
}

// A unit is due when the level index is a nonzero multiple of the period and is not the level that
// last gave one, or when the defeats are a nonzero multiple. Index 10 with period 5 is due, index
// 0 is not, and 10 defeats count as 5 do. Periods 0 and 1 give nothing.
TEST_F(LevelSceneManagerTest, TheFreeUnitComesByLevelNumberOrAfterARunOfDefeats) {
  StartAt(0, 20);
  using Due = LevelSceneManager::FreeUnit;
  struct Case {
    int level;
    int lastFreeUnitLevel;
    int defeats;
    int period;  // both periods
    Due due;
  };
  const Case cases[] = {
      {5, 0, 0, 5, Due::ByLevel},    {10, 0, 0, 5, Due::ByLevel},  {5, 5, 0, 5, Due::None},
      {0, 3, 0, 5, Due::None},       {4, 0, 0, 5, Due::None},      {6, 0, 0, 5, Due::None},
      {3, 0, 5, 5, Due::ByDefeats},  {3, 0, 10, 5, Due::ByDefeats}, {3, 0, 4, 5, Due::None},
      {3, 0, 0, 5, Due::None},       {5, 0, 5, 0, Due::None},      {5, 0, 5, 1, Due::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " defeats " << c.defeats << " period " << c.period);
    // Besides checking the number, this is the step that hands the case's level to the manager;
    // nothing else in the loop does. It takes a number counted from 1, hence the added 1.
    ASSERT_TRUE(Levels().CalculateLevelCanGo(c.level + 1));
    auto& save = DataManager::Instance().SaveGameData;
    save.lastFreeUnitLevel = c.lastFreeUnitLevel;
    save.defeatTimes = c.defeats;
    GameConfig::Instance().levelPassedForFreeUnit = c.period;
    GameConfig::Instance().defeatedTimesForFreeUnit = c.period;
    EXPECT_EQ(Levels().FreeUnitDue(), c.due);
  }
}

TEST_F(LevelSceneManagerTest, TheRatingComesDueAtTheFirstLevelThenEveryFewWins) {
  // The shipped defaults: first after level 3, then every 5 levels.
  StartAt(0);
  EXPECT_EQ(Levels().LevelForRate(), 3);
  std::vector<int> due;
  // Nine wins lead from index 0 to index 9, the last of the ten levels, so each win here still
  // lands inside the table.
  for (int i = 0; i < 9; ++i) {
    Levels().WinLevel();
    Step(2);
    due.push_back(Levels().LevelForRate());
  }
  // Level 3 is the due one; the value moves on with the win after it.
  EXPECT_EQ(due, (std::vector<int>{3, 3, 3, 8, 8, 8, 8, 8, 13}));

  // A player far beyond the first prompt gets the next one a period later.
  RestartProgram();
  StartAt(7);
  // Index 7 is already past the first prompt at 3, so the next one is counted from the current
  // level: 7 + 5 = 12.
  EXPECT_EQ(Levels().LevelForRate(), 12);

  // Once rated, nothing moves.
  DataManager::Instance().SettingData.SetHasRate(true);
  for (int i = 0; i < 7; ++i) Levels().WinLevel();
  EXPECT_EQ(Levels().LevelForRate(), 12);
}

// Indexes 0 and 3 are levels 1 and 4, where being offline and pressing back have no effect. From
// index 4 on, being offline opens one popup and the back key, while online, opens the other.
TEST_F(LevelSceneManagerTest, LevelsOneToFourIgnoreConnectivityAndTheBackKey) {
  struct Case {
    int level;
    bool reachable;
    bool backKey;
    std::vector<std::string> popups;
  };
  const Case cases[] = {
      {0, false, true, {}},
      {3, false, true, {}},
      {4, false, false, {"PopupNoInternet"}},
      {4, true, true, {"PopupQuit"}},
      {4, true, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level + 1);
    StartAt(c.level);
    engine::Application::SetInternetReachability(c.reachable ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                             : engine::NetworkReachability::NotReachable);
    // The key goes in before the frames are stepped, so that a frame's input check can see it.
    if (c.backKey) engine::InputInjector::KeyDown(engine::KeyCode::Escape);
    Step(3);
    EXPECT_EQ(ActivePopups(), c.popups);
    // Each case gets a fresh program, so a popup opened by one cannot be counted in the next.
    RestartProgram();
  }
}

// Closing takes two things together: the network must be back and OK must be pressed. Either alone
// leaves the popup open or brings it back.
TEST_F(LevelSceneManagerTest, TheNoInternetPopupStaysUntilTheNetworkReturnsAndOkIsPressed) {
  StartAt(4);
  engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
  Step(2);
  ASSERT_EQ(ActivePopups(), std::vector<std::string>{"PopupNoInternet"});
  EXPECT_TRUE(GameInfo::IsPopupNoInternetShow);
  // OK while still offline: it comes back at once.
  Popups().PopupNoInternet->OnOkClicked();
  Step(2);
  EXPECT_EQ(ActivePopups(), std::vector<std::string>{"PopupNoInternet"});
  // The network returning alone does not close it.
  engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  Step(30);
  EXPECT_EQ(ActivePopups(), std::vector<std::string>{"PopupNoInternet"});
  Popups().PopupNoInternet->OnOkClicked();
  Step(30);
  EXPECT_TRUE(ActivePopups().empty());
  EXPECT_FALSE(GameInfo::IsPopupNoInternetShow);
}

TEST_F(LevelSceneManagerTest, AConfiguredProbePageIsFetchedEveryMinuteFromLevelFive) {
  testing_support::LoopbackServer server;
  server.Put("probe.html", "<html itemscope itemtype=\"http://schema.org/WebPage\"><body>ok</body></html>");
  server.Put("plain.html", "<html><body>captive portal</body></html>");
  ASSERT_TRUE(server.Start());
  for (const char* page : {"/probe.html", "/plain.html"}) {
    SCOPED_TRACE(page);
    // Set before StartAt, so the address is in the configuration when the shell starts.
    GameConfig::Instance().internetProbeUrl = server.Url(page);
    StartAt(4);
    // Drops the lines written during the start, so that a result found later comes from the timed
    // check. At 59 s there must be none, and at 61 s there must be one.
    log->Clear();
    RunSeconds(59);
    EXPECT_FALSE(log->Has("Connect Internet success!") || log->Has("Not Found Connection!"));
    RunSeconds(2);
    bool connected = std::string(page) == "/probe.html";
    EXPECT_TRUE(log->Has(connected ? "Connect Internet success!" : "Not Found Connection!"));
    // A page that answers but lacks the marker counts as offline, and the popup opens although the
    // reachability was not changed.
    EXPECT_EQ(ActivePopups(), connected ? std::vector<std::string>{} : std::vector<std::string>{"PopupNoInternet"});
    RestartProgram();
  }
}

TEST_F(LevelSceneManagerTest, ALevelLoadHidesEveryPopupButTheNoInternetOne) {
  StartAt(1);
  Popups().PopupAlert->Show("Not enough money");
  Popups().PopupLoading->Show(false);
  Popups().PopupNoInternet->Show();
  Popups().PopupQuit->Show();
  ASSERT_EQ(ActivePopups().size(), 4u);
  // Cleared after the popups were opened, so the lines checked below were written by the level
  // load and not by the Show calls.
  log->Clear();
  Levels().RestartLevel();
  Step(2);
  EXPECT_EQ(ActivePopups(), std::vector<std::string>{"PopupNoInternet"});
  EXPECT_TRUE(log->Has("Popup: PopupNoInternet - True"));
  EXPECT_TRUE(log->Has("Popup: PopupAlert - False"));
  EXPECT_EQ(Levels().CurrentLevel(), 1);
}

// The boss scene is played on top of the current level: the index stays 3 while it runs, and the
// win moves on to 4 and back to the normal level scene.
TEST_F(LevelSceneManagerTest, TheBossSceneKeepsTheLevelAndAWinAdvancesFromIt) {
  StartAt(3);
  Levels().LoadBossLevel();
  Step(2);
  EXPECT_EQ(ActiveScene(), "LevelBoss");
  EXPECT_EQ(Levels().CurrentLevel(), 3);
  Levels().WinLevel();
  Step(2);
  EXPECT_EQ(ActiveScene(), "LevelBase");
  EXPECT_EQ(Levels().CurrentLevel(), 4);
}

}  // namespace
