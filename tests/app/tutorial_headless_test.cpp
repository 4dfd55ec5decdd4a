// The tutorials end to end: from "Boot" on a fresh data folder, a script that only plays
// what the running tutorial points at (tests/e2e/tutorial_follow_hand.jsonl) goes through
// level 1's tutorial, wins the level, stops the wheel on x5 and plays level 2's tutorial;
// the same script again on that folder finds every tutorial done.
#include <array>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/engine_fixture.h"
#include "tests/support/program_run.h"

namespace {
using nlohmann::json;

struct GameRun {
  std::vector<std::string> lines;  // log and results, in order
  json lastState;
  int steps = 0;  // tutorial steps that played something
};

GameRun Play(const testing_support::TempDir& dir) {
  std::string cmd = std::string(MB_BINARY_DIR) + "/app/mergebattle --headless --seed 5 --script " +
                    std::string(MB_SOURCE_DIR) + "/tests/e2e/tutorial_follow_hand.jsonl --data-dir " +
                    (dir.path() / "data").string() + " 2>&1";
  GameRun run;
  std::istringstream in(testing_support::RunCommand(cmd));
  for (std::string line; std::getline(in, line);) {
    run.lines.push_back(line);
    json j = json::parse(line, nullptr, false);
    if (!j.is_object()) continue;
    if (j.value("do", "") == "state") run.lastState = j;
    if (j.value("do", "") == "tutorial_step" && j.value("ok", false)) ++run.steps;
  }
  return run;
}

bool Has(const GameRun& run, const std::string& text) {
  for (const std::string& line : run.lines)
    if (line.find(text) != std::string::npos) return true;
  return false;
}

TEST(TutorialHeadlessTest, AScriptFollowingTheHandPlaysEveryTutorialOnceAndThenNone) {
  testing_support::TempDir dir;
  GameRun first = Play(dir);
  ASSERT_TRUE(first.lastState.is_object()) << "no state line";
  for (const char* line : {"Start running tutorial TutorialLevel1", "On Complete from MergeMelee",
                           "On Complete from PressFight", "Start running tutorial TutorialFortuneWheel",
                           "On Complete from PressClaim", "Start running tutorial TutorialLevel2",
                           "On Complete from PlaceRangerBehind"})
    EXPECT_TRUE(Has(first, line)) << line;
  EXPECT_TRUE(Has(first, "Result: x5")) << "the wheel did not stop on x5";
  EXPECT_EQ(first.lastState["tutorial"]["completed"], json::parse("[0, 1000, 1]"));
  EXPECT_EQ(first.lastState["shell"]["currentLevel"], 1);
  // Level 1's two purchases and merge: one level-1 melee stands on the board.
  bool merged = false;
  for (auto& [cell, unit] : first.lastState["board"].items())
    merged |= unit["level"] == 1 && unit["race"] == "Melee";
  EXPECT_TRUE(merged) << first.lastState["board"].dump();

  GameRun second = Play(dir);
  EXPECT_FALSE(Has(second, "Start running tutorial"));
  EXPECT_TRUE(Has(second, "Tutorial TutorialLevel2 already completed. Skip"));
  EXPECT_EQ(second.steps, 0);
  EXPECT_EQ(second.lastState["tutorial"]["running"], false);
}

}  // namespace
