// Scripts read what the services settled on: the store's values and the start-up state.
#include <gtest/gtest.h>

#include "platform/engine/automation.h"
#include "services/bootstrap/services_automation.h"
#include "tests/services/bootstrap/bootstrap_fixture.h"

namespace {

using Json = engine::Automation::Json;

// Checks the script interface on both sides of a start-up: the command is refused and the state is
// null until KXMOD has been started, then both report the fetched values. Registration comes first
// and does not start the services itself.
TEST_F(BootstrapTest, AutomationReportsTheStoreAndTheStartUp) {
  RegisterServicesAutomation();
  Json before = engine::Automation::Execute(Json{{"do", "remote_config"}});
  EXPECT_FALSE(before["ok"].get<bool>());
  EXPECT_TRUE(engine::Automation::State()["services"].is_null());

  WriteRemoteDocument(R"({"time_show_loading_ads": 2500, "session_show_appopen": "3"})");
  KXMOD::Instance()->Initialize();
  Step(10);
  Json r = engine::Automation::Execute(Json{{"do", "remote_config"}});
  // Asserted, so that the lookups below do not run on a refused reply.
  ASSERT_TRUE(r["ok"].get<bool>()) << r.dump();
  EXPECT_TRUE(r["fetch_done"].get<bool>());
  EXPECT_EQ(r["fetch"]["status"], "success");
  EXPECT_FLOAT_EQ(r["fields"]["TimeShowLoadingAds"].get<float>(), 2.5f);
  // Custom values are reported as text; the fetched "3" has replaced the "2" from the settings.
  EXPECT_EQ(r["custom"]["session_show_appopen"], "3");
  Json state = engine::Automation::State()["services"];
  EXPECT_EQ(state["session"], 1);
  EXPECT_TRUE(state["fetch_done"].get<bool>());
}

}  // namespace
