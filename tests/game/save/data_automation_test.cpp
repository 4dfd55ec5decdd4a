#include "game/save/data_automation.h"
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
  EXPECT_EQ(state["data"]["units"].dump(), R"({"2":{"level":0,"race":1}})");
}
