// The unit tasks on small fixture scenes: walking into range, waiting behind a
// team-mate, rangers that stay, the alive checks and the "Complete" event.
#include <set>

#include <gtest/gtest.h>

#include "game/ai/shared_unit.h"
#include "game/enemies/camera_shake.h"
#include "tests/support/unit_fixture.h"

namespace {
using bt::TaskStatus;
using nlohmann::json;

// A test installs a one-task tree, sets its target and ticks it by hand. Install comes before
// SetEnemy because the target is stored in the "enemy" variable of the tree in use.
class UnitTasksTest : public UnitFixture {
 protected:
  // Installs a one-task tree on the unit (variables "enemy" and "enemies") and enables it.
  void Install(Unit* unit, json task) {
    json tree = {{"variables", json::array({{{"name", "enemy"}, {"type", "SharedUnit"}}, {{"name", "enemies"}, {"type", "SharedUnitList"}}})},
                 {"root", task}};
    unit->AI->SetEnabled(true);
    // A failed ASSERT here leaves only Install, not the test that called it.
    ASSERT_TRUE(unit->AI->SetBehavior(bt::TreeAsset::FromJson("OneTask", tree)));
    // Lets a finished tree run again, so a test can tick the same task twice and see its result
    // change.
    unit->AI->restartWhenComplete = true;
    // Zeroed after the tree is set, so a test counts only what came after its latest Install.
    completes = 0;
    // Listeners outlive the installed tree: one per unit.
    if (_listening.insert(unit).second) unit->AI->RegisterEvent("Complete", [this] { completes++; });
  }
  TaskStatus TickOnce(Unit* unit) {
    unit->AI->Tick();
    return unit->AI->ExecutionStatus();
  }
  void SetEnemy(Unit* unit, Unit* enemy) { unit->AI->GetVariable<SharedUnit>("enemy")->Set(enemy); }
  int completes = 0;

 private:
  std::set<Unit*> _listening;
};

// Player units face +Z, towards the enemy.
TEST_F(UnitTasksTest, MeleeStopsInRangeAndWalksOtherwise) {
  // With a range of 1.5, an enemy at 1.2 is already in reach, while one at 2.0 has to be walked
  // to.
  const struct {
    float enemyAhead;
    TaskStatus result;
    bool moved;
  } cases[] = {{1.2f, TaskStatus::Success, false}, {2.0f, TaskStatus::Running, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.enemyAhead);
    UnitStat s = Stat(100, 10);
    s.attackRange = 1.5f;
    Unit* me = MakeUnit("Me", Team::Player, Race::Melee, {0, 0, 0}, s);
    Unit* enemy = MakeUnit("Foe", Team::Enemy, Race::Melee, {0, 0, c.enemyAhead}, Stat(100, 10));
    Step();
    Install(me, {{"task", "MoveUtilInAttackRange"}, {"enemy", "enemy"}});
    SetEnemy(me, enemy);
    EXPECT_EQ(TickOnce(me), c.result);
    EXPECT_EQ(me->IsMoving(), c.moved);
    // No frame runs between the tick and this check, so the walk has to move the unit within its
    // first tick.
    EXPECT_EQ(me->transform()->position().z > 0, c.moved);
    // The pair is removed and a frame run before the next case places its own units on the same
    // line.
    engine::Destroy(me->gameObject());
    engine::Destroy(enemy->gameObject());
    Step();
  }
}

TEST_F(UnitTasksTest, MeleeWalksUntilTheEnemyIsInItsBox) {
  UnitStat s = Stat(100, 10);
  s.speed = 2.0f;
  Unit* me = MakeUnit("Me", Team::Player, Race::Melee, {0, 0, 0}, s);
  // The enemy is 1.0 aside and 5 ahead, about 5.1 away. The gap has to shrink by at least 3.2 to
  // pass under the upper limit of 1.5 + 0.3 + 0.1 = 1.9 checked below.
  Unit* enemy = MakeUnit("Foe", Team::Enemy, Race::Melee, {1.0f, 0, 5}, Stat(100, 10));
  Step();
  Install(me, {{"task", "MoveUtilInAttackRange"}, {"enemy", "enemy"}});
  SetEnemy(me, enemy);
  RunSeconds(5);
  EXPECT_EQ(me->AI->ExecutionStatus(), TaskStatus::Success);
  EXPECT_FALSE(me->IsMoving());
  float d = glm::distance(me->transform()->position(), enemy->transform()->position());
  EXPECT_LT(d, 1.5f + 0.3f + 0.1f);
  EXPECT_GT(d, 0.6f);  // stopped in front of it, not inside it
}

TEST_F(UnitTasksTest, RangerNeverWalks) {
  Unit* me = MakeUnit("Archer", Team::Player, Race::Ranger, {0, 0, 0}, Stat(100, 10));
  Unit* enemy = MakeUnit("Foe", Team::Enemy, Race::Melee, {0, 0, 8}, Stat(100, 10));
  Step();
  Install(me, {{"task", "MoveUtilInAttackRange"}, {"enemy", "enemy"}});
  SetEnemy(me, enemy);
  EXPECT_EQ(TickOnce(me), TaskStatus::Success);
  Step(30);
  // Compared exactly: 30 frames with an enemy 8 away must not shift the ranger at all.
  EXPECT_EQ(me->transform()->position(), glm::vec3(0.0f));
  EXPECT_FALSE(me->IsMoving());
}

TEST_F(UnitTasksTest, MeleeWaitsBehindATeamMate) {
  Unit* me = MakeUnit("Back", Team::Player, Race::Melee, {0, 0, 0}, Stat(100, 10));
  // The team-mate stands on the straight line to the enemy. It is a ranger, which does not walk,
  // so the way stays blocked until the test moves it.
  Unit* mate = MakeUnit("Front", Team::Player, Race::Ranger, {0, 0, 1.0f}, Stat(100, 10));
  Unit* enemy = MakeUnit("Foe", Team::Enemy, Race::Melee, {0, 0, 6}, Stat(100, 10));
  Step();
  Install(me, {{"task", "MoveUtilInAttackRange"}, {"enemy", "enemy"}});
  SetEnemy(me, enemy);
  // Waiting counts as Running, not Failure, so the same task can carry on once the way opens.
  EXPECT_EQ(TickOnce(me), TaskStatus::Running);
  Step(10);
  EXPECT_EQ(me->transform()->position(), glm::vec3(0.0f));
  EXPECT_FALSE(me->IsMoving());
  mate->transform()->SetPosition({3, 0, 1});  // the way is free again
  Step();
  EXPECT_TRUE(me->IsMoving());
  EXPECT_GT(me->transform()->position().z, 0.0f);
}

TEST_F(UnitTasksTest, MoveFailsOnADeadEnemy) {
  Unit* me = MakeUnit("Me", Team::Player, Race::Melee, {0, 0, 0}, Stat(100, 10));
  Unit* enemy = MakeUnit("Foe", Team::Enemy, Race::Melee, {0, 0, 5}, Stat(100, 10));
  Step();
  // Killed with no frame run before the tick: the target is still set, and it is the health of 0
  // that must make the task fail.
  enemy->SetCurrentHealth(0);
  Install(me, {{"task", "MoveUtilInAttackRange"}, {"enemy", "enemy"}});
  SetEnemy(me, enemy);
  EXPECT_EQ(TickOnce(me), TaskStatus::Failure);
}

TEST_F(UnitTasksTest, AliveChecksAndTheCompleteEvent) {
  Unit* me = MakeUnit("Me", Team::Player, Race::Melee, {0, 0, 0}, Stat(100, 10));
  Unit* a = MakeUnit("A", Team::Enemy, Race::Melee, {0, 0, 3}, Stat(100, 10));
  Unit* b = MakeUnit("B", Team::Enemy, Race::Melee, {0, 0, 4}, Stat(100, 10));
  Step();
  UnitList enemies{a, b};
  me->UpdateEnemiesList(&enemies);

  Install(me, {{"task", "IsEnemiesAlive"}, {"enemies", "enemies"}});
  // The check gets its units through the tree's variable. The FindNearestEnemy and FindAllEnemy
  // trees below are ticked without filling it.
  me->AI->GetVariable<SharedUnitList>("enemies")->SetValue(enemies);
  log->Clear();
  EXPECT_EQ(TickOnce(me), TaskStatus::Success);
  // The whole log is compared: the check stops at the first living enemy, so B is not mentioned.
  EXPECT_EQ(log->Texts(), (std::vector<std::string>{"Check enemies alive status", "Unit A alive status: True", "Result: True"}));

  // With both dead the check has to go past A and reach B before it can answer False.
  a->SetCurrentHealth(0);
  b->SetCurrentHealth(0);
  log->Clear();
  EXPECT_EQ(TickOnce(me), TaskStatus::Failure);
  EXPECT_TRUE(log->Has("Unit B alive status: False"));
  EXPECT_TRUE(log->Has("Result: False"));
  EXPECT_EQ(completes, 1);

  Install(me, {{"task", "FindNearestEnemy"}, {"enemy", "enemy"}});
  // Starts from a dead target to show that a search that finds nobody clears the variable instead
  // of keeping the old unit.
  SetEnemy(me, a);
  EXPECT_EQ(TickOnce(me), TaskStatus::Failure);
  EXPECT_EQ(me->AI->GetVariable<SharedUnit>("enemy")->Get(), nullptr);
  // Install set the count back to 0, so this is a new event from the failed search, not the one
  // counted above.
  EXPECT_EQ(completes, 1);
  // B at 4 is alive again while A at 3 is still dead, so the search must skip the nearer body.
  b->SetCurrentHealth(5);
  EXPECT_EQ(TickOnce(me), TaskStatus::Success);
  EXPECT_EQ(me->AI->GetVariable<SharedUnit>("enemy")->Get(), b);

  Install(me, {{"task", "IsEnemyAlive"}, {"enemy", "enemy"}});
  SetEnemy(me, a);
  EXPECT_EQ(TickOnce(me), TaskStatus::Failure);
  SetEnemy(me, b);
  EXPECT_EQ(TickOnce(me), TaskStatus::Success);

  Install(me, {{"task", "FindAllEnemy"}, {"enemies", "enemies"}});
  EXPECT_EQ(TickOnce(me), TaskStatus::Success);
  // A still has 0 health here, so the count of 2 includes the dead.
  EXPECT_TRUE(log->Has("CALL FIND ALL ENEMY. ENEMY COUNT: 2"));
}

TEST_F(UnitTasksTest, FaceEnemyTurnsOnlyAboutTheVerticalAxis) {
  Unit* me = MakeUnit("Me", Team::Player, Race::Melee, {0, 0, 0}, Stat(100, 10));
  // The enemy is also 2 higher. Aiming straight at it would give a forward of about (0.83, 0.55,
  // 0); with the height dropped it is (1, 0, 0).
  Unit* enemy = MakeUnit("Foe", Team::Enemy, Race::Melee, {3, 2, 0}, Stat(100, 10));
  Step();
  Install(me, {{"task", "FaceEnemy"}, {"enemy", "enemy"}});
  SetEnemy(me, enemy);
  EXPECT_EQ(TickOnce(me), TaskStatus::Success);
  glm::vec3 f = me->transform()->forward();
  EXPECT_NEAR(f.x, 1.0f, 1e-4);
  EXPECT_NEAR(f.y, 0.0f, 1e-4);
}

TEST_F(UnitTasksTest, ShakeCameraAndVictory) {
  auto* rig = engine::GameObject::Create("CameraRig")->AddComponent<CameraShake>();
  Unit* me = MakeUnit("Me", Team::Player, Race::Melee, {0, 0, 0}, Stat(100, 10));
  Step();
  Install(me, {{"task", "ShakeCamera"}, {"duration", 0.5}, {"amount", 0.2}});
  EXPECT_EQ(TickOnce(me), TaskStatus::Success);
  // No frame has passed since the tick, so the 0.5 shake cannot have run out.
  EXPECT_TRUE(rig->IsShaking());
  Install(me, {{"task", "Victory"}});
  EXPECT_EQ(TickOnce(me), TaskStatus::Success);
  // Victory switches the unit's AI off, which is why Install enables it each time.
  EXPECT_FALSE(me->AI->enabled());
}

}  // namespace
