// Sound end to end in the real program: the music and the purchase, merge and coin sounds
// of a played level show in state.audio, and the settings switches silence them and bring
// them back, keeping their state over a restart.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

#include <nlohmann/json.hpp>

#include "tests/support/engine_fixture.h"
#include "tests/support/program_run.h"

namespace {
using Json = nlohmann::json;

// Runs the program on a script with the data folder given; returns the state lines.
std::vector<Json> States(const std::string& script, const std::filesystem::path& data, int* status) {
  testing_support::TempDir dir;
  auto scriptPath = dir.path() / "s.jsonl";
  std::ofstream(scriptPath) << script;
  std::string cmd = std::string(MB_BINARY_DIR) + "/app/mergebattle --headless --skip-tutorials --seed 3 --script " +
                    scriptPath.string() + " --data-dir " + data.string() + " 2>/dev/null";
  std::vector<Json> states;
  for (const Json& j : testing_support::JsonLines(testing_support::RunCommand(cmd, status)))
    if (j.is_object() && j.value("do", "") == "state") states.push_back(j["audio"]);
  return states;
}

int Count(const Json& audio, const char* clip) { return audio["counts"].value(clip, 0); }

const char* kAddGems =
    "{\"do\":\"show_popup\",\"name\":\"PopupDebug\"}\n"
    "{\"do\":\"click\",\"path\":\"MainController/PopupController/PopupDebug/Panel/BtnAddGem\"}\n"
    "{\"do\":\"hide_popup\",\"name\":\"PopupDebug\"}\n";
const char* kSwitchMusicAndSound =
    "{\"do\":\"show_popup\",\"name\":\"PopupSetting\"}\n"
    "{\"do\":\"click\",\"path\":\"MainController/PopupController/PopupSetting/Panel/Music/Switch\"}\n"
    "{\"do\":\"click\",\"path\":\"MainController/PopupController/PopupSetting/Panel/Sound/Switch\"}\n"
    "{\"do\":\"click\",\"path\":\"MainController/PopupController/PopupSetting/Panel/BtnClose\"}\n"
    "{\"do\":\"frames\",\"n\":10}\n";

TEST(AudioHeadlessTest, ALevelPlaysItsSounds) {
  testing_support::TempDir data;
  std::string script = std::string("{\"do\":\"seconds\",\"s\":6}\n{\"do\":\"state\"}\n") + kAddGems +
                       "{\"do\":\"buy\",\"race\":\"Melee\"}\n{\"do\":\"frames\",\"n\":10}\n"
                       "{\"do\":\"drag_cell\",\"from\":0,\"to\":2}\n{\"do\":\"frames\",\"n\":10}\n"
                       // the first level-1 beast is greeted by the unlock popup
                       "{\"do\":\"reward\",\"press\":\"unlock_close\"}\n"
                       "{\"do\":\"buy\",\"race\":\"Melee\"}\n{\"do\":\"frames\",\"n\":10}\n"
                       "{\"do\":\"buy\",\"race\":\"Melee\"}\n{\"do\":\"frames\",\"n\":10}\n"
                       "{\"do\":\"drag_cell\",\"from\":0,\"to\":1}\n{\"do\":\"frames\",\"n\":10}\n"
                       "{\"do\":\"state\"}\n"
                       "{\"do\":\"fight\"}\n{\"do\":\"seconds\",\"s\":25}\n{\"do\":\"state\"}\n"
                       "{\"do\":\"result\",\"press\":\"stop\"}\n{\"do\":\"seconds\",\"s\":6}\n{\"do\":\"state\"}\n";
  int status = -1;
  auto states = States(script, data.path(), &status);
  ASSERT_EQ(status, 0);
  ASSERT_EQ(states.size(), 4u);
  EXPECT_TRUE(states[0]["music"]["playing"]);
  EXPECT_EQ(states[0]["music"]["clip"], "Audios/Bg");
  EXPECT_EQ(Count(states[1], "Audios/PurchaseDino"), 3);
  EXPECT_EQ(Count(states[1], "Audios/HeroUnlock"), 1);  // the first level-1 beast
  EXPECT_EQ(Count(states[1], "Audios/Merge"), 1);       // the second one
  EXPECT_EQ(Count(states[1], "Audios/Click"), 0);       // each buy click gives way to the purchase
  EXPECT_EQ(Count(states[2], "Audios/Win"), 1);
  EXPECT_GT(Count(states[2], "Audios/FortuneWheel"), 5);  // the wheel ticks while it is shown
  EXPECT_GT(Count(states[2], "Bite"), 0);                 // the units' own attack clips
  EXPECT_EQ(Count(states[3], "Audios/CoinCollect"), 1);
  EXPECT_TRUE(states[3]["loops"].empty());  // the wheel stopped with its popup
}

TEST(AudioHeadlessTest, SwitchesSilenceAndRestoreSoundOverARestart) {
  testing_support::TempDir data;
  int status = -1;
  auto off = States(std::string("{\"do\":\"seconds\",\"s\":6}\n") + kSwitchMusicAndSound +
                        "{\"do\":\"buy\",\"race\":\"Ranger\"}\n{\"do\":\"frames\",\"n\":10}\n{\"do\":\"state\"}\n",
                    data.path(), &status);
  ASSERT_EQ(status, 0);
  ASSERT_EQ(off.size(), 1u);
  EXPECT_FALSE(off[0]["musicOn"]);
  EXPECT_FALSE(off[0]["soundOn"]);
  EXPECT_FALSE(off[0]["music"]["playing"]);
  EXPECT_TRUE(off[0]["counts"].empty());  // neither the click nor the purchase

  auto restarted = States(std::string("{\"do\":\"seconds\",\"s\":6}\n{\"do\":\"state\"}\n") + kAddGems +
                              kSwitchMusicAndSound +
                              "{\"do\":\"buy\",\"race\":\"Ranger\"}\n{\"do\":\"frames\",\"n\":10}\n{\"do\":\"state\"}\n",
                          data.path(), &status);
  ASSERT_EQ(status, 0);
  ASSERT_EQ(restarted.size(), 2u);
  EXPECT_FALSE(restarted[0]["musicOn"]);
  EXPECT_FALSE(restarted[0]["music"]["playing"]);
  EXPECT_TRUE(restarted[1]["musicOn"]);
  EXPECT_TRUE(restarted[1]["music"]["playing"]);
  EXPECT_LT(restarted[1]["music"]["time"].get<double>(), 1.0);  // from the top
  EXPECT_EQ(Count(restarted[1], "Audios/PurchaseHuman"), 1);
}

}  // namespace
