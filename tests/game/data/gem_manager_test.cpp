/*
 * Checks unit prices, level rewards, the lucky reward and the offline rate against small tables
 * written as JSON text. The fixture stores a table in the shared GameConfig before it fetches the
 * manager, and a test then adjusts owned counts or the level in the shared save. A test that needs
 * a second table calls Restart() first.
 */
#include <set>

#include "game/config/game_config.h"
#include "game/data/gem_manager.h"
#include "game/save/data_manager.h"
#include "tests/support/engine_fixture.h"

namespace {

class GemManagerTest : public testing_support::EngineTest {
 protected:
  // Level number 1 of a one-level economy table.
  GemManager& With(int cost, int inc, int multiply, const std::string& earn = R"("LoseMin":3,"LoseMax":6,"WinMin":25,"WinMax":25)",
                   const std::string& perMinute = "12") {
    // Both Reward rows carry Lv 1, so a lookup that took the last match would multiply by 99
    // instead of the given value.
    GameConfig::Instance().customGemConfig =
        "{\"Cost\":[{\"Lv\":1,\"Cost\":" + std::to_string(cost) + ",\"IncPerUnit\":" + std::to_string(inc) +
        "}],\"Earn\":[{\"Lv\":1," + earn + "}],\"Offline\":[{\"Lv\":1,\"GemPerMinute\":\"" + perMinute +
        "\"}],\"Reward\":[{\"Lv\":1,\"Multiply\":" + std::to_string(multiply) + "},{\"Lv\":1,\"Multiply\":99}]}";
    return GemManager::Instance();
  }
  SaveGameData& Save() { return DataManager::Instance().SaveGameData; }
};

}  // namespace

TEST_F(GemManagerTest, PriceCurve) {
  struct Case {
    int cost, inc, beast, human;
    int64_t melee, ranger;
  };
  // The price is Cost + IncPerUnit * owned, counting beasts for Melee and humans for Ranger: 100 +
  // 20 * 4 = 180 and 100 + 20 * 7 = 240. The last case reaches 2,200,000,000, which does not fit
  // in a signed 32-bit integer.
  for (Case c : {Case{50, 10, 1, 0, 60, 50}, Case{100, 20, 3, 0, 160, 100}, Case{100, 20, 4, 0, 180, 100},
                 Case{100, 20, 4, 7, 180, 240}, Case{2000000000, 1000000, 200, 0, 2200000000LL, 2000000000}}) {
    SCOPED_TRACE(::testing::Message() << c.cost << "+" << c.inc << " x " << c.beast << "/" << c.human);
    Restart();
    auto& gm = With(c.cost, c.inc, 1);
    Save().beastOwned = c.beast;
    Save().humanOwned = c.human;
    EXPECT_EQ(gm.GetPriceOfUnit(Race::Melee), c.melee);
    EXPECT_EQ(gm.GetPriceOfUnit(Race::Ranger), c.ranger);
  }
}

TEST_F(GemManagerTest, LevelRewardsAreDrawnBelowTheUpperBound) {
  auto& gm = With(10, 1, 1, R"("LoseMin":7,"LoseMax":10,"WinMin":25,"WinMax":25)");
  std::set<int64_t> losses;
  for (int i = 0; i < 300; ++i) {
    EXPECT_EQ(gm.GetGemWinForLevel(), 25);
    losses.insert(gm.GetGemLoseForLevel());
  }
  EXPECT_EQ(losses, (std::set<int64_t>{7, 8, 9}));
  EXPECT_TRUE(log->Contains("Reward for level 1: <b>--- Earn Level 1 ---</b>"));
}

TEST_F(GemManagerTest, LuckyRewardIsAPriceBetweenTheRacesTimesTheMultiple) {
  auto& gm = With(80, 10, 3);
  // A new save owns one beast; with none, both prices are 80 and the draw has a single result, 80
  // * 3.
  Save().beastOwned = 0;
  EXPECT_EQ(gm.GetLuckyRewardGem(), 240);  // equal prices; the first Reward row counts

  Restart();
  auto& gm2 = With(50, 10, 2);  // a new player: 60 for Melee, 50 for Ranger
  std::set<int64_t> seen;
  for (int i = 0; i < 500; ++i) {
    int64_t r = gm2.GetLuckyRewardGem();
    ASSERT_EQ(r % 2, 0);
    ASSERT_GE(r, 100);
    ASSERT_LE(r, 118);
    seen.insert(r);
  }
  // Prices 50 to 59 doubled give the ten even values 100 to 118; the Melee price of 60 itself is
  // excluded.
  EXPECT_EQ(seen.size(), 10u);
}

TEST_F(GemManagerTest, UniformInRangeBounds) {
  EXPECT_EQ(GemManager::UniformInRange(5, 5), 5);
  EXPECT_EQ(GemManager::UniformInRange(9, 3), 9);
  EXPECT_EQ(GemManager::UniformInRange(7, 8), 7);
  for (int i = 0; i < 100; ++i) {
    // The width of this range is 2^64 - 1, so computing it in signed 64-bit arithmetic would
    // overflow.
    int64_t v = GemManager::UniformInRange(INT64_MIN, INT64_MAX);
    ASSERT_LT(v, INT64_MAX);
    int64_t w = GemManager::UniformInRange(4'000'000'000LL, 4'000'000'003LL);
    ASSERT_GE(w, 4'000'000'000LL);
    ASSERT_LT(w, 4'000'000'003LL);
  }
}

TEST_F(GemManagerTest, OfflineRate) {
  EXPECT_EQ(With(1, 1, 1, R"("WinMin":1,"WinMax":1)", "12").GetOfflineGem(), 12);
  Restart();
  EXPECT_EQ(With(1, 1, 1, R"("WinMin":1,"WinMax":1)", "twelve").GetOfflineGem(), 0);
  EXPECT_TRUE(log->Contains("GemPerMinute \"twelve\" is not a decimal integer"));
}

TEST_F(GemManagerTest, MissingRowIsReportedAndPaysNothing) {
  auto& gm = With(10, 1, 1);
  // The saved level counts from 0, so 5 asks for row 6, while the table holds level 1 only.
  DataManager::Instance().UserData.SetCurrentLevel(5);
  EXPECT_EQ(gm.GetPriceOfUnit(Race::Melee), 0);
  EXPECT_EQ(gm.GetGemWinForLevel(), 0);
  EXPECT_TRUE(log->Contains("No \"Cost\" row for level 6"));
}
