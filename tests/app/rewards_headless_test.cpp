// The reward features end to end, headless, on one data folder: a first run loses a level
// past the first ones, catches the lucky flyer and collects it through the simulated
// rewarded video, then quits; a second run starts two hours later on the wall clock (--now)
// and collects what the economy table pays for those minutes; a --now that is no local
// time stops the program.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

#include <nlohmann/json.hpp>

#include "content/scenes/reward_popups_ui.h"
#include "game/data/gem_manager.h"
#include "platform/engine/engine.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/program_run.h"

namespace {
using nlohmann::json;
using testing_support::TempDir;

std::vector<json> RunGame(const TempDir& dir, const std::string& now, const std::string& script,
                          int* status = nullptr) {
  auto scriptPath = dir.path() / "s.jsonl";
  std::ofstream(scriptPath) << script;
  std::string cmd = std::string(MB_BINARY_DIR) + "/app/mergebattle --headless --now " + now + " --script " +
                    scriptPath.string() + " --data-dir " + (dir.path() / "data").string() + " 2>/dev/null";
  return testing_support::JsonLines(testing_support::RunCommand(cmd, status));
}

int64_t OfflineGemPerMinute(const TempDir& dir) {
  engine::EngineOptions options;
  options.dataDir = (dir.path() / "data").string();
  options.consoleLog = false;
  engine::Engine::Create(options);
  const int64_t perMinute = GemManager::Instance().GetOfflineGem();
  engine::Engine::Destroy();
  return perMinute;
}

TEST(RewardsHeadlessTest, ALostLevelPaysTheLuckyFlyerAndARestartTwoHoursLaterTheOfflineGems) {
  TempDir dir;
  int status = -1;
  // Level 5 lost with the two starter units; the defeat's wheel pays, the level starts again
  // with the flyer, whose prize comes after the video's countdown (the screen closes itself).
  auto first = RunGame(dir, "2026-06-15T10:00:00",
                       "{\"do\":\"seconds\",\"s\":3}\n"
                       "{\"do\":\"goto_level\",\"level\":5}\n"
                       "{\"do\":\"seconds\",\"s\":2}\n"
                       "{\"do\":\"fight\"}\n"
                       "{\"do\":\"seconds\",\"s\":45}\n"
                       "{\"do\":\"state\"}\n"            // 5: the defeat popup, no flyer behind it
                       "{\"do\":\"result\",\"press\":\"stop\"}\n"
                       "{\"do\":\"seconds\",\"s\":4}\n"
                       "{\"do\":\"state\"}\n"            // 8: the level again, the flyer up
                       "{\"do\":\"reward\",\"press\":\"flyer\"}\n"
                       "{\"do\":\"reward\",\"press\":\"lucky_collect\"}\n"
                       "{\"do\":\"seconds\",\"s\":7}\n"
                       "{\"do\":\"state\"}\n"            // 12: paid, the flyer gone
                       "{\"do\":\"quit\"}\n",
                       &status);
  ASSERT_EQ(first.size(), 14u);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(first[5]["rewards"]["offline"]["reason"], "first start");
  ASSERT_EQ(first[5]["result"]["popup"], "PopupDefeat");
  EXPECT_FALSE(first[5]["rewards"]["lucky"]["shown"]);
  const json& flying = first[8];
  EXPECT_EQ(flying["shell"]["currentLevel"], 4);
  EXPECT_EQ(flying["popups"], json::array());
  ASSERT_TRUE(flying["rewards"]["lucky"]["shown"]) << flying["rewards"].dump();
  EXPECT_FALSE(flying["rewards"]["lucky"]["paused"]);
  const int64_t prize = flying["rewards"]["lucky"]["gem"];
  EXPECT_GT(prize, 0);
  EXPECT_EQ(flying["rewards"]["lucky"]["text"], "+" + std::to_string(prize));
  ASSERT_EQ(first[9]["ok"], true) << first[9].dump();
  EXPECT_EQ(first[9]["rewards"]["luckyPopup"]["gem"], prize);
  EXPECT_TRUE(first[9]["rewards"]["lucky"]["paused"]);
  ASSERT_EQ(first[10]["ok"], true) << first[10].dump();
  const json& luckyPaid = first[12];
  EXPECT_EQ(luckyPaid["wallet"]["gem"].get<int64_t>(), flying["wallet"]["gem"].get<int64_t>() + prize);
  EXPECT_FALSE(luckyPaid["rewards"]["lucky"]["shown"]);
  EXPECT_EQ(luckyPaid["popups"], json::array());

  // Two hours and half a minute on: the first run's own few seconds never cost a minute.
  std::string collect = std::string("{\"do\":\"click\",\"path\":\"") + content::RewardNames::OfflineCollect + "\"}\n";
  auto second = RunGame(dir, "2026-06-15T12:00:30",
                        "{\"do\":\"seconds\",\"s\":3}\n"
                        "{\"do\":\"state\"}\n" +
                            collect + "{\"do\":\"frames\",\"n\":2}\n{\"do\":\"state\"}\n",
                        &status);
  ASSERT_EQ(second.size(), 5u);
  EXPECT_EQ(status, 0);
  const int64_t perMinute = OfflineGemPerMinute(dir);
  ASSERT_GT(perMinute, 0);
  const json& offered = second[1];
  EXPECT_EQ(offered["rewards"]["offline"]["paidMinutes"], 120);
  EXPECT_EQ(offered["rewards"]["offline"]["gems"], perMinute * 120);
  EXPECT_EQ(offered["rewards"]["offline"]["shown"], true);
  EXPECT_EQ(offered["rewards"]["offlinePopup"]["gem"], perMinute * 120);
  EXPECT_EQ(offered["popups"], json::array({"PopupOfflineEarning"}));
  EXPECT_EQ(second[2]["ok"], true);
  const json& paid = second[4];
  EXPECT_EQ(paid["wallet"]["gem"].get<int64_t>(), offered["wallet"]["gem"].get<int64_t>() + perMinute * 120);
  EXPECT_EQ(paid["popups"], json::array());
  EXPECT_EQ(paid["rewards"]["offlinePopup"], nullptr);
}

TEST(RewardsHeadlessTest, ANowThatIsNoLocalTimeStopsTheProgram) {
  TempDir dir;
  for (const char* bad : {"2026-02-30T10:00:00", "2026-06-15 10:00:00", "yesterday", "2026-06-15T24:00:00"}) {
    SCOPED_TRACE(bad);
    int status = -1;
    auto r = RunGame(dir, std::string("'") + bad + "'", "{\"do\":\"state\"}\n", &status);
    EXPECT_EQ(status, 2);
    EXPECT_TRUE(r.empty());
  }
}

}  // namespace
