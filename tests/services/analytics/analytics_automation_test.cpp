/*
 * Drives the analytics services through the fixture and reads the outcome back as JSON from the
 * automation commands, the way a script would. The analytics_events command returns stored events,
 * user properties, attribution events and ad revenue, while the state answer carries a readiness
 * flag and an event count. Events reach the store only after MakeReady, so tests that count them
 * call it first.
 */
#include <gtest/gtest.h>

#include "platform/engine/automation.h"
#include "services/analytics/analytics_automation.h"
#include "tests/services/analytics/analytics_fixture.h"

namespace {

using Json = engine::Automation::Json;

class AnalyticsAutomationTest : public AnalyticsFixture {
 protected:
  void SetUp() override {
    AnalyticsFixture::SetUp();
    RegisterAnalyticsAutomation();
  }
};

TEST_F(AnalyticsAutomationTest, ScriptsReadBackTheLastEvents) {
  MakeReady();
  analytics->LevelStart(1);
  analytics->LevelEnd(1, 0);
  analytics->LevelStart(2);
  analytics->LevelEnd(2, 3);
  analytics->SetUserProperty("property_completed_level", "2");
  adjust->LogRevenue("AppLovin", "Banner", 0.5, "USD", "max", "unit-1");

  // The limit applies to each list separately: of the two level_end events, only the one for level
  // 2 comes back, in the events and in the attribution list alike.
  Json result = engine::Automation::Execute({{"do", "analytics_events"}, {"name", "level_end"}, {"last", 1}});
  ASSERT_TRUE(result["ok"].get<bool>()) << result.dump();
  ASSERT_EQ(result["events"].size(), 1u);
  EXPECT_EQ(result["events"][0]["name"], "level_end");
  EXPECT_EQ(result["events"][0]["params"]["level_name"], 2);
  EXPECT_EQ(result["events"][0]["params"]["defeat_times"], 3);
  EXPECT_EQ(result["user_properties"]["property_completed_level"], "2");
  // Oldest first among the last ones; tokens map back to event names.
  ASSERT_EQ(result["attribution"].size(), 1u);
  EXPECT_EQ(result["attribution"][0]["event"], "level_end");
  // Attribution parameters are stored as text, so the count that is the number 3 in the event
  // above is the string "3" here.
  EXPECT_EQ(result["attribution"][0]["params"]["defeat_times"], "3");
  ASSERT_EQ(result["ad_revenue"].size(), 1u);
  EXPECT_EQ(result["ad_revenue"][0]["source"], "applovin_max_sdk");

  Json all = engine::Automation::Execute({{"do", "analytics_events"}});
  // Without a name or a limit, all four level events are returned, starting with level 1.
  ASSERT_EQ(all["events"].size(), 4u);
  EXPECT_EQ(all["events"][0]["params"]["level_name"], 1);
  EXPECT_EQ(all["attribution"].size(), 4u);

  Json state = engine::Automation::State();
  EXPECT_EQ(state["analytics"], (Json{{"ready", true}, {"events", 4}}));
}

// The field is kept between answers while the store and the client stay as they were.
TEST_F(AnalyticsAutomationTest, TheStateCountsEveryEventWrittenSinceTheLastAnswer) {
  engine::Automation::RegisterCoreCommands();
  auto analytics_state = [] { return Json::parse(engine::Automation::Answer({{"do", "state"}}))["analytics"]; };
  EXPECT_EQ(analytics_state()["ready"], false);
  MakeReady();
  EXPECT_EQ(analytics_state()["ready"], true);
  const int64_t before = analytics_state()["events"].get<int64_t>();
  analytics->LevelStart(1);
  EXPECT_EQ(analytics_state()["events"], before + 1);
  // Asking again with nothing written in between must give the same count, so a kept answer is
  // neither stale nor counted twice.
  EXPECT_EQ(analytics_state()["events"], before + 1);
  analytics->LevelEnd(1, 0);
  EXPECT_EQ(engine::Automation::State()["analytics"]["events"], before + 2);
}

// A wrong argument type gives an answer with ok set to false and does not escape as an exception.
// The well-formed command afterwards shows that the handler still works.
TEST_F(AnalyticsAutomationTest, BadArgumentsFailTheCommandOnly) {
  for (const Json& command : {Json{{"do", "analytics_events"}, {"last", "ten"}},
                              Json{{"do", "analytics_events"}, {"name", 3}}}) {
    Json result = engine::Automation::Execute(command);
    EXPECT_FALSE(result["ok"].get<bool>()) << command.dump();
  }
  EXPECT_TRUE(engine::Automation::Execute({{"do", "analytics_events"}})["ok"].get<bool>());
}

}  // namespace
