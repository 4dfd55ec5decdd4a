// The bots' choices on hand-made boards: which pair merges, which race is bought, when a
// bot stops preparing and fights; and the campaign CSV read back as written.
#include <gtest/gtest.h>

#include "tools/balance/bot_policy.h"
#include "tools/balance/html_report.h"
#include "tools/balance/level_row.h"

namespace {
using balance::BotAction;
using balance::BotView;
using balance::BoardUnit;

// Builds a board from pairs of cell and unit; cells not listed stay empty. In {2, true} the level
// comes first and true means Melee. The two canBuy flags are worked out once from gem and the
// prices, so a test that changes those later must set the flags itself.
BotView View(std::vector<std::pair<int, BoardUnit>> units, int64_t gem = 100, int64_t melee = 30, int64_t ranger = 20) {
  BotView v;
  v.gem = gem;
  v.meleePrice = melee;
  v.rangerPrice = ranger;
  v.canBuyMelee = gem >= melee;
  v.canBuyRanger = gem >= ranger;
  v.meleeLevels = v.rangerLevels = 4;  // levels 0-3: a level-3 unit is the top
  for (auto& [cell, unit] : units) v.cells[cell] = unit;
  return v;
}

TEST(BotPolicyTest, MergesTheLowestEqualPairAndNeverTheTopLevel) {
  struct Case {
    const char* name;
    BotView view;
    std::optional<std::pair<int, int>> merge;  // from, to
  } cases[] = {
      {"two pairs: the lower one", View({{0, {2, true}}, {3, {2, true}}, {5, {0, false}}, {9, {0, false}}}), {{9, 5}}},
      {"equal levels of two races do not merge", View({{0, {1, true}}, {1, {1, false}}}), std::nullopt},
      {"top-level pair stays", View({{0, {3, true}}, {1, {3, true}}}), std::nullopt},
      {"a single unit", View({{7, {0, true}}}), std::nullopt},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto m = balance::LowestMerge(c.view);
    // ASSERT, so that *c.merge is read below just when both sides hold a value.
    ASSERT_EQ(m.has_value(), c.merge.has_value());
    if (m) {
      EXPECT_EQ(m->kind, BotAction::Merge);
      EXPECT_EQ(std::make_pair(m->from, m->to), *c.merge);
    }
  }
}

// One view is edited step by step, so an expectation depends on the edits above it and the steps
// cannot be reordered.
TEST(BotPolicyTest, ThriftyBuysTheCheaperRaceOnlyUntilItOutweighsTheEnemy) {
  auto thrifty = balance::MakePolicy("thrifty", 1);
  BotView v = View({{2, {0, true}}}, 100, 30, 20);
  v.enemyStrength = 2;  // wants 2.5: one level-0 unit is not enough
  EXPECT_EQ(thrifty->Next(v).kind, BotAction::BuyRanger);
  v.cells[4] = BoardUnit{0, false};
  v.cells[5] = BoardUnit{0, true};
  EXPECT_EQ(thrifty->Next(v).kind, BotAction::Merge) << "merges whenever it can";
  // Taking the second Melee unit away breaks the pair. Left are Melee 0, Ranger 0 and Ranger 1, no
  // two alike, so strength decides: 1 + 1 + 2 makes 4, above the 2.5 wanted.
  v.cells[5].reset();
  v.cells[6] = BoardUnit{1, false};
  EXPECT_EQ(thrifty->Next(v).kind, BotAction::Fight) << "strength 4 against 2";
  v.tries = 1;  // lost once: buys what it can
  EXPECT_EQ(thrifty->Next(v).kind, BotAction::BuyRanger);
  v.gem = 25;
  // Ranger at 26 is still cheaper than Melee at 30, but 25 gems do not reach it. canBuyMelee is
  // still true from View(), so a bot that took whichever race was on offer would buy Melee here
  // instead of fighting.
  v.rangerPrice = 26;
  v.canBuyRanger = false;
  EXPECT_EQ(thrifty->Next(v).kind, BotAction::Fight) << "never the dearer race";
}

TEST(BotPolicyTest, GreedySpendsOnTheRaceItHasFewerOfThenMergesWhenFull) {
  auto greedy = balance::MakePolicy("greedy", 1);
  BotView v = View({{0, {0, true}}, {1, {0, true}}}, 100, 30, 20);
  // The board has two Melee and no Ranger, so Ranger is the race it has fewer of. The two Melee
  // could merge already, which shows that buying comes first.
  EXPECT_EQ(greedy->Next(v).kind, BotAction::BuyRanger);
  v.gem = 10;  // nothing affordable: merges
  v.canBuyMelee = v.canBuyRanger = false;
  EXPECT_EQ(greedy->Next(v).kind, BotAction::Merge);
  // Level is i % 4 and even cells are Melee, so Melee gets levels 0 and 2 and Ranger 1 and 3.
  // Equal units stand four cells apart, which makes 0 and 4 the first level-0 pair.
  for (int i = 0; i < balance::kBoardCells; ++i) v.cells[i] = BoardUnit{i % 4, i % 2 == 0};
  v.gem = 1000;
  // Both races are affordable again, so the lack of an empty cell is what must turn the bot from
  // buying to merging.
  v.canBuyMelee = v.canBuyRanger = true;
  // A full board: the lowest pair first (cells 0 and 4 hold Melee level 0).
  BotAction a = greedy->Next(v);
  EXPECT_EQ(a.kind, BotAction::Merge);
  EXPECT_EQ(a.to, 0);
  EXPECT_EQ(a.from, 4);
}

// The view never changes, so variation can come only from the policies' own state. a and b share
// seed 42 and must agree on 40 actions and wheel waits; c has seed 43 and must differ somewhere
// along the way.
TEST(BotPolicyTest, RandomPlayerRepeatsItselfForTheSameSeed) {
  auto a = balance::MakePolicy("random", 42), b = balance::MakePolicy("random", 42), c = balance::MakePolicy("random", 43);
  BotView v = View({{0, {0, true}}, {1, {0, true}}, {2, {0, false}}, {3, {0, false}}});
  std::string sa, sb, sc;
  for (int i = 0; i < 40; ++i) {
    sa += std::to_string(a->Next(v).kind) + ":" + std::to_string(a->WheelWaitFrames()) + " ";
    sb += std::to_string(b->Next(v).kind) + ":" + std::to_string(b->WheelWaitFrames()) + " ";
    sc += std::to_string(c->Next(v).kind) + ":" + std::to_string(c->WheelWaitFrames()) + " ";
  }
  EXPECT_EQ(sa, sb);
  EXPECT_NE(sa, sc);
  // An unknown name gives a null pointer and no default policy, so a caller has to check before
  // using the result.
  EXPECT_EQ(balance::MakePolicy("lazy", 1), nullptr);
}

TEST(CampaignCsvTest, ReadsBackWhatItWroteAndNamesABadLine) {
  std::vector<balance::LevelRow> rows{{1, "win", 1, 50, 126, 24, 20, "M1", 3.1},
                                      {2, "wall", 10, 126, 80, 29, 25, "R2", 106.625}};
  std::string csv = balance::RowsToCsv(rows);
  EXPECT_NE(csv.find("2,wall,10,126,80,29,25,R2,106.62"), std::string::npos) << csv;
  std::vector<balance::LevelRow> back;
  std::string error;
  ASSERT_TRUE(balance::RowsFromCsv(csv, back, error)) << error;
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[1].gemsAfter, 80);
  EXPECT_EQ(back[1].strongest, "R2");
  EXPECT_FALSE(balance::RowsFromCsv(csv + "3,win,x,1,2,3,4,M0,1.0\n", back, error));
  EXPECT_NE(error.find("line 4"), std::string::npos) << error;
  // A header that lacks columns is refused even when no rows follow it.
  EXPECT_FALSE(balance::RowsFromCsv("level,result\n", back, error));
}

TEST(ReportFiguresTest, WinRateCountsFightsAndAWallIsALevelNeverWon) {
  balance::PolicyRuns runs{"greedy",
                           {{{1, "win", 1, 0, 10, 0, 0, "M0", 1}, {2, "win", 3, 10, 30, 0, 0, "M0", 1}},
                            {{1, "win", 1, 0, 20, 0, 0, "M0", 1}, {2, "wall", 5, 20, 40, 0, 0, "M0", 1}}}};
  // Level 1 was won in both campaigns at the first try, giving a rate of 1 and mean gems of (10 +
  // 20) / 2 = 15. Level 2 took 3 tries for a win and 5 for a wall, so 8 fights with one win give
  // 1/8. Level 3 has no rows but still gets an entry, with reached at 0.
  auto f = balance::Figures(runs, 1, 3);
  ASSERT_EQ(f.size(), 3u);
  EXPECT_DOUBLE_EQ(f[0].winRate, 1.0);
  EXPECT_DOUBLE_EQ(f[0].gemsAfter, 15.0);
  EXPECT_EQ(f[1].fights, 8);
  EXPECT_DOUBLE_EQ(f[1].winRate, 1.0 / 8.0);
  EXPECT_EQ(f[1].walls, 1);
  EXPECT_EQ(f[2].reached, 0);
  std::string html = balance::HtmlReport("t", balance::RunSet{"shipped tables", {runs}}, nullptr, 1, 3);
  EXPECT_NE(html.find("<svg"), std::string::npos);
  EXPECT_EQ(html.find("<script"), std::string::npos) << "one page, nothing to run";
}

}  // namespace
