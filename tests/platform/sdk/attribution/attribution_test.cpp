/*
 * Exercises attribution events and ad revenue through the shared client, comparing both the
 * returned flag and the rows in the SQLite event store. Accepted records return true and appear in
 * call order; refused ones return false and add no row. The rows are queried straight after the
 * calls with no frame in between, so recording cannot be put off to a later frame.
 */
#include <gtest/gtest.h>

#include "platform/sdk/attribution/attribution.h"
#include "platform/sdk/event_store/event_store.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/sqlite_rows.h"

using sdk::Attribution;
using sdk::AttributionAdRevenue;
using sdk::AttributionEvent;
using testing_support::QueryRows;
using testing_support::Rows;

namespace {

class AttributionTest : public testing_support::EngineTest {
 protected:
  Rows Query(const std::string& sql) { return QueryRows(sdk::EventStore::FilePath(), sql); }
};

TEST_F(AttributionTest, EventsAreRecordedWithPartnerParametersInOrder) {
  AttributionEvent plain("abc123");
  AttributionEvent withParams("zz9zz9");
  withParams.AddPartnerParameter("ad_error_code", "3");
  // The quote would close an SQL literal and start a second statement if the value were pasted
  // into the query. It has to come back as ordinary text.
  withParams.AddPartnerParameter("ad_inter_position", "x'); DELETE FROM attribution_events; --");
  EXPECT_TRUE(Attribution::Get().TrackEvent(plain));
  EXPECT_TRUE(Attribution::Get().TrackEvent(withParams));

  Rows rows = Query("SELECT token, partner_params_json FROM attribution_events ORDER BY id");
  EXPECT_EQ(rows, (Rows{{"abc123", "{}"},
                        {"zz9zz9",
                         R"({"ad_error_code":"3","ad_inter_position":"x'); DELETE FROM attribution_events; --"})"}}));
}

TEST_F(AttributionTest, MalformedTokensAreRefused) {
  // Accepted tokens elsewhere in these tests are six lower-case letters or digits. Each entry
  // breaks that in one way: empty, five characters, seven, upper case, a hyphen, a space.
  for (const char* token : {"", "abc12", "abc1234", "ABC123", "abc-12", "abc 12"}) {
    EXPECT_FALSE(Attribution::Get().TrackEvent(AttributionEvent(token))) << token;
  }
  EXPECT_TRUE(Query("SELECT * FROM attribution_events").empty());
  EXPECT_TRUE(log->Contains("malformed event token 'abc12'"));
}

TEST_F(AttributionTest, FieldsThatAreNotUtf8AreCleanedOnTheWayIn) {
  AttributionAdRevenue revenue("src\xff");
  revenue.SetAdRevenueNetwork("net\xc3");
  revenue.AddPartnerParameter("k\xfe", "v");
  EXPECT_TRUE(Attribution::Get().TrackAdRevenue(revenue));
  Rows rows = Query("SELECT source, network, partner_params_json FROM attribution_ad_revenue");
  // EF BF BD is U+FFFD in UTF-8. Cleaning applies to plain columns and to keys inside the JSON
  // alike.
  EXPECT_EQ(rows, (Rows{{"src\xEF\xBF\xBD", "net\xEF\xBF\xBD", "{\"k\xEF\xBF\xBD\":\"v\"}"}}));
}

TEST_F(AttributionTest, AdRevenueIsRecordedWithItsFields) {
  AttributionAdRevenue full("applovin_max_sdk");
  full.SetRevenue(0.0125, "USD");
  full.SetAdRevenueNetwork("AppLovin Bidding");
  full.SetAdRevenueUnit("unit-1");
  full.SetAdRevenuePlacement("home");
  full.AddPartnerParameter("ad_format", "Interstitial");
  AttributionAdRevenue bare("admob_sdk");
  EXPECT_TRUE(Attribution::Get().TrackAdRevenue(full));
  EXPECT_TRUE(Attribution::Get().TrackAdRevenue(bare));
  EXPECT_FALSE(Attribution::Get().TrackAdRevenue(AttributionAdRevenue("")));

  // quote() shows text in single quotes, numbers bare and unset fields as NULL. A revenue that was
  // never set must therefore be NULL and not 0. The record with the empty source must not add a
  // third row.
  Rows rows = Query(
      "SELECT source, quote(revenue), quote(currency), quote(network), quote(ad_unit), quote(placement), "
      "partner_params_json FROM attribution_ad_revenue ORDER BY id");
  EXPECT_EQ(rows, (Rows{{"applovin_max_sdk", "0.0125", "'USD'", "'AppLovin Bidding'", "'unit-1'", "'home'",
                         R"({"ad_format":"Interstitial"})"},
                        {"admob_sdk", "NULL", "NULL", "NULL", "NULL", "NULL", "{}"}}));
}

}  // namespace
