// The fighting unit: damage split by hit count, cooldowns, deaths reported once, pending
// hits cancelled by death, nearest-enemy search and the health bar's life.
#include <gtest/gtest.h>

#include "platform/anim/animator.h"
#include "platform/physics/collider.h"
#include "content/units/unit_prefabs.h"
#include "game/enemies/fracture_break_eff.h"
#include "game/units/unit_audio.h"
#include "game/units/unit_automation.h"
#include "platform/engine/automation.h"
#include "tests/support/unit_fixture.h"

namespace {

// In the calls below, Stat takes health, damage, hit count and attack rate in that order.
class UnitTest : public UnitFixture {};

// Damage per hit is an integer division, 10 / 3 = 3 and 7 / 2 = 3, with the remainder dropped. The
// cooldown is 1 / (attack rate x hit count): three hits at rate 1 give a third of a second, one
// hit at rate 2 gives half a second.
TEST_F(UnitTest, DamageIsSplitOverHitsAndTruncated) {
  const struct {
    int damage, hitCount;
    float attackRate;
    int perHit;
    float cooldown;
  } cases[] = {
      {10, 3, 1.0f, 3, 1.0f / 3.0f},
      {7, 2, 1.0f, 3, 0.5f},
      {25, 1, 2.0f, 25, 0.5f},
      {5, 0, 1.0f, 5, 1.0f},  // invalid hit count counts as 1, no division by zero
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.damage << "/" << c.hitCount);
    Unit* a = MakeUnit("A", Team::Player, Race::Melee, {0, 0, 0}, Stat(100, c.damage, c.hitCount, c.attackRate));
    Unit* b = MakeUnit("B", Team::Enemy, Race::Melee, {0, 0, 1}, Stat(100, 1));
    a->attackDelay = 0;
    Step();
    a->Attack(b);
    EXPECT_NEAR(a->AttackCooldown(), c.cooldown, 1e-5);
    Step();
    EXPECT_EQ(b->CurrentHealth(), 100 - c.perHit);
    // The pair is removed before the next case puts new units on the same two spots.
    engine::Destroy(a->gameObject());
    engine::Destroy(b->gameObject());
    Step();
  }
}

// At rate 2 the cooldown is 0.5 s and the hit lands 0.2 s after Attack. The checks fall at 0.1 s
// (nothing yet), 0.25 s (first hit, 90) and, after a new attack at 0.55 s, at 0.8 s (second hit,
// 80). The call made at 0.1 s must leave no trace in these numbers.
TEST_F(UnitTest, AttackWaitsForCooldownAndDelay) {
  Unit* a = MakeUnit("A", Team::Player, Race::Melee, {0, 0, 0}, Stat(100, 10, 1, 2.0f));
  Unit* b = MakeUnit("B", Team::Enemy, Race::Melee, {0, 0, 1}, Stat(100, 1));
  a->attackDelay = 0.2f;
  Step();
  a->Attack(b);
  EXPECT_TRUE(a->HasPendingAttack());
  RunSeconds(0.1);
  EXPECT_EQ(b->CurrentHealth(), 100);  // still waiting for the hit
  a->Attack(b);                        // on cooldown: ignored
  RunSeconds(0.15);
  EXPECT_EQ(b->CurrentHealth(), 90);
  RunSeconds(0.3);  // cooldown 0.5 s is over
  a->Attack(b);
  RunSeconds(0.25);
  EXPECT_EQ(b->CurrentHealth(), 80);
}

TEST_F(UnitTest, DeathIsReportedOncePerKillAndTheBarReturnedOnce) {
  Unit* a = MakeUnit("A", Team::Player, Race::Melee, {0, 0, 0}, Stat(100, 30));
  Unit* a2 = MakeUnit("A2", Team::Player, Race::Melee, {1, 0, 0}, Stat(100, 30));
  Unit* b = MakeUnit("B", Team::Enemy, Race::Melee, {0, 0, 1}, Stat(50, 1));
  Watch(b);
  b->RequestAHealthbar(overlay);
  Step();
  ASSERT_NE(b->healthbar(), nullptr);
  // The unit lets go of its bar when it dies, so the test keeps its own pointer to look at the bar
  // afterwards.
  engine::Healthbar* bar = b->healthbar();
  EXPECT_EQ(bar->maxValue(), 50.0f);
  // 50 - 30 = 20, and the bar follows at once, without a step in between.
  b->TakeDamage(a);
  EXPECT_EQ(bar->currentValue(), 20.0f);
  b->TakeDamage(a2);  // 30 > 20 left: exactly 0
  EXPECT_EQ(b->CurrentHealth(), 0);
  EXPECT_FALSE(b->IsAlive());
  b->TakeDamage(a);  // a late hit on the corpse
  EXPECT_EQ(deaths, std::vector<std::string>{"B"});
  // Three calls were made, but the one on the corpse is not reported as a hit, just as it raises
  // no second death.
  EXPECT_EQ(hits, 2);
  EXPECT_EQ(b->healthbar(), nullptr);
  EXPECT_FALSE(bar->inUse());
  EXPECT_EQ(overlay->pooledCount(), 1);
  EXPECT_FALSE(log->Contains("already"));  // the overlay never saw a second return
}

TEST_F(UnitTest, AnimationAndTreeFollowWalkAttackDeathAndWin) {
  Unit* a = MakeUnit("A", Team::Player, Race::Melee, {0, 0, 0}, Stat(100, 200));
  Unit* b = MakeUnit("B", Team::Enemy, Race::Melee, {0, 0, 1}, Stat(100, 10));
  Step();
  // The tree is switched on first, so that finding it off after the death below means something.
  b->AI->SetEnabled(true);
  b->SetMoving();
  EXPECT_TRUE(b->IsMoving());
  EXPECT_TRUE(b->animator->GetBool("Moving"));
  b->SetAttack();  // an attack stops the walk
  EXPECT_FALSE(b->animator->GetBool("Moving"));
  EXPECT_TRUE(b->animator->GetBool("Attacking"));
  // 200 damage against 100 health kills in one blow. Death has to stop the tree and take the
  // collider away, or the corpse would go on deciding and being found by collision.
  b->TakeDamage(a);
  EXPECT_TRUE(b->animator->GetBool("Die"));
  EXPECT_FALSE(b->AI->enabled());
  EXPECT_FALSE(b->collider()->enabled());

  // The same start for the winner: walking with its tree on, so that SetWin has both to stop.
  a->AI->SetEnabled(true);
  a->SetMoving();
  a->SetWin();
  EXPECT_FALSE(a->IsMoving());
  EXPECT_TRUE(a->animator->GetBool("Win"));
  EXPECT_FALSE(a->AI->enabled());
}

// The hit is due 0.2 s after Attack, but the attacker falls to 50 damage with 10 health before any
// time passes. Running 0.5 s goes well past the due time, so an uncancelled hit would show on the
// other unit.
TEST_F(UnitTest, APendingHitIsCancelledByTheAttackersDeath) {
  Unit* a = MakeUnit("A", Team::Player, Race::Melee, {0, 0, 0}, Stat(10, 10));
  Unit* b = MakeUnit("B", Team::Enemy, Race::Melee, {0, 0, 1}, Stat(100, 50));
  a->attackDelay = 0.2f;
  Step();
  a->Attack(b);
  a->TakeDamage(b);  // dies while its hit waits
  RunSeconds(0.5);
  EXPECT_EQ(b->CurrentHealth(), 100);
  EXPECT_FALSE(a->HasPendingAttack());
}

TEST_F(UnitTest, AttacksByOrOnTheDeadOnlyWarn) {
  Unit* a = MakeUnit("A", Team::Player, Race::Melee, {0, 0, 0}, Stat(10, 10));
  Unit* b = MakeUnit("B", Team::Enemy, Race::Melee, {0, 0, 1}, Stat(10, 10));
  a->attackDelay = 0;
  Step();
  // Sets the health straight to zero without going through TakeDamage; Attack must judge by the
  // health alone.
  b->SetCurrentHealth(0);
  a->Attack(b);
  EXPECT_TRUE(log->Contains("Enemy B already died"));
  EXPECT_FALSE(a->HasPendingAttack());
  // A refused attack starts no cooldown, so the unit can strike a living enemy at once.
  EXPECT_EQ(a->AttackCooldown(), 0.0f);
  a->SetCurrentHealth(0);
  // The enemy is brought back above zero, which leaves the attacker as the one dead party and the
  // reason for the second warning.
  b->SetCurrentHealth(5);
  a->Attack(b);
  EXPECT_TRUE(log->Contains("Unit A already died"));
  // The cast picks the single-target overload; the check is that the call returns.
  a->Attack(static_cast<Unit*>(nullptr));  // nothing at all
}

// The melee unit takes 10 from both targets. The ranger's two hits would be 5 each, so any share
// of its attack would pull the results below 90. Its cooldown starts all the same: 1 / (1 x 2) =
// 0.5 s.
TEST_F(UnitTest, AreaAttackHitsEveryTargetOnlyForMelee) {
  Unit* melee = MakeUnit("M", Team::Player, Race::Melee, {0, 0, 0}, Stat(10, 10));
  Unit* ranger = MakeUnit("R", Team::Player, Race::Ranger, {1, 0, 0}, Stat(10, 10, 2));
  Unit* b = MakeUnit("B", Team::Enemy, Race::Melee, {0, 0, 1}, Stat(100, 1));
  Unit* c = MakeUnit("C", Team::Enemy, Race::Melee, {1, 0, 1}, Stat(100, 1));
  Step();
  melee->Attack(UnitList{b, c});
  ranger->Attack(UnitList{b, c});
  EXPECT_NEAR(ranger->AttackCooldown(), 0.5f, 1e-5);
  RunSeconds(0.3);
  EXPECT_EQ(b->CurrentHealth(), 90);
  EXPECT_EQ(c->CurrentHealth(), 90);
}

// Two enemies are exactly 2 away, one along z and one along x, so the list order decides: the one
// listed second beats the one listed third. Each death then moves the choice on, until nobody is
// left and the result is null.
TEST_F(UnitTest, NearestEnemySkipsTheDeadAndKeepsTheEarlierOnATie) {
  Unit* me = MakeUnit("Me", Team::Player, Race::Melee, {0, 0, 0}, Stat(10, 1));
  Unit* far = MakeUnit("Far", Team::Enemy, Race::Melee, {0, 0, 5}, Stat(10, 1));
  Unit* near = MakeUnit("Near", Team::Enemy, Race::Melee, {0, 0, 2}, Stat(10, 1));
  Unit* tie = MakeUnit("Tie", Team::Enemy, Race::Melee, {2, 0, 0}, Stat(10, 1));
  Step();
  UnitList enemies{far, near, tie};
  EXPECT_EQ(me->FindNearestEnemy(), nullptr);  // no list yet
  // The unit keeps the address of the list, so the list must outlive its use by the unit, and
  // later changes show through GetEnemies.
  me->UpdateEnemiesList(&enemies);
  EXPECT_EQ(me->FindNearestEnemy(), near);
  near->SetCurrentHealth(0);
  EXPECT_EQ(me->FindNearestEnemy(), tie);
  tie->SetCurrentHealth(0);
  far->SetCurrentHealth(0);
  EXPECT_EQ(me->FindNearestEnemy(), nullptr);
  enemies.clear();  // the team list is shared, not copied
  EXPECT_TRUE(me->GetEnemies().empty());
}

// With a half-depth of 0.3 the expected offsets are two, one and no half-depths: 0.6 for the enemy
// ranger, 0.3 for the player's melee unit and 0 for the player's ranger.
TEST_F(UnitTest, HealthBarOffsetDependsOnTeamAndRace) {
  const struct {
    Team team;
    Race race;
    float z;  // the collider's half-depth is 0.3
  } cases[] = {{Team::Enemy, Race::Ranger, 0.6f}, {Team::Player, Race::Melee, 0.3f}, {Team::Player, Race::Ranger, 0.0f}};
  for (const auto& c : cases) {
    Unit* u = MakeUnit("U", c.team, c.race, {0, 0, 0}, Stat(40, 1));
    u->RequestAHealthbar(overlay);
    ASSERT_NE(u->healthbar(), nullptr);
    EXPECT_NEAR(u->healthbar()->offset().z, c.z, 1e-4);
    EXPECT_NEAR(u->healthbar()->offset().y, 1.1f, 1e-4);
    EXPECT_EQ(u->healthbar()->target(), u->transform());
    u->Destroy();
    Step();
  }
  // Each destroyed unit must have handed its bar back; equal counts mean that none is still out.
  EXPECT_EQ(overlay->pooledCount(), overlay->createdCount());
}

TEST_F(UnitTest, AutomationStateListsUnits) {
  Unit* a = MakeUnit("A", Team::Player, Race::Melee, {1, 0, 2}, Stat(100, 60));
  Unit* b = MakeUnit("B", Team::Enemy, Race::Ranger, {0, 0, 5}, Stat(50, 10));
  b->level = 3;
  Step();
  // 60 damage against 50 health: the unit dies but stays in the report, with its health held at 0
  // and not at -10.
  b->TakeDamage(a);
  RegisterUnitAutomation();
  auto units = engine::Automation::State()["units"];
  ASSERT_EQ(units.size(), 2u);
  EXPECT_EQ(units[0]["team"], "Player");
  EXPECT_EQ(units[0]["position"], nlohmann::ordered_json({1.0, 0.0, 2.0}));
  EXPECT_EQ(units[1]["race"], "Ranger");
  EXPECT_EQ(units[1]["level"], 3);
  EXPECT_EQ(units[1]["health"], 0);
  EXPECT_EQ(units[1]["alive"], false);
}

// A unit with a custom death swaps its model for fragments instead of playing the "Die" animation.
// The hit itself changes nothing visible; the swap is seen after the next step.
TEST_F(UnitTest, CustomDeathHidesTheModelAndBurstsTheFragments) {
  content::RegisterUnitPrefabs();
  auto* boss = engine::InstantiateAs<Unit>(engine::Resources::LoadPrefab("Red Dragon"));
  ASSERT_NE(boss, nullptr);
  ASSERT_TRUE(boss->customDie);
  ASSERT_NE(boss->fragments, nullptr);
  boss->stat->health = 50;
  Watch(boss);
  Unit* killer = MakeUnit("Killer", Team::Player, Race::Melee, {0, 0, -3}, Stat(100, 500));
  Step();
  boss->TakeDamage(killer);
  EXPECT_TRUE(boss->baseModel->activeSelf());  // the burst waits for the end of the frame
  Step();
  EXPECT_FALSE(boss->baseModel->activeSelf());
  EXPECT_TRUE(boss->fragments->gameObject()->activeSelf());
  EXPECT_FALSE(boss->animator->GetBool("Die"));
  EXPECT_EQ(deaths.size(), 1u);
}

TEST_F(UnitTest, AttackSoundGoesThroughTheAudioPlayerWhenThereIsOne) {
  Unit* a = MakeUnit("A", Team::Player, Race::Melee, {0, 0, 0}, Stat(100, 10));
  Unit* b = MakeUnit("B", Team::Enemy, Race::Melee, {0, 0, 1}, Stat(100, 10));
  a->attackSound = engine::AudioClip::FromSamples("bite", {0, 1, 0});
  Step();
  unit_audio::SetPlayer(nullptr);
  a->Attack(b);  // no player: silently nothing
  // The first attack, though silent, started the usual cooldown of 1 s. Waiting 1.1 s keeps the
  // second one from being ignored.
  RunSeconds(1.1);
  std::vector<float> volumes;
  unit_audio::SetPlayer([&](const engine::AudioClipPtr& clip, float volume) {
    EXPECT_EQ(clip, a->attackSound);
    volumes.push_back(volume);
  });
  a->Attack(b);
  // The player holds references to locals of this test, so it is taken out before they go. The
  // volume is already recorded here, as the sound is started inside Attack itself.
  unit_audio::SetPlayer(nullptr);
  EXPECT_EQ(volumes, std::vector<float>{0.5f});
}

}  // namespace
