// Sceneries by section, the map-data fallback, and boss ids.
#include <gtest/gtest.h>

#include "game/config/game_config.h"
#include "game/enemies/boss_manager.h"
#include "game/save/data_manager.h"
#include "game/enemies/environment_manager.h"
#include "tests/support/engine_fixture.h"

namespace {
using namespace engine;

// Gives each test a manager with three maps, whose sceneries are empty prefabs told apart by name.
// SetUp starts no level, so the manager begins with current map -1 and no scenery.
class EnvironmentTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    for (int i = 0; i < 3; ++i) {
      auto map = std::make_shared<MapData>();
      map->name = "Map" + std::to_string(i);
      map->model = Resources::RegisterPrefab("TestScenery" + std::to_string(i), [](GameObject&) {});
      map->environmentColor = {0.1f * static_cast<float>(i), 0, 0, 1};
      maps.push_back(map);
    }
    auto* go = GameObject::Create("Environment");
    manager = go->AddComponent<EnvironmentManager>();
    manager->mapReference = maps;
  }

  // Name of the one scenery under the manager ("" when there is none or several).
  std::string Scenery() const {
    // Several children also give the empty name, so a scenery left behind after a change fails the
    // comparison.
    auto& kids = manager->transform()->children();
    return kids.size() == 1 ? kids[0]->gameObject()->name() : "";
  }

  std::vector<MapDataPtr> maps;
  EnvironmentManager* manager = nullptr;
};

TEST_F(EnvironmentTest, SceneryFollowsTheSectionAndCycles) {
  struct Case { int level; const char* scenery; };
  // The section is level / 10 and the scenery is that section modulo 3: level 40 gives section 4
  // and scenery 1, while currentMap() keeps the unwrapped 4. The last case also goes back from
  // section 4 to 3.
  const Case cases[] = {{0, "TestScenery0"}, {9, "TestScenery0"}, {10, "TestScenery1"}, {19, "TestScenery1"},
                        {20, "TestScenery2"}, {40, "TestScenery1"}, {30, "TestScenery0"}};
  for (const auto& c : cases) {
    manager->CheckEnvironment(c.level, 10);
    EXPECT_EQ(Scenery(), c.scenery) << "level " << c.level;
    EXPECT_EQ(manager->currentMap(), c.level / 10);
  }
}

TEST_F(EnvironmentTest, SameSectionKeepsTheSceneryObject) {
  manager->CheckEnvironment(3, 10);
  GameObject* first = manager->transform()->GetChild(0)->gameObject();
  manager->CheckEnvironment(7, 10);
  ASSERT_EQ(manager->transform()->childCount(), 1);
  // Levels 3 and 7 both lie in section 0; comparing pointers rather than names catches a scenery
  // that was removed and built again.
  EXPECT_EQ(manager->transform()->GetChild(0)->gameObject(), first);
}

TEST_F(EnvironmentTest, MapDataFallsBackToTheFirstEntry) {
  EXPECT_EQ(manager->GetMapData(2), maps[2]);
  // Unlike the scenery, map data does not wrap: 4 modulo 3 would be entry 1, but an index outside
  // the list gives entry 0.
  EXPECT_EQ(manager->GetMapData(4), maps[0]);
  EXPECT_EQ(manager->GetMapData(-1), maps[0]);
  // Before any level started the current map is -1: still an answer, not a crash.
  EXPECT_EQ(manager->GetCurrentMapData(), maps[0]);
  manager->CheckEnvironment(40, 10);  // section 4: scenery 1 shown, map data of entry 0
  EXPECT_EQ(Scenery(), "TestScenery1");
  EXPECT_EQ(manager->GetCurrentMapData(), maps[0]);
}

TEST_F(EnvironmentTest, ReadsTheSavedLevelAndTheSectionLength) {
  DataManager::Instance().UserData.SetCurrentLevel(12);
  int saved = GameConfig::Instance().levelsPerSection;
  GameConfig::Instance().levelsPerSection = 5;
  manager->CheckEnvironment();  // section 2
  // The config is a shared instance, so the old length goes back in before the expectation is
  // checked.
  GameConfig::Instance().levelsPerSection = saved;
  EXPECT_EQ(Scenery(), "TestScenery2");
}

TEST_F(EnvironmentTest, BadSectionLengthChangesNothing) {
  // The length is a divisor, so 0 cannot give a section; it is logged, and the current map and
  // scenery stay untouched.
  manager->CheckEnvironment(5, 0);
  EXPECT_EQ(manager->transform()->childCount(), 0);
  EXPECT_EQ(manager->currentMap(), -1);
  EXPECT_TRUE(log->Contains("levelsPerSection must be positive"));
}

TEST_F(EnvironmentTest, BossIdsAreOneBased) {
  auto* go = GameObject::Create("Bosses");
  auto* bosses = go->AddComponent<BossManager>();
  EXPECT_EQ(BossManager::Instance(), bosses);
  for (int i = 0; i < 5; ++i) bosses->bossTemplates.push_back(Resources::RegisterPrefab("TestBoss" + std::to_string(i), [](GameObject&) {}));
  // Id n maps to index n - 1, so the five templates answer to ids 1 to 5, and 0, -1 and 6 give
  // null.
  EXPECT_EQ(bosses->GetBoss(0), nullptr);
  EXPECT_EQ(bosses->GetBoss(-1), nullptr);
  EXPECT_EQ(bosses->GetBoss(6), nullptr);
  EXPECT_EQ(bosses->GetBoss(1)->name, "TestBoss0");
  EXPECT_EQ(bosses->GetBoss(5)->name, "TestBoss4");
}

}  // namespace
