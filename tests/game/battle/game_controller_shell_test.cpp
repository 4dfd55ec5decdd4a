// The battle controller with a main controller present: the steps it hands to the game
// shell (wallet, popups, HUD, offers) reach the registered LevelShell in order.
#include <gtest/gtest.h>

#include "content/scenes/level_scene.h"
#include "content/units/unit_prefabs.h"
#include "game/battle/level_base.h"
#include "game/battle/level_shell.h"
#include "game/board/field.h"
#include "game/config/game_config.h"
#include "game/save/data_manager.h"
#include "platform/engine/pool.h"
#include "platform/gui/rect_transform.h"
#include "platform/gui/selectable.h"
#include "content/scenes/level_fake_scene.h"
#include "shell/main_controller.h"
#include "tests/game/battle/battle_fixture.h"

namespace {
using namespace engine;

// Records what the battle controller asks of the game shell as short text lines, in call order,
// and checks them against the steps of a battle. RecordingShell appends a line when a recorded
// method runs; the fixture registers it before a level starts, and the tests clear the list, act,
// then search it or compare its end. The lists and the shell belong to the fixture object, so they
// outlive a Restart inside a test. Loops that play several cases therefore finish a pass with
// Restart, the content registrations and another SetUp, which brings back the main controller and
// the level row for the next Start.
class RecordingShell : public LevelShell {
 public:
  std::vector<std::string> calls;
  // The answer PlaceOffer and ShowOfferPopup give back to the controller. It stays true in these
  // tests, so the controller is told that an offer exists.
  bool hasOffers = true;

  void SpendGem(int64_t amount) override { calls.push_back("SpendGem " + std::to_string(amount)); }
  void SetUIOnFight() override { calls.push_back("SetUIOnFight"); }
  void SetUIOnWin() override { calls.push_back("SetUIOnWin"); }
  void SetUIResult(bool win) override { calls.push_back(std::string("SetUIResult ") + (win ? "win" : "loss")); }
  void HideUIResult() override { calls.push_back("HideUIResult"); }
  void SetUIOnDelete() override { calls.push_back("SetUIOnDelete"); }
  void SetUIOnPlayingImmediately() override { calls.push_back("SetUIOnPlayingImmediately"); }
  void SetButtonAdsTrigger(GameObject* button) override { calls.push_back("AdsTrigger " + button->name()); }
  void ShowAlert(const std::string& text) override { calls.push_back("Alert " + text); }
  void ShowBossPopup() override { calls.push_back("BossPopup"); }
  void ShowVictory(bool boss) override { calls.push_back(std::string("Victory ") + (boss ? "boss" : "level")); }
  void ShowDefeat(bool boss) override { calls.push_back(std::string("Defeat ") + (boss ? "boss" : "level")); }
  void ShowUnlockUnit(const PrefabPtr& unit, const UnitStatPtr&) override {
    calls.push_back("Unlock " + (unit ? unit->name : std::string("none")));
  }
  void CheckAndShowReward() override { calls.push_back("CheckAndShowReward"); }
  void StopReward() override { calls.push_back("StopReward"); }
  void ShowFloatGem(const glm::vec3&, int64_t amount) override { calls.push_back("FloatGem " + std::to_string(amount)); }
  bool PlaceOffer(int level, Race race, Transform* anchor) override {
    // The level and race become the same short name the board uses, so level 5 Ranger reads
    // "PlaceOffer R5". The suffix " anchored" shows that the controller passed a real transform
    // and not null.
    calls.push_back("PlaceOffer " + BattleTest::Name(level, race) + (anchor ? " anchored" : ""));
    return hasOffers;
  }
  bool ShowOfferPopup(int level, Race race) override {
    calls.push_back("OfferPopup " + BattleTest::Name(level, race));
    return hasOffers;
  }
  void ClearOfferAdsCount() override { calls.push_back("ClearOfferAdsCount"); }
  // Answers no and leaves no line in the list, so tutorial checks cannot disturb the call
  // sequences the tests compare.
  bool HasTutorial() const override { return false; }
  void CheckTutorial(int) override {}

  bool Called(const std::string& call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }
  // Index of the first such call, or -1.
  int At(const std::string& call) const {
    auto it = std::find(calls.begin(), calls.end(), call);
    return it == calls.end() ? -1 : static_cast<int>(it - calls.begin());
  }
};

class ShellBattleTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    // The main controller has to exist before Start, because the level looks for one when it
    // opens. It is kept across scene loads so that opening the level does not destroy it.
    auto* go = GameObject::Create("MainController");
    go->AddComponent<MainController>();
    DontDestroyOnLoad(go);
    // The shell is handed over by address and stays owned by the fixture, which is why TearDown
    // has to take it back while the fixture still exists.
    LevelShell::Register(&shell);
    SetLevelRow({"M0"});
  }
  void TearDown() override {
    LevelShell::Unregister(&shell);
    BattleTest::TearDown();
  }
  RecordingShell shell;
};

TEST_F(ShellBattleTest, GemPurchaseAlertsOrSpends) {
  struct Case {
    int64_t gems;
    bool fullBoard;
    const char* expected;  // the shell call the press ends with
    bool bought;
  };
  // The price is 24, so 23 gems is one short and 24 is just enough. The third case has plenty of
  // gems, which leaves the full board as the reason for the refusal.
  const Case cases[] = {{23, false, "Alert Not enough money", false},
                        {24, false, "SpendGem 24", true},
                        {1000, true, "Alert No more space left", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    std::map<int, std::string> board;
    if (c.fullBoard)
      for (int i = 0; i < Field::kCells; ++i) board[i] = "R0";
    SetSavedBoard(board);
    DataManager::Instance().UserData.SetGem(c.gems);
    Start();
    ASSERT_TRUE(controller->HasMainController());
    // Opening the level makes shell calls of its own, such as placing offers. Clearing here leaves
    // the calls that follow from the press.
    shell.calls.clear();
    controller->BuyWithGems(Race::Melee);  // a Melee unit costs 24 with one owned
    ASSERT_FALSE(shell.calls.empty());
    EXPECT_EQ(shell.calls.back(), c.expected);
    // With an empty saved board the purchase lands on cell 0, so an entry there means the unit was
    // bought. On the full board cell 0 already holds R0, and the second condition keeps that unit
    // from counting as a purchase.
    EXPECT_EQ(DataManager::Instance().SaveGameData.Units.count(0) == 1 && !c.fullBoard, c.bought);
    Restart();
    content::RegisterUnitPrefabs();
    content::RegisterLevelScenes();
    SetUp();
  }
}

// Makes the same level 1 Melee unit twice through CreateUnit, without a drag. The first time level
// 1 is missing from beastUnlocked, so the unlock sound and popup come and the list grows from 0 to
// 0, 1; the second time the level is known and the plain merge sound plays.
TEST_F(ShellBattleTest, AMergeToANewLevelUnlocksInsteadOfTheMergeSound) {
  Start();
  glm::vec3 at = controller->field->GetPlaceableBox(4)->transform()->position();
  sounds.played.clear();
  controller->CreateUnit(1, Race::Melee, at, glm::vec3(1.0f), Team::Player, true);
  EXPECT_EQ(sounds.played, std::vector<std::string>{"Audios/HeroUnlock"});
  EXPECT_TRUE(shell.Called("Unlock " + content::UnitPrefabName(Race::Melee, 1)));
  EXPECT_EQ(DataManager::Instance().SaveGameData.beastUnlocked, (std::vector<int32_t>{0, 1}));
  sounds.played.clear();
  controller->CreateUnit(1, Race::Melee, at, glm::vec3(1.0f), Team::Player, true);
  EXPECT_EQ(sounds.played, std::vector<std::string>{"Audios/Merge"});
  // The merge effect came from the pool.
  EXPECT_GE(Pool::SpawnedCount(), 2);
}

TEST_F(ShellBattleTest, TheAutomaticOfferFollowsTheDefeatCount) {
  GameConfig::Instance().levelsForShowOffer = 0;
  GameConfig::Instance().defeatedTimesForShowOffer = 3;
  // With an interval of 3 the popup is expected when the defeat count leaves remainder 1: counts
  // 1, 4 and 7 show it, 2 and 3 do not. Placing the two offers does not depend on the count.
  for (int defeats : {1, 2, 3, 4, 7}) {
    SCOPED_TRACE(defeats);
    auto& save = DataManager::Instance().SaveGameData;
    save.justDefeated = true;
    save.defeatTimes = defeats;
    SetSavedBoard({{0, "R5"}});
    shell.calls.clear();
    Start();
    // The strongest Melee unit around is the level 0 enemy, so M3 comes from the floor under the
    // level maxima, while R5 is the level of the saved unit.
    EXPECT_TRUE(shell.Called("PlaceOffer M3 anchored"));
    EXPECT_TRUE(shell.Called("PlaceOffer R5 anchored"));
    EXPECT_EQ(shell.Called("OfferPopup R5"), defeats % 3 == 1);
    EXPECT_TRUE(log->Has("Max ranger level: 5"));
    Restart();
    content::RegisterUnitPrefabs();
    content::RegisterLevelScenes();
    SetUp();
    // Set again because the fixture has just been set up afresh for the next pass.
    GameConfig::Instance().levelsForShowOffer = 0;
    GameConfig::Instance().defeatedTimesForShowOffer = 3;
  }
}

TEST_F(ShellBattleTest, ResultFlowsShowThePopupAfterTheDelay) {
  struct Case {
    const char* adFlow;
    bool win;
    const char* popup;
  };
  // The result HUD is expected for "ad_2" whether the fight is won or lost; the other two flows go
  // to the popup without it.
  const Case cases[] = {{"ad_1", true, "Victory level"}, {"ad_2", true, "Victory level"},
                        {"ad_3", false, "Defeat level"}, {"ad_2", false, "Defeat level"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.adFlow) + (c.win ? " win" : " loss"));
    GameConfig::Instance().adFlow = c.adFlow;
    SetSavedBoard({{0, "M0"}});
    DataManager::Instance().SaveGameData.defeatTimes = 2;
    Start();
    controller->Fight();
    // Both sides have a single unit, so one death ends the fight. The handler exists because Fight
    // has installed it, and calling it directly skips the combat.
    Unit* dying = c.win ? controller->enemyTeam()[0] : controller->playerTeam()[0];
    dying->OnDie(dying);
    bool resultHud = std::string(c.adFlow) == "ad_2";
    EXPECT_EQ(shell.Called(std::string("SetUIResult ") + (c.win ? "win" : "loss")), resultHud);
    EXPECT_EQ(sounds.played.back(), c.win ? "Audios/Win" : "Audios/Lose");
    // The popup must still be missing 2.4 seconds after the death and must be there at 3.2
    // seconds.
    RunSeconds(2.4);
    EXPECT_FALSE(shell.Called(c.popup));
    RunSeconds(0.8);  // the rest of the wait and the half-second fade
    EXPECT_TRUE(shell.Called(c.popup));
    if (resultHud) {
      EXPECT_LT(shell.At("HideUIResult"), shell.At(c.popup));
    }
    auto& save = DataManager::Instance().SaveGameData;
    // The count starts at 2: a win sets it back to 0, a loss raises it to 3.
    EXPECT_EQ(save.defeatTimes, c.win ? 0 : 3);
    EXPECT_EQ(shell.Called("SetUIOnWin"), c.win);
    EXPECT_EQ(shell.Called("ClearOfferAdsCount"), c.win);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    Restart();
    content::RegisterUnitPrefabs();
    content::RegisterLevelScenes();
    // Called searches the whole list, so a popup or HUD line left from this pass would satisfy or
    // break the checks of the next one.
    shell.calls.clear();
    sounds.played.clear();
    SetUp();
  }
}

TEST_F(ShellBattleTest, HandLaidVictoryFadesAtTwoSecondsAndShowsThePopupAtTwoAndAHalf) {
  content::RegisterLevelFakeScene();
  Start("LevelFake");
  controller->Fight();
  // A copy of the team, since a reported death removes the unit from the controller's own list and
  // would upset a loop over it.
  auto enemies = controller->enemyTeam();
  for (Unit* enemy : enemies) enemy->OnDie(enemy);
  ASSERT_FALSE(controller->IsPlaying());
  EXPECT_EQ(sounds.played.back(), "Audios/Win");
  RectTransform* panel = controller->levelBase()->PanelLoader;
  // The running total is 1.9 seconds here, then 2.1 and 2.6. That brackets the panel's appearance
  // at 2.0 and the popup's at 2.5.
  RunSeconds(1.9);
  EXPECT_FALSE(panel->gameObject()->activeSelf());
  RunSeconds(0.2);
  EXPECT_TRUE(panel->gameObject()->activeSelf());
  EXPECT_FALSE(shell.Called("Victory level"));
  RunSeconds(0.5);
  EXPECT_TRUE(shell.Called("Victory level"));
  EXPECT_TRUE(shell.Called("SetUIOnWin"));
  EXPECT_EQ(DataManager::Instance().SaveGameData.defeatTimes, 0);
}

TEST_F(ShellBattleTest, DeleteModeAndFightTellTheHud) {
  SetSavedBoard({{0, "M0"}});
  Start();
  LevelBase* host = controller->levelBase();
  host->btnDeleteMode->onClick.Invoke();
  host->btnStopDeleteMode->onClick.Invoke();
  controller->fightButton->onClick.Invoke();
  // Three clicks with two calls each: entering delete mode stops the rewards, leaving it checks
  // them again, and starting the fight stops them once more.
  std::vector<std::string> expected{"SetUIOnDelete", "StopReward", "SetUIOnPlayingImmediately", "CheckAndShowReward",
                                    "SetUIOnFight", "StopReward"};
  // Compares the end of the list, because the calls made while the level opened come first. The
  // list must hold at least six calls for this range to be valid.
  std::vector<std::string> tail(shell.calls.end() - static_cast<long>(expected.size()), shell.calls.end());
  EXPECT_EQ(tail, expected);
}

}  // namespace
