// The cross-promotion area end to end: the headless program, pointed at the sample
// promotion server on loopback through the data folder's remote document, shows the
// server's first three records (a playing clip among them) on the preview scene and in the
// victory popup from the configured level; with the server down the row stays empty and
// the popup opens as before.
#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/engine_fixture.h"
#include "tests/support/program_run.h"
#include "tests/support/loopback_server.h"
#include "tools/devserver/dev_server.h"

namespace {

using nlohmann::json;

// Runs the program with the domain in the data folder's remote document and returns the
// last "state" answer.
json RunGame(const std::string& domain, const std::string& script, const std::string& args) {
  testing_support::TempDir dir;
  std::filesystem::create_directories(dir.path() / "data");
  std::ofstream(dir.path() / "data/remote_config.json") << json{{"kx_cross_promo_domain", domain}}.dump();
  std::ofstream(dir.path() / "s.jsonl") << script;
  std::string cmd = std::string(MB_BINARY_DIR) + "/app/mergebattle --headless --skip-tutorials " + args + " --script " +
                    (dir.path() / "s.jsonl").string() + " --data-dir " + (dir.path() / "data").string() + " 2>/dev/null";
  const std::string out = testing_support::RunCommand(cmd);
  json state;
  for (const json& j : testing_support::JsonLines(out))
    if (j.is_object() && j.value("do", "") == "state") state = j;
  if (state.is_null()) ADD_FAILURE() << "no state in: " << out;
  return state;
}

json RunPreview(const std::string& domain, double seconds) {
  return RunGame(domain, json{{"do", "seconds"}, {"s", seconds}}.dump() + "\n{\"do\":\"state\"}\n",
                 "--scene CrossPromoPreview")["crossPromo"];
}

// The game from its start scene: level 3 (the area shows from level 2 on), three units
// bought, the fight, and the victory popup a few seconds after it.
constexpr const char* kWinLevelThree = R"({"do":"seconds","s":3}
{"do":"goto_level","level":3}
{"do":"seconds","s":2}
{"do":"buy","race":"Melee"}
{"do":"buy","race":"Ranger"}
{"do":"buy","race":"Melee"}
{"do":"seconds","s":1}
{"do":"fight"}
{"do":"seconds","s":40}
{"do":"state"}
)";

json VictoryList(const json& state) {
  for (auto& list : state["crossPromo"]["lists"])
    if (list["path"].get<std::string>().find("PopupVictory/") != std::string::npos) return list;
  return {};
}

TEST(CrossPromoAreaTest, ShowsTheServersFirstThreeRecordsWithAPlayingClip) {
  tools::DevServer server;
  ASSERT_TRUE(server.Start(tools::DevServer::SampleOptions()));
  json state = RunPreview(server.Url(""), 2.0);
  ASSERT_EQ(state["lists"].size(), 1u) << state.dump();
  json cells = state["lists"][0]["cells"];
  ASSERT_EQ(cells.size(), 3u) << state.dump();
  std::vector<std::string> packages, showing;
  for (auto& c : cells) packages.push_back(c["package_name"]), showing.push_back(c["showing"]);
  EXPECT_EQ(packages, (std::vector<std::string>{"com.kx.redfort", "com.kx.bluecastle", "com.kx.greenvalley"}));
  EXPECT_EQ(showing, (std::vector<std::string>{"image", "video", "image"}));
  EXPECT_GT(cells[1]["videoFrame"].get<long>(), 20) << "the clip plays on the engine clock";
  EXPECT_TRUE(state["placements"]["default_list"]["com.kx.goldcrown"]["download_success"].get<bool>())
      << "the fourth record is cached though no cell is left for it";
}

TEST(CrossPromoAreaTest, ServerDownLeavesTheRowEmptyAndNothingWaits) {
  std::string domain = "http://127.0.0.1:" + std::to_string(testing_support::ClosedLoopbackPort());
  auto start = std::chrono::steady_clock::now();
  json state = RunPreview(domain, 2.0);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
  ASSERT_EQ(state["lists"].size(), 1u) << state.dump();
  EXPECT_TRUE(state["lists"][0]["cells"].empty());
  EXPECT_FALSE(state["lists"][0]["received"].get<bool>());
  EXPECT_EQ(state["domain"], domain);
}

TEST(CrossPromoAreaTest, VictoryPopupShowsTheListFromTheConfiguredLevel) {
  tools::DevServer server;
  ASSERT_TRUE(server.Start(tools::DevServer::SampleOptions()));
  json state = RunGame(server.Url(""), kWinLevelThree, "");
  ASSERT_EQ(state["result"]["popup"], "PopupVictory") << state["result"].dump();
  json list = VictoryList(state);
  ASSERT_TRUE(list["active"].get<bool>()) << list.dump();
  std::vector<std::string> showing;
  for (auto& c : list["cells"]) showing.push_back(c["package_name"].get<std::string>() + ":" + c["showing"].get<std::string>());
  EXPECT_EQ(showing, (std::vector<std::string>{"com.kx.redfort:image", "com.kx.bluecastle:video", "com.kx.greenvalley:image"}));
  // The main controller's handlers answer the clip's show.
  ASSERT_FALSE(state["crossPromo"]["callbacks"].empty());
  EXPECT_EQ(state["crossPromo"]["callbacks"][0]["name"], "OnAdListShow");
  EXPECT_FALSE(state["crossPromo"]["isOpenPackageDefault"].get<bool>());

  // Level 1 is below the configured level: the area stays hidden.
  json first = RunGame(server.Url(""), "{\"do\":\"seconds\",\"s\":3}\n{\"do\":\"fight\"}\n{\"do\":\"seconds\",\"s\":30}\n{\"do\":\"state\"}\n", "");
  ASSERT_EQ(first["result"]["popup"], "PopupVictory");
  EXPECT_FALSE(VictoryList(first)["active"].get<bool>());
}

TEST(CrossPromoAreaTest, VictoryPopupOpensAsBeforeWithTheServerDown) {
  std::string domain = "http://127.0.0.1:" + std::to_string(testing_support::ClosedLoopbackPort());
  tools::DevServer server;
  ASSERT_TRUE(server.Start(tools::DevServer::SampleOptions()));
  json up = RunGame(server.Url(""), kWinLevelThree, "");
  server.Stop();
  json down = RunGame(domain, kWinLevelThree, "");
  ASSERT_EQ(down["result"]["popup"], "PopupVictory");
  // Same popup, same buttons, same wheel, at the same frame: nothing waited for the server.
  EXPECT_EQ(down["frame"], up["frame"]);
  EXPECT_EQ(down["result"]["buttons"], up["result"]["buttons"]);
  EXPECT_EQ(down["result"]["GemEarn"], up["result"]["GemEarn"]);
  EXPECT_TRUE(VictoryList(down)["cells"].empty());
  EXPECT_FALSE(VictoryList(down)["received"].get<bool>());
}

}  // namespace
