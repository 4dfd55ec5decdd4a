// The analytics layer as the service start-up drives it: components made by KXMOD from
// the shipped settings, the base session events of each start, and push messaging.
#include <chrono>
#include <regex>

#include <gtest/gtest.h>

#include "platform/sdk/event_store/event_store.h"
#include "services/analytics/kx_adjust.h"
#include "services/analytics/kx_analytics.h"
#include "services/bootstrap/kx_mod.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/sqlite_rows.h"

using namespace std::chrono;
using testing_support::Rows;

namespace {

class StartupEventsTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    KXMOD::SetTodaySource([this] { return today; });
  }
  void TearDown() override {
    KXMOD::SetTodaySource(nullptr);
    EngineTest::TearDown();
  }

  // One start of the program: fresh engine on the same data folder, start-up, a few frames.
  std::vector<std::string> Start() {
    size_t before = EventNames().size();
    Restart();
    KXMOD::Instance()->Initialize();
    Step(3);
    auto names = EventNames();
    return {names.begin() + static_cast<long>(before), names.end()};
  }

  std::vector<std::string> EventNames() {
    std::vector<std::string> names;
    for (auto& row : testing_support::QueryRows(sdk::EventStore::FilePath(), "SELECT name FROM events ORDER BY id"))
      names.push_back(row[0]);
    return names;
  }

  year_month_day today{year{2026}, month{3}, day{10}};
};

TEST_F(StartupEventsTest, EachStartLogsItsSessionEvents) {
  EXPECT_EQ(Start(), (std::vector<std::string>{"loading_start", "campaign_first_open", "campaign_session_1",
                                               "general_user_active"}));
  ASSERT_TRUE(KXMOD::Analytics());
  EXPECT_TRUE(KXMOD::Analytics()->IsFirebaseInitialized);

  // Same day again: no first open, no day change.
  EXPECT_EQ(Start(), (std::vector<std::string>{"loading_start", "campaign_session_2", "general_user_active"}));

  // Back after a few days: the day count rises by one.
  today = year_month_day{sys_days{today} + days{3}};
  EXPECT_EQ(Start(), (std::vector<std::string>{"loading_start", "campaign_day_1", "campaign_session_3",
                                               "general_user_active"}));
  Rows last = testing_support::QueryRows(sdk::EventStore::FilePath(),
                                         "SELECT params_json FROM events ORDER BY id DESC LIMIT 1");
  EXPECT_EQ(last, (Rows{{R"({"day":1,"session":3})"}}));

  // The attribution adapter took the one base event it has a token for, each start.
  Rows tracked = testing_support::QueryRows(sdk::EventStore::FilePath(),
                                            "SELECT token FROM attribution_events ORDER BY id");
  EXPECT_EQ(tracked.size(), 3u);
  for (auto& row : tracked) EXPECT_EQ(row[0], KXAdjust::EventDictionary().at("general_user_active"));
}

TEST_F(StartupEventsTest, RegistrationTokenIsAnnouncedButNeverLogged) {
  Start();
  Step(2);
  EXPECT_TRUE(log->Has("[<color=yellow>KX MOD</color>] <color=white>Received Registration Token: </color>"));
  const std::regex token("[0-9a-f]{32,}");
  for (auto& line : log->Texts()) EXPECT_FALSE(std::regex_search(line, token)) << line;
}

}  // namespace
