// The real game, headless, from "Boot" on a data folder of its own: the first start
// reaches the level under the shell with the starter units; what the player did is there
// again after a restart; the no-internet popup from level 5 on.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

#include <nlohmann/json.hpp>

#include "content/scenes/game_scene.h"
#include "game/save/data_manager.h"
#include "platform/engine/engine.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/program_run.h"

namespace {
using nlohmann::json;
using testing_support::TempDir;

// Runs the program on the data folder with a script; one parsed result per line.
std::vector<json> RunGame(const TempDir& dir, const std::string& script, int* status = nullptr) {
  // The script lies beside the data folder, not in it, so a second run on the same TempDir
  // replaces the script and keeps the save. The unnamed stream closes at the end of its statement,
  // so the script is fully written before the program starts.
  auto scriptPath = dir.path() / "s.jsonl";
  std::ofstream(scriptPath) << script;
  // Only standard output comes back for parsing. The log on standard error is dropped, so it
  // cannot add lines and shift the result indices the tests rely on.
  std::string cmd = std::string(MB_BINARY_DIR) + "/app/mergebattle --headless --skip-tutorials --script " + scriptPath.string() +
                    " --data-dir " + (dir.path() / "data").string() + " 2>/dev/null";
  return testing_support::JsonLines(testing_support::RunCommand(cmd, status));
}

// On a const json, operator[] does not insert a missing key, so the state passed in must already
// have "board".
json Board(const json& state) { return state["board"]; }

TEST(ShellHeadlessTest, TheGameStartsAtBootAndKeepsLevelBalanceAndBoardAcrossARestart) {
  TempDir dir;
  int status = -1;
  auto first = RunGame(dir,
                   "{\"do\":\"seconds\",\"s\":3}\n"
                   "{\"do\":\"state\"}\n"
                   "{\"do\":\"buy\",\"race\":\"Melee\"}\n"
                   "{\"do\":\"seconds\",\"s\":5}\n"
                   "{\"do\":\"drag_cell\",\"from\":0,\"to\":2}\n"
                   "{\"do\":\"state\"}\n"
                   "{\"do\":\"quit\"}\n",
                   &status);
  // One result per script line, so an index below is the line's place in the script: 1 is the
  // first state, 5 the one after the drag. The assert stops the test before a short list is
  // indexed.
  ASSERT_EQ(first.size(), 7u);
  EXPECT_EQ(status, 0);
  const json& arrived = first[1];
  EXPECT_EQ(arrived["activeScene"], "LevelBase");
  EXPECT_EQ(arrived["shell"]["scene"], "LevelBase");
  EXPECT_EQ(arrived["shell"]["currentLevel"], 0);
  EXPECT_EQ(arrived["popups"], json::array());
  // The first-open gift of the shipped configuration.
  EXPECT_EQ(arrived["wallet"]["gem"], 50);
  // Keys are cell indices. Cell 0 is free here, and the drag below counts on the bought Melee
  // landing there.
  EXPECT_EQ(Board(arrived), json::parse(R"({"2":{"level":0,"race":"Melee"},"4":{"level":0,"race":"Ranger"}})"));
  const json& before = first[5];
  // Dragging the level 0 Melee from cell 0 onto its twin in cell 2 leaves one level 1 unit there
  // and cell 0 empty.
  EXPECT_EQ(Board(before), json::parse(R"({"2":{"level":1,"race":"Melee"},"4":{"level":0,"race":"Ranger"}})"));

  // Same TempDir, so this start loads what the first run left behind.
  auto second = RunGame(dir, "{\"do\":\"seconds\",\"s\":3}\n{\"do\":\"state\"}\n");
  ASSERT_EQ(second.size(), 2u);
  const json& after = second[1];
  EXPECT_EQ(after["activeScene"], "LevelBase");
  EXPECT_EQ(after["shell"]["currentLevel"], before["shell"]["currentLevel"]);
  EXPECT_EQ(after["wallet"], before["wallet"]);
  EXPECT_EQ(Board(after), Board(before));
  EXPECT_EQ(after["data"]["units"], before["data"]["units"]);
}

TEST(ShellHeadlessTest, OnLevelFiveTheNoInternetPopupWaitsForTheNetworkAndItsOk) {
  TempDir dir;
  {
    // Prepares the save in this process, in the same "data" folder RunGame passes on. The engine
    // is destroyed before the program starts there.
    engine::EngineOptions options;
    options.dataDir = (dir.path() / "data").string();
    options.consoleLog = false;
    engine::Engine::Create(options);
    // Levels count from zero, so 4 is level five.
    DataManager::Instance().UserData.SetCurrentLevel(4);
    engine::Engine::Destroy();
  }
  std::string ok = std::string("{\"do\":\"click\",\"path\":\"") + content::GameNames::PopupNoInternetOk + "\"}\n";
  auto r = RunGame(dir,
               "{\"do\":\"seconds\",\"s\":3}\n"
               "{\"do\":\"state\"}\n"
               "{\"do\":\"network\",\"reachable\":false}\n"
               "{\"do\":\"frames\",\"n\":2}\n"
               "{\"do\":\"state\"}\n" +
                   ok +  // still offline: it shows again
                   "{\"do\":\"frames\",\"n\":2}\n"
                   "{\"do\":\"state\"}\n"
                   "{\"do\":\"network\",\"reachable\":true}\n"
                   "{\"do\":\"seconds\",\"s\":2}\n"
                   "{\"do\":\"state\"}\n" +
                   ok +
                   "{\"do\":\"frames\",\"n\":2}\n"
                   "{\"do\":\"state\"}\n");
  ASSERT_EQ(r.size(), 14u);
  EXPECT_EQ(r[1]["shell"]["currentLevel"], 4);
  EXPECT_EQ(r[1]["popups"], json::array());
  const json offline = json::array({"PopupNoInternet"});
  EXPECT_EQ(r[4]["popups"], offline);
  EXPECT_EQ(r[5]["ok"], true);
  EXPECT_EQ(r[7]["popups"], offline);
  // Two seconds back online do not close the popup by themselves; it takes the second click on OK,
  // at index 11.
  EXPECT_EQ(r[10]["popups"], offline);
  EXPECT_EQ(r[11]["ok"], true);
  EXPECT_EQ(r[13]["popups"], json::array());
}

}  // namespace
