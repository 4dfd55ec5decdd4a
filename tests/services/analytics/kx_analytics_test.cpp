/*
 * Calls the named operations of KXAnalytics and compares what lands in the event store, the
 * attribution table, the user properties and the log. An event goes to attribution whether or not
 * the analytics client is ready, but into the event store only after MakeReady, and
 * EnableAnalytics stops both. User properties pass by both conditions. The fixture's day and
 * session members are read at the moment of each call, so a test changes the user's activity by
 * assigning them.
 */
#include <functional>

#include <gtest/gtest.h>

#include "tests/services/analytics/analytics_fixture.h"

using testing_support::Rows;

namespace {

class KXAnalyticsTest : public AnalyticsFixture {};

// Parameters are compared as JSON text, so their order counts as well as their values. Playtime is
// 0.25 throughout because MakeReady runs a single frame of 0.25 s and the start time is 0.
TEST_F(KXAnalyticsTest, NamedOperationsSendTheirNamesAndParametersInOrder) {
  MakeReady();
  struct Case {
    std::function<void(KXAnalytics&)> call;
    std::string name;
    std::string params;
  };
  // Text with quotes, a semicolon and a comment mark must be stored as plain data. Only the double
  // quotes change, since JSON escapes them.
  const std::string sqlText = R"(x'); DROP TABLE events; -- "q")";
  // Some rows fix details that are easy to break. The overload decides between level_number as
  // text and level_name as a number, booleans are sent as 1 or 0, and 5000000000 needs 64 bits.
  // AdInterLoadFailed takes the position as its third argument but sends it first, and
  // AdNativeLoadSuccess accepts a position but sends no parameters.
  const std::vector<Case> cases = {
      {[](KXAnalytics& a) { a.LoadingStart(); }, "loading_start", "{}"},
      {[](KXAnalytics& a) { a.LoadingEnd(); }, "loading_end", R"({"loading_time":0.25})"},
      {[](KXAnalytics& a) { a.TutorialStep(4); }, "tutorial_step_4", "{}"},
      {[](KXAnalytics& a) { a.SettingSound(true); }, "setting_sound", R"({"value":1})"},
      {[](KXAnalytics& a) { a.SettingVibrate(false); }, "setting_vibrate", R"({"value":0})"},
      {[](KXAnalytics& a) { a.LevelStart("5", 3, "desert"); }, "level_start",
       R"({"day":2,"session":3,"level_number":"5","playtime":0.25,"user_level":3,"map":"desert"})"},
      {[](KXAnalytics& a) { a.LevelStart(7); }, "level_start",
       R"({"day":2,"session":3,"level_name":7,"playtime":0.25})"},
      {[](KXAnalytics& a) { a.LevelEnd("5", LevelEndResultType::WIN, 3, "desert"); }, "level_end",
       R"({"day":2,"session":3,"level_number":"5","playtime":0.25,"user_level":3,"map":"desert","result":"WIN"})"},
      {[](KXAnalytics& a) { a.LevelEnd(7, 2); }, "level_end",
       R"({"day":2,"session":3,"level_name":7,"defeat_times":2,"playtime":0.25})"},
      {[](KXAnalytics& a) { a.RateSubmit(5); }, "rate_submit", R"({"rate_star":5})"},
      {[&](KXAnalytics& a) { a.RateShow(sqlText); }, "rate_show", R"({"rate_position":"x'); DROP TABLE events; -- \"q\""})"},
      {[](KXAnalytics& a) { a.SpendVirtualCurrency(1500, "gem", "unit"); }, "spend_virtual_currency",
       R"({"day":2,"session":3,"value":1500,"virtual_currency_name":"gem","item_name":"unit"})"},
      {[](KXAnalytics& a) { a.EarnVirtualCurrency(int64_t{5000000000}, "gem", "win"); }, "earn_virtual_currency",
       R"({"day":2,"session":3,"value":5000000000,"virtual_currency_name":"gem","source":"win"})"},
      {[](KXAnalytics& a) { a.GeneralUserActive(); }, "general_user_active", R"({"day":2,"session":3})"},
      {[](KXAnalytics& a) { a.CrossListClick("home", "com.example.app"); }, "cross_list_click",
       R"({"cross_list_position":"home","package_name":"com.example.app"})"},
      {[](KXAnalytics& a) { a.AdVideoRewarded("PopupOffer", "Unit"); }, "ad_video_reward",
       R"({"ad_video_position":"PopupOffer","ad_video_rewardType":"Unit"})"},
      {[](KXAnalytics& a) { a.AdInterLoadFailed("3", "No fill", "home", "com.google.ads", "{}"); },
       "ad_inter_load_failed",
       R"({"ad_inter_position":"home","ad_error_code":"3","ad_error_message":"No fill","ad_error_domain":"com.google.ads","ad_error_response":"{}"})"},
      {[](KXAnalytics& a) { a.AdNativeLoadSuccess("home"); }, "ad_native_load_success", "{}"},
      {[](KXAnalytics& a) { a.AdOpenShow("resume"); }, "ad_open_show", R"({"ad_open_position":"resume"})"},
      {[](KXAnalytics& a) { a.UnlockAchievementLevel(20); }, "unlock_achievement", R"({"achievement_id":"A_Level_20"})"},
      {[](KXAnalytics& a) { a.LogEvent("unit_offer_buy", {{"offer_name", "melee_3"}, {"offer_buy_type", "ad"}}); },
       "unit_offer_buy", R"({"offer_name":"melee_3","offer_buy_type":"ad"})"},
      {[](KXAnalytics& a) { a.LogEvent("gameplay_tip", "level", int64_t{12}); }, "gameplay_tip", R"({"level":12})"},
  };
  Rows expected;
  for (auto& c : cases) {
    c.call(*analytics);
    expected.push_back({c.name, c.params});
  }
  // The whole table is compared in one go, so an extra, missing or reordered event fails the test
  // too.
  EXPECT_EQ(Events(), expected);
}

// Each campaign operation accepts only certain numbers: level-up 3 is sent and 4 is not, match
// start 20 is sent and 21 is not. A refused number must leave no trace, neither a row nor a log
// line.
TEST_F(KXAnalyticsTest, CampaignNumbersOutsideTheirListSendNothingAtAll) {
  MakeReady();
  struct Case {
    std::function<void(KXAnalytics&)> call;
    const char* name;  // nullptr: nothing may be sent
  };
  const std::vector<Case> cases = {
      {[](KXAnalytics& a) { a.CampaignLevelUp(3); }, "campaign_levelup_3"},
      {[](KXAnalytics& a) { a.CampaignLevelUp(4); }, nullptr},
      {[](KXAnalytics& a) { a.CampaignMatchStart(20); }, "campaign_match_start_20"},
      {[](KXAnalytics& a) { a.CampaignMatchStart(21); }, nullptr},
      {[](KXAnalytics& a) { a.CampaignAdTotalView(1); }, "campaign_ad_total_view_1"},
      {[](KXAnalytics& a) { a.CampaignAdInterView(0); }, nullptr},
      {[](KXAnalytics& a) { a.CampaignAdVideoView(15); }, "campaign_ad_video_view_15"},
      {[](KXAnalytics& a) { a.UnlockAchievementLevel(25); }, nullptr},
  };
  for (auto& c : cases) {
    size_t before = Events().size();
    log->Clear();
    c.call(*analytics);
    Rows events = Events();
    if (!c.name) {
      EXPECT_EQ(events.size(), before);
      // The message after the check is evaluated only when the check fails, so front() is never
      // called on an empty log.
      EXPECT_TRUE(log->Lines().empty()) << log->Lines().front().text;
      continue;
    }
    // This has to be an ASSERT: back() below needs at least one row, and the check makes sure that
    // the last row came from this call.
    ASSERT_EQ(events.size(), before + 1) << c.name;
    EXPECT_EQ(events.back(), (std::vector<std::string>{c.name, R"({"day":2,"session":3})"}));
    const std::string prefix = "[<color=orange>Analytics</color>] <color=yellow>";
    // An event with several parameters is logged with its name repeated in place of the parameter
    // list.
    EXPECT_TRUE(log->Has(prefix + c.name + " : " + c.name + "</color>")) << c.name;
  }
}

TEST_F(KXAnalyticsTest, DayAndSessionCampaignsFollowTheUserActivity) {
  MakeReady();
  struct Case {
    int day, session;
    std::vector<std::string> names;  // from CampaignDay() then CampaignSession()
  };
  // Day 0 sends no day event, days 1 and 7 do, and day 8 with session 6 lies past both lists, so
  // neither call sends anything.
  const std::vector<Case> cases = {
      {0, 1, {"campaign_session_1"}},
      {1, 2, {"campaign_day_1", "campaign_session_2"}},
      {7, 5, {"campaign_day_7", "campaign_session_5"}},
      {8, 6, {}},
  };
  for (auto& c : cases) {
    day = c.day;
    session = c.session;
    size_t before = Events().size();
    analytics->CampaignDay();
    analytics->CampaignSession();
    Rows events = Events();
    std::vector<std::string> names;
    // Looks only at the rows this case added, since earlier cases leave theirs in the table.
    for (size_t i = before; i < events.size(); ++i) {
      names.push_back(events[i][0]);
      EXPECT_EQ(events[i][1], "{}");
    }
    EXPECT_EQ(names, c.names) << "day " << c.day << ", session " << c.session;
  }
}

// The base events of a first start ever, in the bootstrap's order.
TEST_F(KXAnalyticsTest, FirstStartLogsFirstOpenAndSessionOneButNoDay) {
  MakeReady();
  // Day 0 is what silences CampaignDay(): four calls give three rows. The zero is still reported
  // as a value in general_user_active.
  day = 0;
  session = 1;
  analytics->CampaignFirstOpen();
  analytics->CampaignDay();
  analytics->CampaignSession();
  analytics->GeneralUserActive();
  EXPECT_EQ(Events(), (Rows{{"campaign_first_open", "{}"},
                            {"campaign_session_1", "{}"},
                            {"general_user_active", R"({"day":0,"session":1})"}}));
}

// The debug line depends on the number of parameters: none gives the name alone, one gives name,
// key and value, and several give the name twice. Each is followed by the success line once the
// client has taken the event.
TEST_F(KXAnalyticsTest, DebugLinesTakeTheirFormByEventShape) {
  MakeReady();
  const std::string prefix = "[<color=orange>Analytics</color>] <color=yellow>";
  analytics->RateNotNow();
  analytics->AdInterShow("home");
  analytics->LevelEnd(7, 2);
  analytics->LoadingEnd();
  // Sending these events also makes the attribution adapter write its own log lines. Filtering by
  // the prefix keeps the comparison to the analytics lines.
  std::vector<std::string> analyticsLines;
  for (auto& t : log->Texts())
    if (t.rfind("[<color=orange>Analytics", 0) == 0) analyticsLines.push_back(t);
  EXPECT_EQ(analyticsLines, (std::vector<std::string>{
                                prefix + "rate_notnow</color>", kAnalyticsSuccessLine,
                                prefix + "ad_inter_show : ad_inter_position : home</color>", kAnalyticsSuccessLine,
                                prefix + "level_end : level_end</color>", kAnalyticsSuccessLine,
                                prefix + "loading_end : loading_time : 0.25</color>", kAnalyticsSuccessLine}));

  log->Clear();
  analytics->EnableDebug = false;
  analytics->AdInterShow("home");
  EXPECT_FALSE(log->Contains("[<color=orange>Analytics</color>]"));
  // Four events were sent with the debug switch on and one with it off.
  EXPECT_EQ(Events().size(), 5u) << "the debug switch must not stop events";
}

// Without MakeReady, the two ordinary events still write their debug line and are offered to
// attribution, but no success line follows. The ad impression does less still: it leaves neither a
// row nor a log line.
TEST_F(KXAnalyticsTest, BeforeTheClientIsReadyEventsReachOnlyAttributionAndTheLog) {
  // No dependency check yet: IsFirebaseInitialized stays false.
  analytics->AdInterShow("home");
  analytics->GeneralUserActive();
  analytics->LogAdImpression("AppLovin", "Interstitial", "applovin", "unit-1", 0.01, 10000, "USD");

  EXPECT_TRUE(Events().empty());
  EXPECT_TRUE(log->Has("Event ad_inter_show not exist in Adjust events. Skip! "));
  EXPECT_TRUE(log->Has("[<color=orange>Analytics</color>] <color=yellow>ad_inter_show : ad_inter_position : home</color>"));
  EXPECT_FALSE(log->Has(kAnalyticsSuccessLine));
  EXPECT_FALSE(log->Contains("ad_impression"));
  // Of the three calls, only general_user_active has an attribution token, and its numbers are
  // stored as text.
  EXPECT_EQ(AttributionEvents(), (Rows{{TokenOf("general_user_active"), R"({"day":"2","session":"3"})"}}));
}

// Turning analytics off silences attribution as well, although the adapter's own switches are
// still on, and nothing is logged, not even a skip warning.
TEST_F(KXAnalyticsTest, DisabledAnalyticsSendsNothingButUserPropertiesStillSet) {
  MakeReady();
  analytics->EnableAnalytics = false;
  analytics->LevelStart(3);
  analytics->GeneralUserActive();
  analytics->CampaignLevelUp(3);
  analytics->LogAdImpression("Admob", "Banner", "admob", "unit-1", 0.01, 10000, "USD");
  EXPECT_TRUE(Events().empty());
  EXPECT_TRUE(AttributionEvents().empty());
  EXPECT_TRUE(log->Lines().empty());

  // User properties are not governed by EnableAnalytics: the value is stored and its debug line
  // written.
  analytics->SetUserProperty("property_view_ad_inter", "5");
  EXPECT_EQ(Query("SELECT name, value FROM user_properties"), (Rows{{"property_view_ad_inter", "5"}}));
  EXPECT_TRUE(log->Has(
      "[<color=orange>Analytics</color>] <color=yellow>set_user_property : property_view_ad_inter : 5</color>"));
}

TEST_F(KXAnalyticsTest, UserPropertiesAreSetBeforeTheClientIsReady) {
  // There is deliberately no MakeReady here: a property must be stored even though the client has
  // not finished its start-up check.
  analytics->SetUserProperty("property_completed_level", "0");
  EXPECT_EQ(Query("SELECT name, value FROM user_properties"), (Rows{{"property_completed_level", "0"}}));
}

// Every network except Admob sends the general ad_impression event. AppLovin and IronSource send
// an event of their own before it, and Admob sends only its own. An unlisted network gets an empty
// platform text.
TEST_F(KXAnalyticsTest, AdImpressionSendsOneOrTwoEventsByNetwork) {
  struct Case {
    const char* network;
    const char* platform;
    std::vector<std::string> names;
  };
  const std::vector<Case> cases = {
      {"Admob", "Admob", {"ad_impression_admob"}},
      {"AppLovin", "Applovin", {"ad_impression_max", "ad_impression"}},
      {"IronSource", "ironSource", {"ad_impression_iron", "ad_impression"}},
      {"Pangle", "", {"ad_impression"}},
      {"admob", "", {"ad_impression"}},  // names compare exactly
  };
  MakeReady();
  for (auto& c : cases) {
    size_t before = Events().size();
    analytics->LogAdImpression(c.network, "Interstitial", "bidding", "unit-1", 0.0125, 12500, "USD");
    Rows events = Events();
    ASSERT_EQ(events.size(), before + c.names.size()) << c.network;
    // Both events of a network carry identical parameters. The platform text is spelled
    // differently from the network name, for instance AppLovin becomes Applovin and IronSource
    // becomes ironSource.
    const std::string params = std::string(R"({"ad_platform":")") + c.platform +
                               R"(","ad_source":"bidding","ad_unit_name":"unit-1","ad_format":"Interstitial","value":0.0125,"currency":"USD"})";
    for (size_t i = 0; i < c.names.size(); ++i)
      EXPECT_EQ(events[before + i], (std::vector<std::string>{c.names[i], params})) << c.network;
  }
  // LogAdImpression writes nothing to attribution. Revenue gets there only through a separate call
  // to the adapter's LogRevenue.
  EXPECT_TRUE(AttributionEvents().empty());
  EXPECT_TRUE(Query("SELECT * FROM attribution_ad_revenue").empty());
  // Impressions have a debug form of their own that lists every parameter. It includes the
  // microvalue, 12500 for 0.0125, which the stored event leaves out.
  EXPECT_TRUE(log->Has(
      "[<color=orange>Analytics</color>] <color=yellow>ad_impression_max : ad_platform: Applovin; ad_source: bidding; "
      "ad_unit_name: unit-1; ad_format: Interstitial; value: 0.0125; microvalue: 12500; currency: USD</color>"));
}

// The event store gets the ad position first, while attribution gets the error code first and the
// position second, so the two parameter lists are not interchangeable. LevelEnd is included as the
// ordinary case, where both use the same order and only the numbers turn into text.
TEST_F(KXAnalyticsTest, AttributionGetsLoadFailuresWithTheErrorCodeFirst) {
  MakeReady();
  analytics->AdInterLoadFailed("3", "No fill", "home", "com.google.ads", "none");
  analytics->LevelEnd(7, 2);
  EXPECT_EQ(AttributionEvents(),
            (Rows{{TokenOf("ad_inter_load_failed"),
                   R"({"ad_error_code":"3","ad_inter_position":"home","ad_error_message":"No fill","ad_error_domain":"com.google.ads","ad_error_response":"none"})"},
                  {TokenOf("level_end"), R"({"day":"2","session":"3","level_name":"7","defeat_times":"2","playtime":"0.25"})"}}));
}

}  // namespace
