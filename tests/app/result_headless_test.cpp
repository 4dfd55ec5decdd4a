// The whole loop of a level, headless, from "Boot" on a fresh data folder: a won level
// pays what the wheel gave and loads the next level; a lost level pays its smaller reward
// and is replayed; a boss level offers the boss, a lost boss fight can be retried, and
// taking the reward after it replays the level without offering the boss again.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>
#include <sys/wait.h>

#include <nlohmann/json.hpp>

#include "tests/support/engine_fixture.h"
#include "tests/support/program_run.h"

namespace {
using nlohmann::json;
using testing_support::TempDir;

// Each test hands the program a complete script, with waits long enough for fights, popups and
// scene changes, and inspects the answers after it has exited. Answer i belongs to script line i,
// so adding or removing a command shifts every later index, along with the expected count. State
// answers taken before and after a button press are compared to see what was paid and which level
// and scene followed, and one test also checks the payment against the program's log.
struct GameRun {
  std::vector<json> results;
  std::string log;
  int status = -1;
};

// The seed is the same for every run, since the tests expect particular fights to be won or lost.
// The log is read only after the command has returned, when it is complete.
GameRun RunGame(const TempDir& dir, const std::vector<json>& script) {
  auto scriptPath = dir.path() / "s.jsonl";
  auto logPath = dir.path() / "log.txt";
  {
    // The inner block closes the stream, so the whole script is on disk before the program opens
    // it.
    std::ofstream out(scriptPath);
    for (const json& line : script) out << line.dump() << "\n";
  }
  std::string cmd = std::string(MB_BINARY_DIR) + "/app/mergebattle --headless --skip-tutorials --seed 7 --script " +
                    scriptPath.string() + " --data-dir " + (dir.path() / "data").string() + " 2>" +
                    logPath.string();
  GameRun run;
  run.results = testing_support::JsonLines(testing_support::RunCommand(cmd, &run.status));
  std::ifstream in(logPath);
  run.log.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return run;
}

json State() { return {{"do", "state"}}; }
json Seconds(double s) { return {{"do", "seconds"}, {"s", s}}; }
// The answer carries "ok", false when the button cannot be pressed, and for the wheel's stop also
// the "result" with the amounts it settled on.
json Press(const char* role) { return {{"do", "result"}, {"press", role}}; }

// The "==> Gem: normal <paid> <balance>" lines of the log, in order.
std::vector<std::pair<long long, long long>> Payments(const std::string& log) {
  std::vector<std::pair<long long, long long>> out;
  std::regex line(R"(==> Gem: normal (-?\d+) (-?\d+))");
  // The iterator refers to both the text and the regex, so the regex has to be a named variable
  // that outlives the loop. A line ending in "normal 90 590" gives the pair {90, 590}: the amount
  // paid, then the balance after it.
  for (auto it = std::sregex_iterator(log.begin(), log.end(), line); it != std::sregex_iterator(); ++it)
    out.emplace_back(std::stoll((*it)[1]), std::stoll((*it)[2]));
  return out;
}

// An element of another JSON type simply compares unequal, and an empty list gives false.
bool Contains(const json& list, int value) {
  for (const json& v : list)
    if (v == value) return true;
  return false;
}

TEST(ResultHeadlessTest, AWonLevelPaysTheWheelAndALostLevelIsReplayed) {
  TempDir dir;
  GameRun run = RunGame(dir, {Seconds(3), State(),                       // 0, 1: level 1
                          {{"do", "fight"}}, Seconds(45), State(),  // 2-4: the victory popup
                          Press("skip"),                             // 5: no skip the first time
                          Press("stop"), Seconds(3), State(),        // 6-8: paid, level 2 in
                          {{"do", "fight"}}, Seconds(45), State(),  // 9-11: the defeat popup
                          Seconds(3), Press("collect"), Seconds(2), State(),  // 12-15: replayed
                          {{"do", "quit"}}});
  // Indices 0 to 15 plus the quit make 17. A refused command does not end the script, so the skip
  // at index 5 still leaves the later answers in place. On failure only the last 2000 characters
  // of the log are printed.
  ASSERT_EQ(run.results.size(), 17u) << run.log.substr(run.log.size() > 2000 ? run.log.size() - 2000 : 0);
  EXPECT_EQ(run.status, 1) << "one command failed on purpose";
  const json& start = run.results[1];
  // currentLevel counts from 0 while the title counts from 1.
  EXPECT_EQ(start["shell"]["currentLevel"], 0);
  EXPECT_EQ(start["hud"]["title"], "Level 1");
  // The starting balance is read from the run, so the sums below hold whatever a new player is
  // given.
  const long long gift = start["wallet"]["gem"];
  EXPECT_EQ(start["hud"]["gem"], std::to_string(gift));

  const json& won = run.results[4]["result"];
  ASSERT_TRUE(won.is_object()) << run.results[4].dump();
  EXPECT_EQ(won["popup"], "PopupVictory");
  EXPECT_TRUE(won["freeSpin"]);
  EXPECT_FALSE(won["buttons"]["skip"]["shown"]);
  EXPECT_FALSE(run.results[5]["ok"]) << "the first result has no skip button";

  const json& stopped = run.results[6]["result"];
  // Both numbers are already fixed in the answer to the stop press, before the gems are paid. With
  // a base of 30 and a multiplier of 3, the next state must show the gift plus 90.
  const long long base = stopped["GemEarn"], multiply = stopped["Multiply"];
  EXPECT_GE(multiply, 2);
  const json& next = run.results[8];
  EXPECT_EQ(next["activeScene"], "LevelBase");
  EXPECT_EQ(next["shell"]["currentLevel"], 1);
  EXPECT_EQ(next["hud"]["title"], "Level 2");
  EXPECT_EQ(next["wallet"]["gem"], gift + base * multiply);
  // The first result comes with a free spin, and using it is remembered in the save; the defeat
  // further down is therefore left with the collect button.
  EXPECT_TRUE(next["data"]["save"]["receiveFreeSpin"]);
  auto payments = Payments(run.log);
  ASSERT_GE(payments.size(), 1u);
  // The first logged payment must be the wheel's, so the starting gems may not appear as a line of
  // this kind before it.
  EXPECT_EQ(payments[0].first, base * multiply);
  EXPECT_EQ(payments[0].second, next["wallet"]["gem"]);

  const json& lost = run.results[11]["result"];
  ASSERT_TRUE(lost.is_object()) << run.results[11].dump();
  ASSERT_EQ(lost["popup"], "PopupDefeat");
  EXPECT_FALSE(lost["bossMode"]);
  EXPECT_FALSE(lost["buttons"]["retry"]["shown"]);
  const long long loseGems = lost["GemEarn"];
  ASSERT_TRUE(run.results[13]["ok"]) << run.results[13].dump();
  const json& replay = run.results[15];
  EXPECT_EQ(replay["shell"]["currentLevel"], 1) << "the same level again";
  EXPECT_EQ(replay["activeScene"], "LevelBase");
  EXPECT_EQ(replay["result"], nullptr);
  // Collect pays the defeat's amount once, without a multiplier, on top of what the victory gave.
  EXPECT_EQ(replay["wallet"]["gem"], gift + base * multiply + loseGems);
  // This list holds level numbers counted from 1: currentLevel 1 is entered as 2.
  EXPECT_TRUE(Contains(replay["data"]["save"]["bossPopupClosed"], 2));
}

TEST(ResultHeadlessTest, ABossLevelOffersTheBossAndALostBossFightCanBeRetried) {
  TempDir dir;
  GameRun run = RunGame(dir, {Seconds(3), {{"do", "goto_level"}, {"level", 10}}, Seconds(1), State(),  // 0-3: the prompt
                          Press("play"), Seconds(2), State(),                                   // 4-6: the boss scene
                          {{"do", "fight"}}, Seconds(40), State(),                              // 7-9: lost
                          Seconds(3), Press("retry"), Seconds(2), State(),                      // 10-13: again
                          // still the first result paid: the free wheel, no collect button
                          {{"do", "fight"}}, Seconds(40), Seconds(1), Press("stop"), Seconds(3),
                          State(),  // 14-19: paid, the level replayed
                          {{"do", "quit"}}});
  // Indices 0 to 19 plus the quit. No command is refused in this script, so the exit status is 0.
  ASSERT_EQ(run.results.size(), 21u) << run.log.substr(run.log.size() > 2000 ? run.log.size() - 2000 : 0);
  EXPECT_EQ(run.status, 0);
  const json& prompt = run.results[3];
  ASSERT_TRUE(prompt["result"].is_object()) << prompt.dump();
  EXPECT_EQ(prompt["result"]["popup"], "PopupBoss");
  // goto_level takes the number the player sees, so level 10 becomes currentLevel 9.
  EXPECT_EQ(prompt["shell"]["currentLevel"], 9);

  const json& boss = run.results[6];
  EXPECT_EQ(boss["activeScene"], "LevelBoss");
  EXPECT_EQ(boss["hud"]["title"], "LEVEL BOSS");

  const json& lost = run.results[9]["result"];
  ASSERT_TRUE(lost.is_object()) << run.results[9].dump();
  EXPECT_EQ(lost["popup"], "PopupDefeat");
  EXPECT_TRUE(lost["bossMode"]);
  EXPECT_TRUE(lost["buttons"]["retry"]["shown"]);
  // Read while the defeat popup is open, when its reward has not been added yet.
  const long long before = run.results[9]["wallet"]["gem"];
  const long long firstLose = lost["GemEarn"];

  ASSERT_TRUE(run.results[11]["ok"]) << run.results[11].dump();
  const json& again = run.results[13];
  EXPECT_EQ(again["activeScene"], "LevelBoss");
  EXPECT_EQ(again["shell"]["currentLevel"], 9);
  // Retry pays the lost fight's reward first and then loads the boss scene again, without going
  // back through the prompt.
  EXPECT_EQ(again["wallet"]["gem"], before + firstLose);

  // Index 17 is the stop press. The wheel is there because retry left the free spin unused.
  ASSERT_TRUE(run.results[17]["ok"]) << run.results[17].dump();
  const json& after = run.results[19];
  EXPECT_EQ(after["activeScene"], "LevelBase");
  EXPECT_EQ(after["shell"]["currentLevel"], 9);
  EXPECT_TRUE(Contains(after["data"]["save"]["bossPopupClosed"], 10));
  // The boss prompt is itself reported under "result", as at index 3, so null here shows that it
  // did not come up again after the reload.
  EXPECT_EQ(after["result"], nullptr) << "the boss is not offered again on this level";
}

}  // namespace
