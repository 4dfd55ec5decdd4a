/*
 * Exercises the level and boss tables: how a level row becomes a list of fifteen cells, how a cell
 * text becomes a unit, and how lookups treat duplicate or absent rows. Tests with their own data
 * put JSON into the shared GameConfig before they first call Instance(), because the tables are
 * built from that text.
 */
#include "game/config/game_config.h"
#include "game/data/boss_rsd.h"
#include "game/data/level_manager.h"
#include "game/save/data_manager.h"
#include "tests/support/engine_fixture.h"

namespace {

class LevelTablesTest : public testing_support::EngineTest {};

}  // namespace

TEST_F(LevelTablesTest, LevelRowListsCellsInPositionOrder) {
  LevelDOB row;
  row.Lv = 4;
  row.R2_3 = "M0";
  auto list = row.ToList();
  ASSERT_EQ(list.size(), 15u);
  // R2_3 is row 2, column 3, so its index is (2 - 1) * 5 + (3 - 1) = 7.
  for (size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i], i == 7 ? "M0" : "") << i;
  EXPECT_EQ(row.ToString(),
            "Level 4:\n[  ][  ][  ][  ][  ]\n[  ][  ][M0][  ][  ]\n[  ][  ][  ][  ][  ]\n");
}

TEST_F(LevelTablesTest, CellTexts) {
  struct Case {
    const char* text;
    bool unit;
    int level;
    Race race;
  };
  // Only a capital M gives Melee; the other letters here, m included, give Ranger. Digits alone
  // may follow the letter, so a bare letter or a trailing space gives no unit, and the level and
  // race in those cases go unused.
  for (Case c : {Case{"M3", true, 3, Race::Melee}, Case{"R0", true, 0, Race::Ranger}, Case{"H10", true, 10, Race::Ranger},
                 Case{"m2", true, 2, Race::Ranger}, Case{"", false, 0, Race::Ranger}, Case{"M", false, 0, Race::Ranger},
                 Case{"Mx", false, 0, Race::Ranger}, Case{"M2 ", false, 0, Race::Ranger}}) {
    SCOPED_TRACE(c.text);
    auto e = LevelDOB::ParseCell(c.text);
    ASSERT_EQ(e.has_value(), c.unit);
    if (e) {
      EXPECT_EQ(*e, UnitEntity(c.level, c.race));
    }
  }
}

TEST_F(LevelTablesTest, OverrideReplacesTheTableAndLookupTakesTheFirstRow) {
  GameConfig::Instance().customLevelConfig =
      R"({"Level":[{"Lv":2,"R1_1":"M1"},{"Lv":1,"R3_5":"R0"},{"Lv":2,"R1_1":"M9"}]})";
  auto& lm = LevelManager::Instance();
  // Rows are counted, not distinct levels: the two rows for level 2 bring the number to three, and
  // yet level 3 has no row.
  EXPECT_EQ(lm.NumberLevel(), 3);
  ASSERT_TRUE(lm.GetLevelData(2));
  EXPECT_EQ(lm.GetLevelData(2)->R1_1, "M1");
  EXPECT_EQ(lm.GetLevelData(1)->ToList()[14], "R0");
  EXPECT_EQ(lm.GetLevelData(3), nullptr);
}

TEST_F(LevelTablesTest, MalformedOverrideKeepsTheShippedTable) {
  GameConfig::Instance().customLevelConfig = "{\"Level\":";
  EXPECT_GE(LevelManager::Instance().NumberLevel(), 100);
  EXPECT_TRUE(log->Contains("replacement data refused"));
}

TEST_F(LevelTablesTest, BossRows) {
  GameConfig::Instance().customBossConfig = R"({
    "Boss":[{"Lv":10,"C":1,"Id1":3,"Hp1":900,"Dmg1":40,"AtkRate1":2,"Pos1":8,"Id2":5,"Hp2":1,"Dmg2":1,"AtkRate2":1,"Pos2":1},
            {"Lv":20,"C":2,"Id1":1,"Hp1":100,"Dmg1":10,"AtkRate1":1,"Pos1":7,"Id2":2,"Hp2":200,"Dmg2":20,"AtkRate2":3,"Pos2":9},
            {"Lv":10,"C":2}],
    "Earn":[{"Lv":10,"LoseMin":5,"LoseMax":5,"WinMin":100,"WinMax":200}]})";
  auto& boss = BossRsd::Instance();
  EXPECT_EQ(boss.BossLevels, (std::vector<int32_t>{10, 20, 10}));
  EXPECT_TRUE(boss.CheckBoss(20));
  EXPECT_FALSE(boss.CheckBoss(15));

  // C limits how many numbered column groups are used: this row also fills Id2 to Pos2, but its C
  // is 1.
  auto one = boss.GetBossData(10);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0].ToString(), "Boss 3 - Health: 900 - Dmg: 40 - Position: 8");
  EXPECT_EQ(one[0].attackRate, 2);
  auto two = boss.GetBossData(20);
  ASSERT_EQ(two.size(), 2u);
  EXPECT_EQ(two[0].id, 1);
  EXPECT_EQ(two[1].ToString(), "Boss 2 - Health: 200 - Dmg: 20 - Position: 9");
  EXPECT_EQ(two[1].attackRate, 3);
  EXPECT_TRUE(boss.GetBossData(30).empty());

  // Saved level 9 means that level 10 is being played. WinMax is exclusive, while equal Lose
  // bounds give exactly 5.
  DataManager::Instance().UserData.SetCurrentLevel(9);
  for (int i = 0; i < 200; ++i) {
    int64_t win = boss.GetGemWinForLevel();
    ASSERT_GE(win, 100);
    ASSERT_LT(win, 200);
    ASSERT_EQ(boss.GetGemLoseForLevel(), 5);
  }
  EXPECT_TRUE(log->Has("Reward for boss level 10: <b>--- Earn Level 10 ---</b>\n<b>Lose: 5 - 5 </b>\n<b>Win: 100 - 200 </b>\n"));
}

TEST_F(LevelTablesTest, BossDataWithoutRateAndPosition) {
  BossData b(2, 1000000, 100);
  EXPECT_EQ(b.attackRate, 0);
  EXPECT_EQ(b.ToString(), "Boss 2 - Health: 1000000 - Dmg: 100 - Position: 0");
}
