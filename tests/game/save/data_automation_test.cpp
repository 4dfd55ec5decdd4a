/*
 * Checks the "data" field that RegisterDataAutomation() adds to the automation state. The tests
 * change the shared DataManager directly and then ask for the state, either as a JSON value or
 * through the text of a command answer. What they compare is therefore the live data, not the
 * records last stored.
 */
#include "game/save/data_automation.h"

#include <functional>

#include "game/save/data_manager.h"
#include "platform/engine/automation.h"
#include "tests/support/engine_fixture.h"

class DataAutomationTest : public testing_support::EngineTest {};

TEST_F(DataAutomationTest, StateReportsProfileCountersAndBoard) {
  RegisterDataAutomation();
  auto& dm = DataManager::Instance();
  dm.UserData.SetGem(77);
  dm.SaveGameData.Units[2] = UnitEntity(0, Race::Melee);
  dm.SaveGameData.defeatTimes = 2;
  auto state = engine::Automation::State();
  ASSERT_TRUE(state.contains("data"));
  EXPECT_EQ(state["data"]["user"]["Gem"], 77);
  EXPECT_EQ(state["data"]["save"]["defeatTimes"], 2);
  // Units are keyed by board slot, written as a string, and Melee appears as race 1.
  EXPECT_EQ(state["data"]["units"].dump(), R"({"2":{"level":0,"race":1}})");
}

// The field is kept between answers: every kind of change the game makes in place shows in
// the next answer.
TEST_F(DataAutomationTest, EveryChangeShowsInTheNextAnswer) {
  RegisterDataAutomation();
  engine::Automation::RegisterCoreCommands();
  auto& dm = DataManager::Instance();
  // Goes through the answer text and back, so serialisation is covered too and each call gives an
  // independent value.
  auto data = [] { return engine::Automation::Json::parse(engine::Automation::Answer({{"do", "state"}}))["data"]; };
  const engine::Automation::Json before = data();
  // Two answers with no change between them must be equal, otherwise a later difference would
  // prove little.
  EXPECT_EQ(data(), before);
  struct Change {
    const char* what;
    std::function<void()> change;
    std::function<bool(const engine::Automation::Json&)> shown;
  };
  // The changes add up and their order matters: "unit in place" edits slot 4, which "board" fills
  // just before. That edit leaves the number of units the same, so a kept answer cannot be judged
  // by size alone. The offline time starts at 0001-01-01T00:00:00 and moves on by ten minutes.
  const Change changes[] = {
      {"gem", [&] { dm.UserData.SetGem(dm.UserData.Gem() + 5); },
       [&](const engine::Automation::Json& d) { return d["user"]["Gem"] == dm.UserData.Gem(); }},
      {"counter", [&] { ++dm.SaveGameData.NumLevelCompleted; },
       [&](const engine::Automation::Json& d) { return d["save"]["NumLevelCompleted"] == dm.SaveGameData.NumLevelCompleted; }},
      {"list", [&] { dm.SaveGameData.tutorialComplete.push_back(9); },
       [](const engine::Automation::Json& d) { return d["save"]["tutorialComplete"].back() == 9; }},
      {"board", [&] { dm.SaveGameData.Units[4] = UnitEntity(3, Race::Ranger); },
       [](const engine::Automation::Json& d) { return d["units"].contains("4") && d["units"]["4"]["level"] == 3; }},
      {"unit in place", [&] { dm.SaveGameData.Units[4].level = 5; },
       [](const engine::Automation::Json& d) { return d["units"]["4"]["level"] == 5; }},
      {"offline time", [&] { dm.SaveGameData.LastOfflineDateTime.Ticks += 600 * DateTime::TicksPerSecond; },
       [](const engine::Automation::Json& d) { return d["save"]["LastOfflineDateTime"] != "0001-01-01T00:00:00"; }},
  };
  for (const Change& c : changes) {
    c.change();
    EXPECT_TRUE(c.shown(data())) << c.what << " is not shown: " << data().dump();
  }
}
