// Headless fights of the shipped units and the shared "UnitAI" tree: two armies placed
// by a fixture, trees enabled, run on the virtual clock until one side is dead; the
// survivors celebrate once "Complete" reaches their trees.
#include <gtest/gtest.h>

#include "content/units/unit_prefabs.h"
#include "content/units/unit_skirmish.h"
#include "platform/anim/animator.h"
#include "tests/support/engine_fixture.h"

namespace {

class FightScenarioTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    content::RegisterUnitPrefabs();
    catalog = content::AddUnitCatalog(*engine::GameObject::Create("UnitManager"));
    skirmish = engine::GameObject::Create("Skirmish")->AddComponent<content::Skirmish>();
  }
  // Runs until one side is gone (at most `limit` seconds); false when it never ends.
  bool RunToTheEnd(double limit) {
    for (double t = 0; t < limit; t += 0.1) {
      RunSeconds(0.1);
      if (skirmish->IsOver()) return true;
    }
    return false;
  }
  UnitManager* catalog = nullptr;
  content::Skirmish* skirmish = nullptr;
};

TEST_F(FightScenarioTest, ArmiesFightUntilOneSideIsDead) {
  const struct {
    const char* name;
    std::vector<UnitEntity> player, enemy;
    bool playerWins;  // the stronger side; empty-handed draws are not possible
  } cases[] = {
      {"melee against melee, higher level wins", {{3, Race::Melee}, {3, Race::Melee}}, {{1, Race::Melee}, {1, Race::Melee}}, true},
      {"rangers hold off weaker beasts", {{4, Race::Ranger}, {4, Race::Ranger}, {4, Race::Ranger}}, {{1, Race::Melee}, {1, Race::Melee}}, true},
      {"mixed armies, enemy much stronger",
       {{0, Race::Melee}, {0, Race::Melee}, {0, Race::Ranger}, {0, Race::Ranger}, {0, Race::Melee}, {1, Race::Melee}},
       {{5, Race::Melee}, {5, Race::Ranger}, {4, Race::Melee}}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    skirmish = engine::GameObject::Create("Skirmish")->AddComponent<content::Skirmish>();
    skirmish->Build(*catalog, c.player, c.enemy);
    ASSERT_EQ(skirmish->player.size(), c.player.size());
    Step();
    std::vector<std::pair<Unit*, glm::vec3>> rangers;  // they shoot from where they stand
    for (UnitList* side : {&skirmish->player, &skirmish->enemy})
      for (Unit* u : *side)
        if (u->race == Race::Ranger) rangers.emplace_back(u, u->transform()->position());
    skirmish->Fight();
    ASSERT_TRUE(RunToTheEnd(120));
    for (auto& [u, at] : rangers) EXPECT_EQ(u->transform()->position(), at);
    EXPECT_EQ(skirmish->enemy.empty(), c.playerWins);
    EXPECT_EQ(skirmish->player.empty(), !c.playerWins);
    // Survivors hear "Complete" from their trees and celebrate; their trees stop.
    RunSeconds(0.5);
    for (Unit* u : c.playerWins ? skirmish->player : skirmish->enemy) {
      EXPECT_TRUE(u->IsAlive());
      EXPECT_FALSE(u->AI->enabled());
      EXPECT_FALSE(u->IsMoving());
    }
    engine::Destroy(skirmish->gameObject());
    Step();
  }
}

TEST_F(FightScenarioTest, FifteenAgainstFifteenEndsWithEveryDeathReportedOnce) {
  std::vector<UnitEntity> a, b;
  for (int i = 0; i < 15; ++i) {
    a.emplace_back(i % 4, i < 10 ? Race::Melee : Race::Ranger);
    b.emplace_back((i + 1) % 4, i % 3 == 0 ? Race::Ranger : Race::Melee);
  }
  skirmish->Build(*catalog, a, b);
  Step();
  skirmish->Fight();
  ASSERT_TRUE(RunToTheEnd(180));
  int survivors = static_cast<int>(skirmish->player.size() + skirmish->enemy.size());
  EXPECT_EQ(skirmish->deaths() + survivors, 30);
  EXPECT_GT(survivors, 0);
}

}  // namespace
