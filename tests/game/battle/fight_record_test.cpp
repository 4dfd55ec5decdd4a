// Recorded fights: a fixed seed and army set-up must end exactly as it did when the
// record below was taken (same winner, same survivors, same health of every unit, same
// frame); no tolerance. The records were taken before the physics queries, the
// nearest-enemy search and the projectiles were made cheaper, and the fights still end
// exactly so, with one documented exception: a projectile without a collider meets the
// units it touches nearest first, where a trigger collider met them in the broadphase
// tree's order. That only matters when a shot enters two opposing units in the same
// frame, which happens twice in the 40-a-side fight; its record with collider-free shots
// was taken once that change was made, and the same fight with trigger-collider shots
// (the older form, still supported) must still end as first recorded.
// To take a new record (only after a deliberate change of the fight's rules), run with
// MB_PRINT_FIGHT_RECORD=1 and paste the printed lines.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "content/units/unit_body.h"
#include "content/units/unit_prefabs.h"
#include "content/units/unit_skirmish.h"
#include "platform/engine/random.h"
#include "tests/game/battle/battle_fixture.h"

namespace {
using namespace engine;

struct FightRecord {
  std::string winner;  // "Player" / "Enemy" / "none"
  int frames = 0;      // frames from the fight's start to its end
  std::vector<int> health;  // every unit, player side first, in army order (-1: object gone)
};

struct RecordedCase {
  const char* name;
  int perSide;
  FightRecord record;
};

std::vector<UnitEntity> Army(int n, int shift) {
  std::vector<UnitEntity> out;
  for (int i = 0; i < n; ++i) out.emplace_back((i + shift) % 6, (i * 7 + shift) % 3 == 0 ? Race::Ranger : Race::Melee);
  return out;
}

bool Printing() { return std::getenv("MB_PRINT_FIGHT_RECORD") != nullptr; }

void Print(const char* name, const FightRecord& r) {
  std::string h;
  for (int v : r.health) h += (h.empty() ? "" : ", ") + std::to_string(v);
  std::printf("RECORD %s: {\"%s\", %d, {%s}}\n", name, r.winner.c_str(), r.frames, h.c_str());
}

void ExpectSame(const FightRecord& got, const FightRecord& want) {
  EXPECT_EQ(got.winner, want.winner);
  EXPECT_EQ(got.frames, want.frames);
  EXPECT_EQ(got.health, want.health);
}

class FightRecordTest : public BattleTest {
 protected:
  // Runs until one side is gone; the frames counted from the first fighting frame.
  template <class Over>
  int RunToTheEnd(Over over, int limit = 60 * 240) {
    for (int f = 1; f <= limit; ++f) {
      Step();
      if (over()) return f;
    }
    return -1;
  }
  // The fights one after another in this engine, as the records were taken.
  void RunSkirmishes(bool projectileColliders, const std::vector<RecordedCase>& cases) {
    content::UseProjectileColliders(projectileColliders);
    content::RegisterUnitPrefabs();
    for (const auto& c : cases) {
      SCOPED_TRACE(c.name);
      Random::InitState(20240611);
      auto* catalog = content::AddUnitCatalog(*GameObject::Create("UnitManager"));
      auto* skirmish = GameObject::Create("Skirmish")->AddComponent<content::Skirmish>();
      skirmish->Build(*catalog, Army(c.perSide, 0), Army(c.perSide, 1));
      ASSERT_EQ(static_cast<int>(skirmish->player.size() + skirmish->enemy.size()), 2 * c.perSide);
      std::vector<Ref<Unit>> units;
      for (UnitList* side : {&skirmish->player, &skirmish->enemy})
        for (Unit* u : *side) units.emplace_back(u);
      Step();
      skirmish->Fight();
      int frames = RunToTheEnd([&] { return skirmish->IsOver(); });
      ASSERT_GT(frames, 0) << "the fight never ended";
      std::string winner = skirmish->player.empty() ? (skirmish->enemy.empty() ? "none" : "Enemy") : "Player";
      FightRecord got = Read(units, winner, frames);
      if (Printing()) Print(c.name, got);
      else ExpectSame(got, c.record);
      Destroy(skirmish->gameObject());
      Destroy(catalog->gameObject());
      Step();
    }
    content::UseProjectileColliders(false);
  }
  static FightRecord Read(const std::vector<Ref<Unit>>& units, const std::string& winner, int frames) {
    FightRecord r{winner, frames, {}};
    for (auto& u : units) r.health.push_back(u ? u->CurrentHealth() : -1);
    return r;
  }
};

const FightRecord k15 = {"Enemy", 1453, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 70, 0, 0, 196, 0, 669, 70, 151, 239, 196}};

TEST_F(FightRecordTest, SkirmishesEndAsRecorded) {
  RunSkirmishes(false, {{"15 a side", 15, k15},
                        {"40 a side", 40,
                         {"Player", 3723, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                           0, 0, 0, 0, 0, 0, 46, 0, 0, 70, 0, 239, 96, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                           0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}}});
}

// The same fights with shots that carry a trigger collider end as first recorded.
TEST_F(FightRecordTest, SkirmishesWithTriggerColliderShotsEndAsFirstRecorded) {
  RunSkirmishes(true, {{"15 a side", 15, k15},
                       {"40 a side", 40,
                        {"Player", 3699, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                          10, 0, 0, 0, 0, 239, 0, 0, 0, 70, 169, 0, 128, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                          0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}}});
}

TEST_F(FightRecordTest, ABoardFightEndsAsRecorded) {
  Random::InitState(7);
  SetLevelRow({"M2", "R1", "M1", "R2", "M3", "R0", "M0", "M1", "R1", "M2", "R3"});
  SetSavedBoard({{0, "M2"}, {1, "R2"}, {2, "M1"}, {3, "R1"}, {5, "M3"}, {6, "R0"}, {7, "M4"}, {9, "R3"}, {12, "M1"}});
  Start();
  ASSERT_TRUE(controller);
  controller->Fight();
  ASSERT_TRUE(controller->IsPlaying());
  std::vector<Ref<Unit>> units;  // the teams are gathered when the fight starts
  for (Unit* u : controller->playerTeam()) units.emplace_back(u);
  for (Unit* u : controller->enemyTeam()) units.emplace_back(u);
  ASSERT_EQ(units.size(), 20u);
  int frames = RunToTheEnd([&] { return !controller->IsPlaying(); });
  ASSERT_GT(frames, 0) << "the fight never ended";
  std::string winner = log->Has("WIN") ? "Player" : log->Has("LOSE") ? "Enemy" : "none";
  FightRecord got = Read(units, winner, frames);
  const FightRecord want{"Enemy", 1077, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 196}};
  if (Printing()) Print("board", got);
  else ExpectSame(got, want);
}

}  // namespace
