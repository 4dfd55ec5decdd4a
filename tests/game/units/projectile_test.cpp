// Ranged attacks through pooled projectiles: own team passed through, the first opposing
// unit hit, a shot whose target died flies straight on.
#include <gtest/gtest.h>

#include "content/units/unit_prefabs.h"
#include "game/units/projectile.h"
#include "platform/engine/pool.h"
#include "tests/support/unit_fixture.h"

namespace {

// Registers the shipped prefabs after the base set-up, because Archer and the pool look the arrow
// up by its prefab path.
class ProjectileTest : public UnitFixture {
 protected:
  void SetUp() override {
    UnitFixture::SetUp();
    content::RegisterUnitPrefabs();
  }
  Unit* Archer(glm::vec3 at) {
    Unit* u = MakeUnit("Archer", Team::Player, Race::Ranger, at, Stat(100, 30));
    u->projectile = engine::Resources::LoadPrefab("Units/Projectile/Arrow");
    // Without a delay the arrow is already spawned after the one step that follows Attack.
    u->attackDelay = 0;
    return u;
  }
};

// All four stand on the z axis, so the arrow aimed at z = 6 meets the mate at 2 and then the enemy
// at 4. That enemy takes the 30 damage, 100 - 30 = 70, and the intended target is left whole.
TEST_F(ProjectileTest, PassesItsOwnTeamAndHitsTheFirstOpposingUnit) {
  Unit* archer = Archer({0, 0, 0});
  Unit* mate = MakeUnit("Mate", Team::Player, Race::Melee, {0, 0, 2}, Stat(100, 10));
  Unit* first = MakeUnit("First", Team::Enemy, Race::Melee, {0, 0, 4}, Stat(100, 10));
  Unit* target = MakeUnit("Target", Team::Enemy, Race::Melee, {0, 0, 6}, Stat(100, 10));
  Step();
  archer->Attack(target);
  Step();
  ASSERT_EQ(engine::Pool::SpawnedCount(), 2);  // the arrow and its muzzle flash
  RunSeconds(2);
  EXPECT_EQ(mate->CurrentHealth(), 100);
  EXPECT_EQ(first->CurrentHealth(), 70);
  EXPECT_EQ(target->CurrentHealth(), 100);
  EXPECT_EQ(engine::Pool::AvailableCount("Units/Projectile/Arrow"), 1);  // back in the pool
}

TEST_F(ProjectileTest, FliesStraightOnWhenItsTargetDies) {
  Unit* archer = Archer({0, 0, 0});
  Unit* target = MakeUnit("Target", Team::Enemy, Race::Melee, {0, 0, 6}, Stat(100, 10));
  Unit* behind = MakeUnit("Behind", Team::Enemy, Race::Melee, {0, 0, 9}, Stat(100, 10));
  Unit* killer = MakeUnit("Killer", Team::Player, Race::Melee, {5, 0, 0}, Stat(100, 1000));
  Step();
  archer->Attack(target);
  // Five steps put the arrow in the air but not yet at z = 6; the unit at z = 9 can lose its 30
  // health only if the shot is still unspent when the target dies.
  Step(5);
  target->TakeDamage(killer);
  ASSERT_FALSE(target->IsAlive());
  RunSeconds(2);
  EXPECT_EQ(behind->CurrentHealth(), 70);
}

TEST_F(ProjectileTest, DestroyingIsRaisedOnceAndSubscribersMayLeave) {
  auto* go = engine::Pool::Spawn("Units/Projectile/Arrow", {0, 5, 0}, glm::quat(1, 0, 0, 0));
  auto* p = go->GetComponent<Projectile>();
  int raised = 0;
  int id = p->AddOnProjectileDestroyed([&](Projectile*) { raised++; });
  p->DestroyProjectile();
  p->DestroyProjectile();
  EXPECT_EQ(raised, 1);
  EXPECT_FALSE(go->activeSelf());
  // The next spawn hands out the same object, so the handler is taken off by its id first. The
  // count staying at 1 after the second flight ends shows that the handler is no longer called.
  p->RemoveOnProjectileDestroyed(id);
  go = engine::Pool::Spawn("Units/Projectile/Arrow", {0, 5, 0}, glm::quat(1, 0, 0, 0));
  EXPECT_EQ(go->GetComponent<Projectile>(), p);  // the same pooled copy, ready again
  p->DestroyProjectile();
  EXPECT_EQ(raised, 1);
}

}  // namespace
