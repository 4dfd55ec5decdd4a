// The cross-promotion area end to end: the headless program on the preview scene, pointed
// at the sample promotion server on loopback through the data folder's remote document,
// shows the server's first three records (a playing clip among them); with the server
// down the row stays empty and the run goes on.
#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/engine_fixture.h"
#include "tests/support/loopback_server.h"
#include "tools/devserver/dev_server.h"

namespace {

using nlohmann::json;

// Runs the program on the preview scene and returns the "state" answer's crossPromo.
json RunPreview(const std::string& domain, double seconds) {
  testing_support::TempDir dir;
  std::filesystem::create_directories(dir.path() / "data");
  std::ofstream(dir.path() / "data/remote_config.json") << json{{"kx_cross_promo_domain", domain}}.dump();
  std::ofstream(dir.path() / "s.jsonl") << json{{"do", "seconds"}, {"s", seconds}}.dump() << "\n"
                                        << R"({"do":"state"})" << "\n";
  std::string cmd = std::string(MB_BINARY_DIR) + "/app/mergebattle --headless --scene CrossPromoPreview --script " +
                    (dir.path() / "s.jsonl").string() + " --data-dir " + (dir.path() / "data").string() + " 2>/dev/null";
  FILE* p = popen(cmd.c_str(), "r");
  std::string out;
  std::array<char, 8192> buf{};
  while (p && fgets(buf.data(), buf.size(), p)) out += buf.data();
  if (p) pclose(p);
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    auto j = json::parse(line, nullptr, false);
    if (j.is_object() && j.value("do", "") == "state") return j["crossPromo"];
  }
  ADD_FAILURE() << "no state in: " << out;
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

}  // namespace
