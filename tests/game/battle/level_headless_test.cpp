// The real program plays "LevelBase" headless on a fresh data folder: buy, merge with
// drag_cell, fight until the result, with the saved board untouched by the fight.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/engine_fixture.h"

namespace {
using Json = nlohmann::json;

// Runs the built program as a separate process on a script with one JSON command per line, and
// judges it from outside. RunScript writes the script to a temporary folder, waits for the program
// to end and collects its exit status, its answers and its log. Answers come back in command
// order, so results[i] belongs to the script's line i, counted from 0.
struct ScriptRun {
  // Stays -1 when the program did not exit normally, for example when a signal ended it.
  int status = -1;
  std::vector<Json> results;
  std::string log;
};

ScriptRun RunScript(const std::string& script) {
  testing_support::TempDir dir;
  auto scriptPath = dir.path() / "level.jsonl";
  auto outPath = dir.path() / "out.txt";
  auto logPath = dir.path() / "log.txt";
  // The temporary stream closes at the end of this statement, so the script is fully on disk
  // before the program starts.
  std::ofstream(scriptPath) << script;
  // The seed is fixed so that runs are comparable, and the data folder is new, so no earlier save
  // is loaded. Answers and log go to separate files, which keeps log text out of the JSON.
  std::string cmd = std::string(MB_BINARY_DIR) + "/app/mergebattle --headless --seed 7 --script " +
                    scriptPath.string() + " --data-dir " + (dir.path() / "data").string() + " >" + outPath.string() +
                    " 2>" + logPath.string();
  ScriptRun run;
  int st = std::system(cmd.c_str());
  run.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  std::ifstream out(outPath);
  // With exceptions turned off, a line that is not JSON becomes a discarded value. It still counts
  // as a result and fails the later checks, with no throw here.
  for (std::string line; std::getline(out, line);) run.results.push_back(Json::parse(line, nullptr, false));
  std::stringstream log;
  log << std::ifstream(logPath).rdbuf();
  run.log = log.str();
  return run;
}

TEST(LevelHeadlessTest, BuyMergeFightReachesAResultAndKeepsTheSavedBoard) {
  // The purchases fill cells 0, 1 and 2, and the drag merges the two Melee units on cell 1. The
  // two state answers are results 5 and 8, one on each side of the fight.
  ScriptRun run = RunScript(
      "{\"do\":\"load\",\"scene\":\"LevelBase\"}\n"
      "{\"do\":\"buy\",\"race\":\"Melee\"}\n"
      "{\"do\":\"buy\",\"race\":\"Melee\"}\n"
      "{\"do\":\"buy\",\"race\":\"Ranger\"}\n"
      "{\"do\":\"drag_cell\",\"from\":0,\"to\":1}\n"
      "{\"do\":\"state\"}\n"
      "{\"do\":\"fight\"}\n"
      "{\"do\":\"seconds\",\"s\":60}\n"
      "{\"do\":\"state\"}\n"
      "{\"do\":\"fight\"}\n");
  // The last fight press fails: the button is gone once the fight began.
  ASSERT_EQ(run.status, 1) << run.log;
  ASSERT_EQ(run.results.size(), 10u);
  // The bound leaves out the last answer, the fight press that is expected to fail.
  for (size_t i = 0; i + 1 < run.results.size(); ++i) EXPECT_EQ(run.results[i]["ok"], true) << run.results[i].dump();
  EXPECT_EQ(run.results[9]["ok"], false);

  const Json& before = run.results[5];
  const Json& after = run.results[8];
  Json merged = Json::parse(R"({"1":{"level":1,"race":"Melee"},"2":{"level":0,"race":"Ranger"}})");
  EXPECT_EQ(before["board"], merged);
  EXPECT_EQ(before["data"]["units"], after["data"]["units"]);
  EXPECT_EQ(before["playing"], false);
  EXPECT_EQ(before["buttons"]["fight"], true);
  EXPECT_EQ(before["teams"]["Enemy"].size(), 1u);
  EXPECT_EQ(before["teams"]["Player"].size(), 2u);
  EXPECT_EQ(after["playing"], false);
  EXPECT_EQ(after["buttons"]["fight"], false);
  bool won = run.log.find("I WIN") != std::string::npos, lost = run.log.find("I LOSE") != std::string::npos;
  // The two flags must differ, so the log has to report a win or a loss but not both.
  EXPECT_NE(won, lost) << run.log;
  EXPECT_EQ(after["teams"][won ? "Enemy" : "Player"].size(), 0u);
}

TEST(LevelHeadlessTest, ButtonCommandsNeedTheirButton) {
  ScriptRun run = RunScript(
      "{\"do\":\"load\",\"scene\":\"LevelBase\"}\n"
      "{\"do\":\"buy\",\"race\":\"Dragon\"}\n"
      "{\"do\":\"load\",\"scene\":\"Demo\"}\n"
      "{\"do\":\"fight\"}\n"
      "{\"do\":\"state\"}\n");
  // Five answers for five commands: a refused command does not stop the script.
  ASSERT_EQ(run.results.size(), 5u);
  EXPECT_EQ(run.results[1]["ok"], false);
  EXPECT_EQ(run.results[3]["ok"], false);
  // Outside a battle the state still has the field, but as null and not false.
  EXPECT_TRUE(run.results[4]["playing"].is_null());
}

// A press the controller refuses is an error with its reason, never "ok" with nothing done.
TEST(LevelHeadlessTest, RefusedFightIsAnErrorWithItsReason) {
  ScriptRun run = RunScript(
      "{\"do\":\"load\",\"scene\":\"LevelBase\"}\n"
      "{\"do\":\"fight\"}\n"
      "{\"do\":\"buy\",\"race\":\"Melee\"}\n"
      "{\"do\":\"fight\"}\n"
      "{\"do\":\"fight\"}\n");
  ASSERT_EQ(run.results.size(), 5u) << run.log;
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.results[1]["ok"], false);
  EXPECT_EQ(run.results[1]["error"], "the fight refused: no unit on the board");
  // The refusal is the answer's; the game's own warning is for a press that reaches it.
  EXPECT_EQ(run.log.find("No unit on the board"), std::string::npos) << run.log;
  // The same command passes once a unit has been bought, then is refused for a different reason
  // while that fight runs.
  EXPECT_EQ(run.results[3]["ok"], true);
  EXPECT_EQ(run.results[3]["playing"], true);
  EXPECT_EQ(run.results[4]["ok"], false);
  EXPECT_EQ(run.results[4]["error"], "the fight refused: a fight is already running");
}

}  // namespace
