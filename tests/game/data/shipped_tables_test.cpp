// The tables that ship with the game must carry every row the game looks up for every
// playable level, with cells the battle controller can turn into units.
#include <set>

#include "game/config/const.h"
#include "game/data/boss_rsd.h"
#include "game/data/gem_manager.h"
#include "game/data/level_manager.h"
#include "game/data/row_lookup.h"
#include "tests/support/engine_fixture.h"

namespace {

class ShippedTablesTest : public testing_support::EngineTest {};

// Strength of an army in level-0 units, taking one unit level as double strength.
int64_t Strength(const LevelDOB& row) {
  int64_t s = 0;
  for (auto& cell : row.ToList())
    if (auto e = LevelDOB::ParseCell(cell)) s += int64_t{1} << e->level;
  return s;
}

}  // namespace

TEST_F(ShippedTablesTest, EveryPlayableLevelHasItsRows) {
  auto& levels = LevelManager::Instance();
  auto& gems = GemManager::Instance();
  ASSERT_GE(levels.NumberLevel(), 100);
  for (int32_t n = 1; n <= levels.NumberLevel(); ++n) {
    SCOPED_TRACE(n);
    const LevelDOB* row = levels.GetLevelData(n);
    ASSERT_TRUE(row);
    int enemies = 0;
    for (auto& cell : row->ToList()) {
      if (cell.empty()) continue;
      auto e = LevelDOB::ParseCell(cell);
      ASSERT_TRUE(e) << cell;
      EXPECT_GE(e->level, 0);
      EXPECT_LT(e->level, CONST::MAX_UNIT_LEVEL);
      ++enemies;
    }
    EXPECT_GE(enemies, 1);

    const CostDOB* cost = FindRow(gems.Costs, n);
    ASSERT_TRUE(cost);
    EXPECT_GT(cost->Cost, 0);
    EXPECT_GE(cost->IncPerUnit, 0);
    const EarnDOB* earn = FindRow(gems.Earns, n);
    ASSERT_TRUE(earn);
    EXPECT_GT(earn->WinMin, 0);
    EXPECT_LE(earn->WinMin, earn->WinMax);
    EXPECT_LE(earn->LoseMin, earn->LoseMax);
    EXPECT_LT(earn->LoseMax, earn->WinMin);
    const OfflineDOB* offline = FindRow(gems.Offlines, n);
    ASSERT_TRUE(offline);
    EXPECT_FALSE(offline->GemPerMinute.empty());
    EXPECT_NE(offline->GemPerMinute.find_first_not_of("0123456789"), 0u);
    EXPECT_EQ(offline->GemPerMinute.find_first_not_of("0123456789"), std::string::npos);
    const RewardDOB* reward = FindRow(gems.Rewards, n);
    ASSERT_TRUE(reward);
    EXPECT_GT(reward->Multiply, 0);
  }
  EXPECT_FALSE(log->Contains("is not an integer"));
}

TEST_F(ShippedTablesTest, EveryBossLevelHasItsBossesAndRewards) {
  auto& boss = BossRsd::Instance();
  auto& levels = LevelManager::Instance();
  ASSERT_FALSE(boss.BossLevels.empty());
  for (int32_t n : boss.BossLevels) {
    SCOPED_TRACE(n);
    EXPECT_GE(n, 1);
    EXPECT_LE(n, levels.NumberLevel());
    const BossDOB* row = FindRow(boss.Bosses, n);
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->C == 1 || row->C == 2);
    std::set<int32_t> positions;
    for (auto& b : boss.GetBossData(n)) {
      EXPECT_GE(b.id, 1);
      EXPECT_LE(b.id, 5);
      EXPECT_GT(b.health, 0);
      EXPECT_GT(b.dmg, 0);
      EXPECT_GT(b.attackRate, 0);
      EXPECT_GE(b.position, 1);
      EXPECT_LE(b.position, 15);
      positions.insert(b.position);
    }
    EXPECT_EQ(positions.size(), static_cast<size_t>(row->C));
    const EarnDOB* earn = FindRow(boss.Earns, n);
    ASSERT_TRUE(earn);
    EXPECT_GT(earn->WinMin, 0);
    EXPECT_LE(earn->WinMin, earn->WinMax);
  }
}

TEST_F(ShippedTablesTest, CurveStartsBelowTheStarterArmyAndOutgrowsTheBoard) {
  auto& levels = LevelManager::Instance();
  // The two starter units (strength 2) beat the first level on their own.
  EXPECT_LT(Strength(*levels.GetLevelData(1)), 2);
  // Late levels are stronger than a board full of level-0 units: merging is needed.
  EXPECT_GT(Strength(*levels.GetLevelData(levels.NumberLevel())), 15 * 8);
  // Harder over each stretch of ten levels.
  for (int32_t n = 11; n <= levels.NumberLevel(); n += 10)
    EXPECT_GT(Strength(*levels.GetLevelData(n)), Strength(*levels.GetLevelData(n - 10))) << n;
}
