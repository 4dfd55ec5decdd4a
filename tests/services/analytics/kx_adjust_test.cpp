/*
 * Checks how KXAdjust turns event names into attribution tokens and paid ads into revenue rows, by
 * reading back the stored rows and the log. The tests call the adapter directly and never
 * MakeReady, because attribution does not wait for the analytics client. The event dictionary is
 * static and outlives a test, so a test that loads other settings must reload the shipped ones
 * before it ends.
 */
#include <fstream>
#include <set>

#include <gtest/gtest.h>

#include "platform/engine/resources.h"
#include "platform/sdk/attribution/attribution.h"
#include "tests/services/analytics/analytics_fixture.h"

using testing_support::Rows;

namespace {

class KXAdjustTest : public AnalyticsFixture {};

// The ad manager's paid-event record, as far as the adapter reads it.
struct PaidRecord {
  // In the records below DefaultValue is Value in millionths, as in 12500 and 0.0125. The stored
  // revenue is Value.
  double DefaultValue = 0;
  double Value = 0;
  std::string CurrencyCode, Mediation, AdUnit;
};

// Equal sizes plus a lookup of every name mean that the list and the dictionary cover the same
// events. Collecting the tokens in a set exposes duplicates, since a shared token would leave
// fewer than 59. A new event needs a token of its own and a change to these counts.
TEST_F(KXAdjustTest, ShippedSettingsGiveEveryEventAWellFormedToken) {
  const auto& dictionary = KXAdjust::EventDictionary();
  EXPECT_EQ(KXAdjust::EventNames().size(), 59u);
  EXPECT_EQ(dictionary.size(), 59u);
  std::set<std::string> tokens;
  for (auto& name : KXAdjust::EventNames()) {
    ASSERT_TRUE(dictionary.count(name)) << name;
    EXPECT_TRUE(sdk::Attribution::IsValidToken(dictionary.at(name))) << name;
    tokens.insert(dictionary.at(name));
  }
  EXPECT_EQ(tokens.size(), 59u) << "two events share a token";
}

TEST_F(KXAdjustTest, KnownEventsAreTrackedByToken) {
  // An empty key means no parameter at all, so the row holds an empty object.
  adjust->LogEvent("level_end", "", AttributionValue{});
  adjust->LogEvent("level_start", "level", int32_t{4});
  // Every value is stored as text. The quote and comment marks must come through the database
  // unchanged, and 2 to the 40th, 1099511627776, shows that 64-bit values are not cut to 32 bits.
  adjust->LogEvent("user_age", AttributionParameters{{"age", std::string("x'); --")}, {"score", 0.5f}, {"big", int64_t{1} << 40}});
  EXPECT_EQ(AttributionEvents(), (Rows{{TokenOf("level_end"), "{}"},
                                       {TokenOf("level_start"), R"({"level":"4"})"},
                                       {TokenOf("user_age"), R"({"age":"x'); --","score":"0.5","big":"1099511627776"})"}}));
  EXPECT_EQ(log->Count("Send level_end Adjust Success! "), 1);
}

TEST_F(KXAdjustTest, UnknownEventsAreSkippedWithTheWarning) {
  adjust->LogEvent("ad_video_show", "ad_video_position", std::string("home"));
  adjust->LogEvent("loading_start", AttributionParameters{});
  EXPECT_TRUE(AttributionEvents().empty());
  EXPECT_TRUE(log->Has("Event ad_video_show not exist in Adjust events. Skip! "));
  EXPECT_TRUE(log->Has("Event loading_start not exist in Adjust events. Skip! "));
  for (auto& line : log->Lines())
    if (line.text.rfind("Event ", 0) == 0) {
      EXPECT_EQ(line.level, engine::LogLevel::Warning);
    }
}

TEST_F(KXAdjustTest, SwitchesStopEventsAndRevenueSeparately) {
  struct Case {
    bool adjust, event, paid;
    size_t events, revenues;
  };
  // EnableAdjust overrides the other two switches, which otherwise act independently.
  for (const Case& c : {Case{false, true, true, 0, 0}, Case{true, false, true, 0, 1}, Case{true, true, false, 1, 0}}) {
    adjust->EnableAdjust = c.adjust;
    adjust->EnableAdjustEvent = c.event;
    adjust->EnableAdjustPaidEvent = c.paid;
    // Rows pile up across the cases, so each case is judged by how many it added.
    size_t events = AttributionEvents().size();
    size_t revenues = Query("SELECT * FROM attribution_ad_revenue").size();
    log->Clear();
    adjust->LogEvent("level_end");
    adjust->LogEvent("ad_video_show");
    adjust->LogRevenue("Admob", "Banner", PaidRecord{10000, 0.01, "USD", "admob", "unit-1"});
    EXPECT_EQ(AttributionEvents().size() - events, c.events);
    EXPECT_EQ(Query("SELECT * FROM attribution_ad_revenue").size() - revenues, c.revenues);
    // The unknown-event warning is tied to the event switches: with events off, the name is not
    // even looked up.
    EXPECT_EQ(log->Contains("not exist in Adjust events"), c.events > 0);
  }
}

TEST_F(KXAdjustTest, RevenueIsRecordedWithTheSourceOfItsNetwork) {
  struct Case {
    const char* network;
    const char* source;
  };
  // A network without a source of its own, here Pangle, is recorded as admob_sdk.
  const std::vector<Case> cases = {{"Admob", "admob_sdk"},
                                   {"AppLovin", "applovin_max_sdk"},
                                   {"IronSource", "ironsource_sdk"},
                                   {"Pangle", "admob_sdk"}};
  Rows expected;
  for (auto& c : cases) {
    adjust->LogRevenue(c.network, "Rewarded", PaidRecord{12500, 0.0125, "EUR", "Mediated Source", "ca-unit-7"});
    expected.push_back({c.source, "0.0125", "EUR", "Mediated Source", "ca-unit-7", R"({"ad_format":"Rewarded"})"});
  }
  EXPECT_EQ(Query("SELECT source, revenue, currency, network, ad_unit, partner_params_json FROM "
                  "attribution_ad_revenue ORDER BY id"),
            expected);
}

TEST_F(KXAdjustTest, BadSettingsEntriesCostOnlyThemselves) {
  testing_support::TempDir assets;
  std::ofstream(assets.path() / "AdjustSettingsData.json") << R"({"EventTokens": {
    "level_end": "abc123", "level_start": "BAD", "user_age": 42, "not_an_event": "def456"}})";
  auto previous = engine::Resources::AssetsRoot();
  engine::Resources::SetAssetsRoot(assets.path());
  KXAdjust::ReloadEventDictionary();
  // Taken by value, because the second reload below replaces the static dictionary that a
  // reference would point to.
  auto dictionary = KXAdjust::EventDictionary();
  engine::Resources::SetAssetsRoot(previous);
  KXAdjust::ReloadEventDictionary();

  EXPECT_EQ(dictionary, (std::map<std::string, std::string>{{"level_end", "abc123"}}));
  EXPECT_TRUE(log->Contains("malformed token for event level_start"));
  EXPECT_TRUE(log->Contains("malformed token for event user_age"));
  EXPECT_TRUE(log->Contains("unknown event not_an_event"));
  // Only level_end keeps a valid token, which leaves 58 of the 59 events. The two malformed
  // entries count among them, but not_an_event does not.
  EXPECT_TRUE(log->Contains("58 event(s) have no token"));
}

}  // namespace
