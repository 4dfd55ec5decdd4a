// Unit offers end to end, headless, from "Boot": with offers from the second level and
// two videos for the first offer of a race (the remote configuration of the data folder),
// the level shows a Melee and a Ranger offer beside the board; touching the Melee one and
// watching its two simulated rewarded videos puts a Melee unit of level 3 on the board
// (reported as bought); closing the Ranger offer's popup rejects it. After a first defeat
// the replayed level opens its offer by itself.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/engine_fixture.h"
#include "tests/support/program_run.h"

namespace {
using nlohmann::json;
using testing_support::TempDir;

std::vector<json> RunGame(const TempDir& dir, const std::vector<json>& script, int* status) {
  auto data = dir.path() / "data";
  std::filesystem::create_directories(data);
  std::ofstream(data / "remote_config.json") << R"({"level_for_show_offer": 1, "offer_ad_config": "[2,3]"})";
  auto scriptPath = dir.path() / "s.jsonl";
  {
    std::ofstream out(scriptPath);
    for (const json& line : script) out << line.dump() << "\n";
  }
  std::string cmd = std::string(MB_BINARY_DIR) + "/app/mergebattle --headless --skip-tutorials --seed 3 --script " +
                    scriptPath.string() + " --data-dir " + data.string() + " 2>" + (dir.path() / "log.txt").string();
  return testing_support::JsonLines(testing_support::RunCommand(cmd, status));
}

// The placed offer of a race in a state answer, or null.
json Placed(const json& state, const std::string& race) {
  for (const json& offer : state["offers"]["placed"])
    if (offer["race"] == race) return offer;
  return nullptr;
}

int CountOnBoard(const json& state, int level, const std::string& race) {
  int n = 0;
  for (const auto& [cell, unit] : state["board"].items())
    if (unit["level"] == level && unit["race"] == race) ++n;
  return n;
}

TEST(OffersHeadlessTest, WatchingTheOffersVideosPutsItsUnitOnTheBoard) {
  TempDir dir;
  int status = -1;
  const json video = {{"do", "seconds"}, {"s", 8}};  // the simulated video's countdown and close
  auto results = RunGame(dir,
                         {{{"do", "seconds"}, {"s", 3}},
                          {{"do", "goto_level"}, {"level", 2}},
                          {{"do", "seconds"}, {"s", 2}},
                          {{"do", "state"}},
                          {{"do", "offer"}, {"press", "Melee"}},
                          {{"do", "offer"}, {"press", "ads"}},
                          video,
                          {{"do", "state"}},
                          {{"do", "offer"}, {"press", "ads"}},
                          video,
                          {{"do", "state"}},
                          {{"do", "analytics_events"}, {"name", "unit_offer_buy"}},
                          // A level-3 beast is new to this player: its unlock popup covers the board.
                          {{"do", "reward"}, {"press", "unlock_close"}},
                          {{"do", "offer"}, {"press", "Ranger"}},
                          {{"do", "offer"}, {"press", "close"}},
                          {{"do", "analytics_events"}, {"name", "unit_offer_reject"}},
                          {{"do", "offer"}, {"press", "ads"}}},
                         &status);
  ASSERT_EQ(results.size(), 17u);
  for (size_t i = 0; i + 1 < results.size(); ++i) EXPECT_EQ(results[i]["ok"], true) << results[i].dump();

  const json& shown = results[3];
  const json melee = Placed(shown, "Melee");
  ASSERT_FALSE(melee.is_null()) << shown["offers"].dump();
  EXPECT_EQ(melee["id"], "offer_melee_4");
  EXPECT_EQ(melee["level"], 3);
  EXPECT_EQ(melee["adsRequired"], 2);
  EXPECT_EQ(melee["shown"], true);
  EXPECT_FALSE(Placed(shown, "Ranger").is_null());
  EXPECT_EQ(CountOnBoard(shown, 3, "Melee"), 0);

  EXPECT_EQ(results[4]["offers"]["popup"]["offerId"], "offer_melee_4");
  EXPECT_EQ(results[4]["offers"]["popup"]["adsCountText"], "(0/2)");
  const json& afterOne = results[7];
  EXPECT_EQ(afterOne["offers"]["popup"]["adsCountText"], "(1/2)");
  EXPECT_EQ(Placed(afterOne, "Melee")["counter"], 1);
  EXPECT_EQ(Placed(afterOne, "Melee")["counterText"], "1/2");

  const json& granted = results[10];
  EXPECT_EQ(CountOnBoard(granted, 3, "Melee"), 1) << granted["board"].dump();
  EXPECT_EQ(granted["offers"]["popup"], nullptr);
  EXPECT_EQ(Placed(granted, "Melee")["counter"], 0);
  const json bought = {{"offer_name", "Melee 3"}, {"level_name", "2"}, {"offer_buy_type", "ad"}};
  ASSERT_EQ(results[11]["events"].size(), 1u);
  EXPECT_EQ(results[11]["events"][0]["params"], bought);

  // The Ranger offer's popup closed: rejected.
  EXPECT_EQ(results[13]["offers"]["popup"]["offerId"], "offer_ranger_4");
  EXPECT_EQ(results[14]["offers"]["popup"], nullptr);
  const json rejected = {{"offer_name", "Ranger 3"}, {"level_name", "2"}};
  ASSERT_EQ(results[15]["events"].size(), 1u);
  EXPECT_EQ(results[15]["events"][0]["params"], rejected);
  // With the popup gone, a press names what is on screen.
  EXPECT_EQ(results[16]["ok"], false);
  EXPECT_NE(results[16]["error"].get<std::string>().find("offers on the level: Offer Melee 4"), std::string::npos);
  EXPECT_EQ(status, 1);  // the last, failed command
}

TEST(OffersHeadlessTest, TheFirstDefeatOpensTheOfferAtTheReplay) {
  TempDir dir;
  int status = -1;
  // Two level-0 units lose level 25; the free spin of the defeat popup pays and replays it.
  auto results = RunGame(dir,
                         {{{"do", "seconds"}, {"s", 3}},
                          {{"do", "goto_level"}, {"level", 25}},
                          {{"do", "seconds"}, {"s", 2}},
                          {{"do", "fight"}},
                          {{"do", "seconds"}, {"s", 40}},
                          {{"do", "result"}, {"press", "stop"}},
                          {{"do", "seconds"}, {"s", 8}},
                          {{"do", "state"}},
                          {{"do", "analytics_events"}, {"name", "unit_offer_show"}}},
                         &status);
  ASSERT_EQ(results.size(), 9u);
  EXPECT_EQ(status, 0);
  const json& replay = results[7];
  EXPECT_EQ(replay["shell"]["currentLevel"], 24);
  EXPECT_EQ(replay["data"]["save"]["defeatTimes"], 1);
  EXPECT_EQ(replay["popups"], json::array({"PopupOffer"}));
  EXPECT_EQ(replay["offers"]["popup"]["offerId"], "offer_melee_4");
  ASSERT_EQ(results[8]["events"].size(), 1u);
  EXPECT_EQ(results[8]["events"][0]["params"]["offer_show_type"], "auto_show");
}

}  // namespace
