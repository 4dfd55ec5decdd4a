/*
 * Sets up level scenes for battle tests and reads the resulting boards back as short unit names.
 * The setters write to the shared level, boss and save data, so tests call them before opening a
 * scene. Open stores the controller that Board later reads, and Start also runs the first frame.
 * Board and Saved name units the same way, so their maps can be compared directly.
 */
#include "tests/game/battle/battle_fixture.h"

#include "content/scenes/level_fake_scene.h"
#include "content/scenes/level_scene.h"
#include "content/units/unit_prefabs.h"
#include "game/board/field.h"
#include "game/data/boss_rsd.h"
#include "game/data/level_dob.h"
#include "game/data/level_manager.h"
#include "game/save/data_manager.h"

using namespace engine;

void BattleTest::SetUp() {
  EngineTest::SetUp();
  content::RegisterUnitPrefabs();
  content::RegisterLevelScenes();
  content::RegisterLevelFakeScene();
  BattleAudio::Register(&sounds);
}

void BattleTest::TearDown() {
  // The recorder is a member of the fixture, registered by address, so it is taken out before the
  // fixture goes.
  BattleAudio::Unregister(&sounds);
  EngineTest::TearDown();
}

void BattleTest::SetLevelRow(const std::vector<std::string>& cells) {
  LevelDOB row;
  row.Lv = 1;
  std::string* fields[] = {&row.R1_1, &row.R1_2, &row.R1_3, &row.R1_4, &row.R1_5, &row.R2_1, &row.R2_2, &row.R2_3,
                           &row.R2_4, &row.R2_5, &row.R3_1, &row.R3_2, &row.R3_3, &row.R3_4, &row.R3_5};
  // Cells fill row by row: index 0 is R1_1 and index 7 is R2_3. A shorter list leaves the
  // remaining fields at their defaults, and cells past the fifteenth are ignored.
  for (size_t i = 0; i < cells.size() && i < 15; ++i) *fields[i] = cells[i];
  LevelManager::Instance().Levels = {row};
}

void BattleTest::SetBossRow(const BossDOB& row) {
  BossRsd& table = BossRsd::Instance();
  table.Bosses = {row};
  table.BossLevels = {row.Lv};
}

void BattleTest::SetSavedBoard(const std::map<int, std::string>& cells) {
  auto& units = DataManager::Instance().SaveGameData.Units;
  units.clear();
  // Each text must parse as a unit, so an empty cell is left out of the map.
  for (auto& [cell, text] : cells) units[cell] = *LevelDOB::ParseCell(text);
}

GameController* BattleTest::Open(const std::string& scene) {
  EXPECT_TRUE(SceneManager::LoadScene(scene));
  controller = FindObjectOfType<GameController>();
  return controller;
}

GameController* BattleTest::Start(const std::string& scene) {
  Open(scene);
  Step();
  return controller;
}

std::string BattleTest::Name(int level, Race race) { return (race == Race::Melee ? "M" : "R") + std::to_string(level); }

// Keyed by box index; empty boxes have no entry. Needs a controller from Open or Start.
std::map<int, std::string> BattleTest::Board() const {
  std::map<int, std::string> out;
  for (auto& ref : controller->field->placeableBoxes)
    if (Unit* unit = ref->unit()) out[ref->index] = Name(unit->level, unit->race);
  return out;
}

std::map<int, std::string> BattleTest::Saved() {
  std::map<int, std::string> out;
  for (auto& [cell, entity] : DataManager::Instance().SaveGameData.Units) out[cell] = Name(entity.level, entity.race);
  return out;
}
