// The battle controller of a level opened on its own: building both armies, buying,
// delete mode, the fight's death reports and what a fight leaves behind.
#include <gtest/gtest.h>

#include "content/scenes/level_scene.h"
#include "content/units/unit_prefabs.h"
#include "game/battle/level_base.h"
#include "game/board/field.h"
#include "game/config/game_config.h"
#include "game/enemies/field_enemy.h"
#include "game/enemies/place_holders.h"
#include "game/save/data_manager.h"
#include "game/units/unit_manager.h"
#include "platform/engine/pool.h"
#include "platform/engine/prefs.h"
#include "platform/gui/graphic.h"
#include "platform/gui/selectable.h"
#include "platform/physics/layer_mask.h"
#include "platform/render/light.h"
#include "tests/game/battle/battle_fixture.h"

namespace {
using namespace engine;

// Opens levels without a main controller and checks the board, the stored layout, the buttons and
// the outcome of fights. A test usually writes an enemy row and a saved board, lets Start build
// both armies from them, and then acts through the controller, a button or a unit's death handler.
// Board gives the units standing on cells and Saved the stored layout, both as a race letter and a
// level, so M5 is a level 5 Melee unit. Loops register prefabs and scenes again after a Restart,
// before the next Start. Shown treats a null component as hidden and reads the object's own active
// flag, not its parents'.
bool Shown(const Component* c) { return c && c->gameObject()->activeSelf(); }

TEST_F(BattleTest, LevelStartMaximaCountEnemiesAndSavedUnitsWithAFloor) {
  struct Case {
    int minOfferUnitLevel;
    int melee, ranger;
  };
  // The maxima cover enemies and saved units: Melee 5 comes from the saved M5, Ranger 4 from the
  // enemy R4. The floor is one below minOfferUnitLevel, so 4 gives 3 and changes nothing, while 8
  // gives 7 and lifts both.
  const Case cases[] = {{4, 5, 4}, {1, 5, 4}, {8, 7, 7}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.minOfferUnitLevel);
    GameConfig::Instance().minOfferUnitLevel = c.minOfferUnitLevel;
    // The blank middle entry makes no unit but keeps its place. R4 is therefore the second unit of
    // the team and still stands on position 2, counted from 0.
    SetLevelRow({"M2", "", "R4"});
    SetSavedBoard({{0, "M5"}, {3, "R1"}});
    Start();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->maxima().melee, c.melee);
    EXPECT_EQ(controller->maxima().ranger, c.ranger);
    EXPECT_EQ(controller->enemyTeam().size(), 2u);
    EXPECT_EQ(Board(), (std::map<int, std::string>{{0, "M5"}, {3, "R1"}}));
    // Enemy i stands on enemy position i.
    glm::vec3 third;
    ASSERT_TRUE(controller->fieldEnemy->TryGetPosition(2, third));
    EXPECT_EQ(controller->enemyTeam()[1]->transform()->position(), third);
    EXPECT_TRUE(log->Has("Is Has Main Controller: False"));
    Restart();
    content::RegisterUnitPrefabs();
    content::RegisterLevelScenes();
  }
}

TEST_F(BattleTest, BuyingTakesTheFirstFreeCellAndRecordsIt) {
  SetLevelRow({"M0"});
  // Cells 0, 1 and 3 are taken, so the purchase has to fill the gap at 2 and not go behind the
  // last unit.
  SetSavedBoard({{0, "M0"}, {1, "R0"}, {3, "M1"}});
  Start();
  auto& save = DataManager::Instance().SaveGameData;
  int humans = save.humanOwned;
  ASSERT_TRUE(controller->TryBuyUnit(0, Race::Ranger));
  EXPECT_EQ(Board(), (std::map<int, std::string>{{0, "M0"}, {1, "R0"}, {2, "R0"}, {3, "M1"}}));
  // No Save call comes before this check: buying writes the stored layout itself.
  EXPECT_EQ(Saved(), Board());
  EXPECT_EQ(save.humanOwned, humans + 1);
  EXPECT_EQ(sounds.played, std::vector<std::string>{"Audios/PurchaseHuman"});
  EXPECT_EQ(controller->GetUnit(2)->gameObject()->layer(), LayerMask::NameToLayer("Unit"));
  EXPECT_TRUE(controller->GetUnit(2)->gameObject()->CompareTag("Player"));
}

// A stored layout naming cells outside the board (-1 once read as "the first free cell",
// which put two units on one cell and lost one at the next save) loads only its real cells;
// the stored text is kept aside whole, and a bought unit takes a free cell of its own.
TEST_F(BattleTest, SavedLayoutEntriesOutsideTheBoardAreKeptAsideAndNeverShareACell) {
  // Cells 0 and 2 are the valid entries. The keys -1 and 15 lie just outside the board, 2147483648
  // is one more than a signed 32-bit integer holds, and "01" is not the plain spelling of a cell
  // number, so it must not load as cell 1.
  const std::string stored =
      R"({"Units":{"-1":{"level":3,"race":1},"0":{"level":1,"race":1},"15":{"level":2,"race":0},)"
      R"("2147483648":{"level":2,"race":0},"01":{"level":4,"race":0},"2":{"level":0,"race":0}}})";
  // Written before the Restart, so that the save data is read again from this text.
  engine::PlayerPrefs::SetString("SaveGameData", stored);
  Restart();
  content::RegisterUnitPrefabs();
  content::RegisterLevelScenes();
  SetLevelRow({"M0"});
  Start();
  // Cell 1 is free because the "01" entry was dropped. The Melee unit bought below takes that
  // cell.
  EXPECT_EQ(Board(), (std::map<int, std::string>{{0, "M1"}, {2, "R0"}}));
  EXPECT_EQ(engine::PlayerPrefs::GetString("SaveGameData.unreadable"), stored);
  EXPECT_TRUE(log->Contains("Units entry \"-1\" names no cell of the board (0 to 14)"));
  ASSERT_TRUE(controller->TryBuyUnit(0, Race::Melee));
  controller->Save();
  EXPECT_EQ(Saved(), (std::map<int, std::string>{{0, "M1"}, {1, "M0"}, {2, "R0"}}));
  EXPECT_EQ(Saved(), Board());
  size_t playerUnits = 0;
  // Board holds one name per cell, so two units sharing a cell would look like one there. Counting
  // the player's units under the root, with the comparison adding 0 or 1, brings such a pair to
  // light.
  for (Unit* unit : controller->unitsRoot->GetComponentsInChildren<Unit>()) playerUnits += unit->team == Team::Player;
  EXPECT_EQ(playerUnits, Board().size()) << "every player unit stands on a cell of its own";
}

TEST_F(BattleTest, BuyingOnAFullBoardFailsAndChangesNothing) {
  SetLevelRow({"M0"});
  std::map<int, std::string> full;
  for (int i = 0; i < Field::kCells; ++i) full[i] = i % 2 ? "R0" : "M0";
  SetSavedBoard(full);
  Start();
  auto& save = DataManager::Instance().SaveGameData;
  // The owned counters have to stay put when a purchase is refused, since the price depends on how
  // many units are owned.
  int beasts = save.beastOwned, humans = save.humanOwned;
  // Counts units of both teams in the scene, so that a unit created and then left without a cell
  // would show up as a difference afterwards.
  size_t units = controller->unitsRoot->GetComponentsInChildren<Unit>().size();

  EXPECT_FALSE(controller->TryBuyUnit(0, Race::Melee));
  controller->BuyWithGems(Race::Ranger);  // free without a shell, but there is no room
  Step();
  EXPECT_EQ(Saved(), full);
  EXPECT_EQ(save.beastOwned, beasts);
  EXPECT_EQ(save.humanOwned, humans);
  EXPECT_EQ(controller->unitsRoot->GetComponentsInChildren<Unit>().size(), units);
  EXPECT_TRUE(sounds.played.empty());
  // A full board offers no purchase.
  LevelBase* host = controller->levelBase();
  for (const Component* b : {static_cast<const Component*>(controller->buyBeastGemButton),
                             static_cast<const Component*>(controller->buyHumanGemButton),
                             static_cast<const Component*>(host->buyMeleeAd), static_cast<const Component*>(host->buyRangerAd)})
    EXPECT_FALSE(Shown(b));
}

TEST_F(BattleTest, StandaloneButtonsBuyThroughTheirClicks) {
  SetLevelRow({"M0"});
  // An empty layout makes the target cells known: the first purchase goes to cell 0, the second to
  // cell 1.
  DataManager::Instance().SaveGameData.Units.clear();
  Start();
  LevelBase* host = controller->levelBase();
  // Level 1 with no gems: the gem buttons go, the ad buttons stay as authored.
  EXPECT_FALSE(Shown(controller->buyBeastGemButton));
  EXPECT_TRUE(Shown(host->buyMeleeAd));
  EXPECT_EQ(controller->buyBeastPriceText->text, "24");
  // Invoking onClick runs the handler directly, so the gem button works here although it is
  // hidden. Without a shell neither purchase needs gems or an advert.
  host->buyMeleeAd->onClick.Invoke();
  controller->buyHumanGemButton->onClick.Invoke();
  Step();
  EXPECT_EQ(Saved(), (std::map<int, std::string>{{0, "M0"}, {1, "R0"}}));
  // One Melee purchase raises the Melee price from 24 to 28.
  EXPECT_EQ(controller->buyBeastPriceText->text, "28");
}

TEST_F(BattleTest, DeleteModeLayoutAndLights) {
  SetLevelRow({"M0"});
  SetSavedBoard({{0, "M0"}, {1, "M0"}});
  Start();
  LevelBase* host = controller->levelBase();
  // Delete mode swaps the whole layout: the main light drops to 0.4, the highlight light comes on,
  // and the fight, buying and offer objects give way to the delete zone and the stop button.
  host->btnDeleteMode->onClick.Invoke();
  EXPECT_TRUE(controller->field->isDeleteMode);
  EXPECT_FLOAT_EQ(host->defaultLight->intensity, 0.4f);
  EXPECT_TRUE(host->highlightLight->gameObject()->activeSelf());
  for (const Component* hidden : std::initializer_list<const Component*>{
           controller->fightButton, controller->buyBeastGemButton, controller->buyHumanGemButton, host->buyMeleeAd,
           host->buyRangerAd, host->btnDeleteMode})
    EXPECT_FALSE(Shown(hidden)) << hidden->gameObject()->name();
  EXPECT_FALSE(host->meleeOffer->activeSelf());
  EXPECT_FALSE(host->rangerOffer->activeSelf());
  EXPECT_TRUE(host->deleteZone->activeSelf());
  EXPECT_TRUE(Shown(host->btnStopDeleteMode));

  // Leaving has to undo the swap in full, including the light's intensity of 1.0.
  host->btnStopDeleteMode->onClick.Invoke();
  EXPECT_FALSE(controller->field->isDeleteMode);
  EXPECT_FLOAT_EQ(host->defaultLight->intensity, 1.0f);
  EXPECT_FALSE(host->highlightLight->gameObject()->activeSelf());
  EXPECT_TRUE(Shown(controller->fightButton));
  EXPECT_TRUE(Shown(host->btnDeleteMode));
  EXPECT_TRUE(host->meleeOffer->activeSelf());
  EXPECT_FALSE(host->deleteZone->activeSelf());
  EXPECT_FALSE(Shown(host->btnStopDeleteMode));
  // Level 1 with no gems: the refresh shows no button, so the ad buttons shown before
  // delete mode come back.
  EXPECT_FALSE(Shown(controller->buyBeastGemButton));
  EXPECT_TRUE(Shown(host->buyMeleeAd));
  EXPECT_TRUE(Shown(host->buyRangerAd));
}

// Reports the deaths straight to the handlers the fight installed.
class DeathReportTest : public BattleTest {
 protected:
  // The enemy row and the board must be set before Start, which builds the armies from them, and
  // Fight must run before a test reads OnDie, since it installs the handlers.
  void Begin(const std::vector<std::string>& enemies, const std::map<int, std::string>& board) {
    SetLevelRow(enemies);
    SetSavedBoard(board);
    Start();
    controller->Fight();
    ASSERT_TRUE(controller->IsPlaying());
  }
  // The handler comes as its own argument so that a copy taken earlier can still be called after
  // the controller has emptied the unit's OnDie. An empty handler fails the assertion instead of
  // throwing.
  static void Report(Unit* unit, const std::function<void(Unit*)>& handler) {
    ASSERT_TRUE(handler);
    handler(unit);
  }
};

TEST_F(DeathReportTest, LastEnemyAndLastPlayerInOneFrameTheFirstReportWins) {
  struct Case {
    bool enemyFirst;
    const char* result;
    bool justDefeated;
    int defeatTimes;
  };
  for (const Case c : {Case{true, "WIN", false, 0}, Case{false, "LOSE", true, 1}}) {
    SCOPED_TRACE(c.result);
    Begin({"M0"}, {{0, "M0"}});
    Unit* enemy = controller->enemyTeam()[0];
    Unit* player = controller->playerTeam()[0];
    // Both handlers are copied before the first report, because that report ends the fight and
    // clears the survivor's OnDie.
    auto enemyDies = enemy->OnDie, playerDies = player->OnDie;
    if (c.enemyFirst) {
      Report(enemy, enemyDies);
      Report(player, playerDies);
    } else {
      Report(player, playerDies);
      Report(enemy, enemyDies);
    }
    EXPECT_FALSE(controller->IsPlaying());
    EXPECT_TRUE(log->Has(c.result));
    // The sum counts both kinds of result, so it catches a second report that adds the opposite
    // result as well as one that repeats the first.
    EXPECT_EQ(log->Count("WIN") + log->Count("LOSE"), 1);
    auto& save = DataManager::Instance().SaveGameData;
    EXPECT_EQ(save.justDefeated, c.justDefeated);
    EXPECT_EQ(save.defeatTimes, c.defeatTimes);
    // The survivor's reports are switched off.
    Unit* survivor = c.enemyFirst ? player : enemy;
    EXPECT_FALSE(survivor->OnDie);
    EXPECT_FALSE(survivor->OnHit);
    Restart();
    content::RegisterUnitPrefabs();
    content::RegisterLevelScenes();
    // The counts of WIN and LOSE cover the whole log, so the lines of this pass must be gone
    // before the next.
    log->Clear();
  }
}

TEST_F(DeathReportTest, ARepeatedReportIsHarmless) {
  Begin({"M0", "R0"}, {{0, "M0"}});
  Unit* first = controller->enemyTeam()[0];
  auto dies = first->OnDie;
  Report(first, dies);
  // The second report names a unit that has already left the team. It must neither remove the
  // remaining enemy nor make the controller believe the team is empty.
  Report(first, dies);
  EXPECT_EQ(controller->enemyTeam().size(), 1u);
  EXPECT_TRUE(controller->IsPlaying());
  EXPECT_FALSE(log->Contains("All enemy die"));
  Unit* second = controller->enemyTeam()[0];
  Report(second, second->OnDie);
  EXPECT_TRUE(log->Has("--- All enemy die"));
  EXPECT_EQ(log->Count("WIN"), 1);
  // A report that arrives after the victory, through the handler copied earlier, must not announce
  // a second win.
  Report(second, dies);
  EXPECT_EQ(log->Count("WIN"), 1);
}

TEST_F(DeathReportTest, PooledObjectsGoBackAQuarterSecondAfterTheEnd) {
  // The prefab builds nothing; the pool just needs a registered name to spawn from.
  Resources::RegisterPrefab("BattleTest/Pooled", [](GameObject&) {});
  Begin({"M0"}, {{0, "M0"}});
  Pool::Spawn("BattleTest/Pooled", glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
  Pool::Spawn("BattleTest/Pooled", glm::vec3(1.0f), glm::quat(1, 0, 0, 0));
  Unit* enemy = controller->enemyTeam()[0];
  Report(enemy, enemy->OnDie);
  // The objects are still out 0.2 seconds after the end and back at 0.3, which brackets the
  // quarter second. The first check allows more than two because the fight may have spawned pooled
  // objects too.
  RunSeconds(0.2);
  EXPECT_GE(Pool::SpawnedCount(), 2);
  RunSeconds(0.1);
  EXPECT_EQ(Pool::SpawnedCount(), 0);
  // Both objects are waiting for reuse, which shows that they were returned and not destroyed.
  EXPECT_EQ(Pool::AvailableCount("BattleTest/Pooled"), 2);
}

TEST_F(BattleTest, AFightLeavesTheSavedBoardAlone) {
  struct Case {
    std::vector<std::string> enemies;
    std::map<int, std::string> board;
    const char* result;
  };
  // The sides are far apart in strength so that each result is clear: levels 5 and 4 against one
  // level 0 enemy, then one level 0 unit against three of level 8.
  const Case cases[] = {{{"M0"}, {{0, "M5"}, {1, "R4"}}, "WIN"},
                        {{"M8", "M8", "R8"}, {{2, "R0"}}, "LOSE"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.result);
    SetLevelRow(c.enemies);
    SetSavedBoard(c.board);
    Start();
    controller->fightButton->onClick.Invoke();
    ASSERT_TRUE(controller->IsPlaying());
    EXPECT_FALSE(Shown(controller->fightButton));
    // Plays in steps of one second and stops early when the fight ends. The limit of 120 steps
    // turns a fight that never finishes into a failed check instead of a hang.
    for (int s = 0; s < 120 && controller->IsPlaying(); ++s) RunSeconds(1.0);
    EXPECT_FALSE(controller->IsPlaying());
    EXPECT_TRUE(log->Has(c.result));
    // Units that died in the fight must still be in the stored layout.
    EXPECT_EQ(Saved(), c.board);
    Restart();
    content::RegisterUnitPrefabs();
    content::RegisterLevelScenes();
  }
}

TEST_F(BattleTest, AFightThatCouldNeverEndDoesNotHang) {
  struct Case {
    std::vector<std::string> enemies;
    std::map<int, std::string> board;
    bool started;
    const char* line;
  };
  // An empty player side refuses the fight, so the button stays and no result is logged. An empty
  // enemy side starts it and wins in the same call, which is why FightStarted is true while
  // IsPlaying is already false.
  const Case cases[] = {{{"M0"}, {}, false, "No unit on the board: the fight does not start"},
                        {{}, {{0, "M0"}}, true, "No enemy in this level: the fight is won at once"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    SetLevelRow(c.enemies);
    SetSavedBoard(c.board);
    Start();
    controller->Fight();
    EXPECT_TRUE(log->Has(c.line));
    EXPECT_FALSE(controller->IsPlaying());
    EXPECT_EQ(controller->FightStarted(), c.started);
    EXPECT_EQ(Shown(controller->fightButton), !c.started);
    EXPECT_EQ(log->Has("WIN"), c.started);
    Restart();
    content::RegisterUnitPrefabs();
    content::RegisterLevelScenes();
  }
}

TEST_F(BattleTest, TwoBossColumnsMakeTwoBossesWithTheTableValues) {
  BossDOB row;
  row.Lv = 1;
  row.C = 2;
  // Table positions count from 1 while the enemy field counts from 0, so Pos1 = 3 stands on field
  // position 2 and Pos2 = 5 on position 4.
  row.Id1 = 1, row.Hp1 = 5000, row.Dmg1 = 70, row.AtkRate1 = 2, row.Pos1 = 3;
  row.Id2 = 2, row.Hp2 = 9000, row.Dmg2 = 90, row.AtkRate2 = 1, row.Pos2 = 5;
  SetBossRow(row);
  Start("LevelBoss");
  ASSERT_TRUE(controller->isBossMode);
  ASSERT_EQ(controller->enemyTeam().size(), 2u);
  struct Expect {
    int position, health, damage;
    float attackRate;
  };
  const Expect expected[] = {{3, 5000, 70, 2.0f}, {5, 9000, 90, 1.0f}};
  for (size_t i = 0; i < 2; ++i) {
    Unit* boss = controller->enemyTeam()[i];
    glm::vec3 at;
    ASSERT_TRUE(controller->fieldEnemy->TryGetPosition(expected[i].position - 1, at));
    EXPECT_EQ(boss->transform()->position(), at);
    ASSERT_TRUE(boss->stat);
    EXPECT_EQ(boss->stat->health, expected[i].health);
    EXPECT_EQ(boss->stat->damage, expected[i].damage);
    EXPECT_FLOAT_EQ(boss->stat->attackRate, expected[i].attackRate);
    EXPECT_TRUE(boss->gameObject()->CompareTag("Enemy"));
  }
  EXPECT_TRUE(log->Contains("Create boss unit with data: "));
}

TEST_F(BattleTest, TestModeBuildsBothArmiesFromPlaceholders) {
  // This row and the saved M5 are there to be ignored: had they been used, there would be three
  // enemies and a unit on cell 0.
  SetLevelRow({"M0", "M0", "M0"});
  SetSavedBoard({{0, "M5"}});
  // Open leaves room to switch on test mode and add the placeholders before the first Step, in
  // which the controller builds the armies.
  Open("LevelBase");
  controller->isTestMode = true;
  glm::vec3 enemyAt, cell;
  controller->fieldEnemy->TryGetPosition(4, enemyAt);
  cell = controller->field->GetPlaceableBox(6)->transform()->position();
  {
    Engine::ConstructionScope scope;
    auto* enemy = GameObject::Create("E", controller->unitsRoot->transform());
    enemy->transform()->SetPosition(enemyAt);
    enemy->AddComponent<EnemyPlaceHolder>()->entity = UnitEntity(2, Race::Ranger);
    auto* player = GameObject::Create("P", controller->unitsRoot->transform());
    // Placed slightly off the centre of cell 6 to show that a player placeholder is matched to its
    // cell. The enemy placeholder keeps its exact position.
    player->transform()->SetPosition(cell + glm::vec3(0.3f, 0.0f, 0.2f));
    player->AddComponent<PlayerPlaceHolder>()->entity = UnitEntity(3, Race::Melee);
  }
  Step();
  ASSERT_EQ(controller->enemyTeam().size(), 1u);
  EXPECT_EQ(controller->enemyTeam()[0]->level, 2);
  EXPECT_EQ(controller->enemyTeam()[0]->race, Race::Ranger);
  EXPECT_EQ(controller->enemyTeam()[0]->transform()->position(), enemyAt);
  // Only the placeholders count: no table row, no saved unit, maxima left at 0.
  EXPECT_EQ(Board(), (std::map<int, std::string>{{6, "M3"}}));
  EXPECT_EQ(controller->maxima().melee, 0);
  EXPECT_EQ(controller->maxima().ranger, 0);
}

TEST_F(BattleTest, TestModeBossPlaceholdersCarryNoAttackRate) {
  Open("LevelBoss");
  controller->isTestMode = true;
  {
    Engine::ConstructionScope scope;
    auto* go = GameObject::Create("B", controller->unitsRoot->transform());
    // A free position, which the boss takes over unchanged, unlike table bosses, whose place comes
    // from a position number.
    go->transform()->SetPosition({1.0f, 0.0f, 4.0f});
    auto* holder = go->AddComponent<BossPlaceHolder>();
    holder->boss = 2;
    holder->health = 1234;
    holder->dmg = 56;
  }
  Step();
  ASSERT_EQ(controller->enemyTeam().size(), 1u);
  Unit* boss = controller->enemyTeam()[0];
  EXPECT_EQ(boss->transform()->position(), glm::vec3(1.0f, 0.0f, 4.0f));
  EXPECT_EQ(boss->stat->health, 1234);
  EXPECT_EQ(boss->stat->damage, 56);
  // The placeholder is given a boss number, health and damage but no rate, so the stat ends up at
  // 0.
  EXPECT_FLOAT_EQ(boss->stat->attackRate, 0.0f);
  EXPECT_FALSE(log->Contains("Create boss unit with data: "));
}

}  // namespace
