/*
 * Checks analytics and push messaging by what reaches the SQLite event store, reading the rows
 * back with plain SQL instead of through the SDK. The tests drive the shared clients, run frames
 * with Step() so that deferred callbacks fire, then query the store's file. Events are recorded
 * only after a dependency check has ended well, while user properties and messaging rows are
 * written without one. The messaging fixture derives from the analytics one to reuse its query
 * helper.
 */
#include <gtest/gtest.h>

#include "platform/sdk/analytics/analytics_platform.h"
#include "platform/sdk/analytics/messaging.h"
#include "platform/sdk/event_store/event_store.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/sqlite_rows.h"

using sdk::AnalyticsPlatform;
using sdk::DependencyStatus;
using testing_support::QueryRows;
using testing_support::Rows;

namespace {

class AnalyticsPlatformTest : public testing_support::EngineTest {
 protected:
  Rows Query(const std::string& sql) { return QueryRows(sdk::EventStore::FilePath(), sql); }

  // Runs the dependency check to completion with the given outcome.
  void MakeReady(DependencyStatus status = DependencyStatus::Available) {
    // The second field of the configuration is the delay in frames. With 1, the single Step()
    // below finishes the check, so the outcome is settled when this helper returns. Callers look
    // only at the effects, hence no callback.
    auto& client = AnalyticsPlatform::Get();
    client.Configure({status, 1});
    client.CheckAndFixDependenciesAsync(nullptr);
    Step();
  }
};

TEST_F(AnalyticsPlatformTest, DependencyCheckCompletesOnALaterFrame) {
  struct Case {
    DependencyStatus status;
    int frames;
    bool ready;
  };
  // With a delay of 3, the callback count stays 0 through Step(2) and turns 1 on the next frame.
  // With a delay of 1, the first Step() call asks for zero frames, so the same sequence fits both.
  for (const Case& c : {Case{DependencyStatus::Available, 1, true}, Case{DependencyStatus::Available, 3, true},
                        Case{DependencyStatus::UnavailableMissing, 2, false}}) {
    // Readiness from an earlier case could otherwise carry over into the last one, which expects
    // IsReady() to be false.
    Restart();
    auto& client = AnalyticsPlatform::Get();
    client.Configure({c.status, c.frames});
    int calls = 0;
    // Starts at a status that none of the cases uses, so the later comparison can only pass if the
    // callback delivered its argument.
    DependencyStatus seen = DependencyStatus::UnavailableOther;
    client.CheckAndFixDependenciesAsync([&](DependencyStatus s) {
      ++calls;
      seen = s;
    });
    EXPECT_EQ(calls, 0) << "completes inside the call";
    Step(c.frames - 1);
    EXPECT_EQ(calls, 0) << "completes too early";
    Step();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen, c.status);
    EXPECT_EQ(client.IsReady(), c.ready);
    Step(3);
    EXPECT_EQ(calls, 1) << "completes twice";
  }
}

TEST_F(AnalyticsPlatformTest, EventsLandInOrderWithTypedParameters) {
  MakeReady();
  auto& client = AnalyticsPlatform::Get();
  client.LogEvent("loading_start");
  client.LogEvent("setting_sound", sdk::Parameter("value", 1));
  // 9007199254740993 is 2^53 + 1, which a double cannot hold: passed through one, it would come
  // back as 9007199254740992.
  client.LogEvent("level_start", {{"day", int64_t{2}},
                                  {"session", 5},
                                  {"level_number", "7"},
                                  {"playtime", 12.5},
                                  {"big", int64_t{9007199254740993}}});

  Rows rows = Query("SELECT name, params_json FROM events ORDER BY id");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"loading_start", "{}"}));
  EXPECT_EQ(rows[1], (std::vector<std::string>{"setting_sound", R"({"value":1})"}));
  EXPECT_EQ(rows[2][0], "level_start");
  // Keys stay in the order they were passed, not sorted, and the 7 given as text keeps its quotes.
  EXPECT_EQ(rows[2][1], R"({"day":2,"session":5,"level_number":"7","playtime":12.5,"big":9007199254740993})");

  // The kinds survive as SQLite sees them.
  Rows kinds = Query(
      "SELECT json_type(params_json, '$.day'), json_type(params_json, '$.level_number'), "
      "json_type(params_json, '$.playtime'), json_extract(params_json, '$.big') FROM events WHERE id = 3");
  ASSERT_EQ(kinds.size(), 1u);
  EXPECT_EQ(kinds[0], (std::vector<std::string>{"integer", "text", "real", "9007199254740993"}));
}

TEST_F(AnalyticsPlatformTest, HostileTextIsStoredVerbatim) {
  MakeReady();
  // The single quote would end an SQL literal and the double quote and backslash need escaping in
  // JSON. Using the text as event name, key and value puts it through both layers.
  const std::string nasty = R"(x'); DROP TABLE events; -- "quoted" \ back)";
  auto& client = AnalyticsPlatform::Get();
  client.LogEvent(nasty, sdk::Parameter(nasty, nasty));
  client.SetUserProperty(nasty, nasty);

  // json_each gives one row per key, so SQLite itself decodes the stored JSON. Comparing the whole
  // result also proves that there is exactly one event with one parameter.
  Rows events = Query("SELECT name, p.key, p.value FROM events, json_each(events.params_json) AS p");
  EXPECT_EQ(events, (Rows{{nasty, nasty, nasty}}));
  Rows props = Query("SELECT name, value FROM user_properties");
  ASSERT_EQ(props.size(), 1u);
  EXPECT_EQ(props[0], (std::vector<std::string>{nasty, nasty}));
}

// Names and values that are not UTF-8 enter the store cleaned, each invalid byte as U+FFFD,
// so no stored row can break a reader (the automation's answers among them).
TEST_F(AnalyticsPlatformTest, TextThatIsNotUtf8IsCleanedOnTheWayIn) {
  MakeReady();
  auto& client = AnalyticsPlatform::Get();
  // The bytes ff and c0 never occur in UTF-8. The sequence ed a0 80 has the shape of a three-byte
  // character but encodes a surrogate, so it counts as three invalid bytes and gives three
  // replacement characters.
  client.LogEvent("ev\xff", sdk::Parameter("k\xc0", "v\xed\xa0\x80"));
  client.SetUserProperty("p\xfe", "caf\xc3");
  const std::string r = "\xEF\xBF\xBD";
  Rows events = Query("SELECT name, p.key, p.value FROM events, json_each(events.params_json) AS p");
  EXPECT_EQ(events, (Rows{{"ev" + r, "k" + r, "v" + r + r + r}}));
  Rows props = Query("SELECT name, value FROM user_properties");
  EXPECT_EQ(props, (Rows{{"p" + r, "caf" + r}}));
}

TEST_F(AnalyticsPlatformTest, EventsBeforeReadinessAreDroppedButUserPropertiesKept) {
  auto& client = AnalyticsPlatform::Get();
  client.LogEvent("early");
  client.SetUserProperty("property_completed_level", "0");
  // A check that ends with a failing status leaves the client no more ready than no check at all.
  // Both situations are covered: 'early' comes before a result, 'after_failed_check' after a bad
  // one, and each drop leaves its own log line.
  MakeReady(DependencyStatus::UnavailableUpdateRequired);
  client.LogEvent("after_failed_check");

  EXPECT_TRUE(Query("SELECT * FROM events").empty());
  EXPECT_TRUE(log->Contains("not ready, event 'early' dropped"));
  EXPECT_TRUE(log->Contains("not ready, event 'after_failed_check' dropped"));
  Rows props = Query("SELECT name, value FROM user_properties");
  ASSERT_EQ(props.size(), 1u);
  EXPECT_EQ(props[0], (std::vector<std::string>{"property_completed_level", "0"}));
}

TEST_F(AnalyticsPlatformTest, EventsSurviveARestart) {
  MakeReady();
  AnalyticsPlatform::Get().LogEvent("first_run");
  // The second run has to pass the dependency check again before its event is accepted. Its row
  // gets a higher id in the same file, which is what the ordering below relies on.
  Restart();
  MakeReady();
  AnalyticsPlatform::Get().LogEvent("second_run");
  Rows rows = Query("SELECT name FROM events ORDER BY id");
  EXPECT_EQ(rows, (Rows{{"first_run"}, {"second_run"}}));
}

TEST_F(AnalyticsPlatformTest, AnUnopenableFileCostsOneErrorLineAndNothingElse) {
  // A folder where the file should be: SQLite cannot open it.
  std::filesystem::create_directories(dataDir.path() / sdk::EventStore::kFileName);
  // The folder has to be in place before the restart, so that the store runs into it when it next
  // opens its file.
  Restart();
  MakeReady();
  for (int i = 0; i < 3; ++i) AnalyticsPlatform::Get().LogEvent("level_start");
  AnalyticsPlatform::Get().SetUserProperty("property_completed_level", "1");
  // Three events and one property make four attempted writes, yet the failure may be reported only
  // once, not once per write.
  int errors = 0;
  for (auto& line : log->Lines())
    if (line.level == engine::LogLevel::Error) ++errors;
  EXPECT_EQ(errors, 1);
  EXPECT_TRUE(log->Contains("events are not recorded"));
}

// ---- push messaging

class MessagingTest : public AnalyticsPlatformTest {};

TEST_F(MessagingTest, TokenReachesSubscribersButNeverTheLogOrTheFile) {
  auto& messaging = sdk::Messaging::Get();
  std::vector<std::string> first, late;
  messaging.AddTokenReceivedHandler([&](const std::string& t) { first.push_back(t); });
  // Subscribing must not call the handler from inside the call; the token comes with the next
  // frame.
  EXPECT_TRUE(first.empty());
  Step();
  ASSERT_EQ(first.size(), 1u);
  const std::string token = first[0];
  EXPECT_EQ(token.size(), 64u);

  // A later subscriber hears the same token on the next frame.
  messaging.AddTokenReceivedHandler([&](const std::string& t) { late.push_back(t); });
  Step();
  EXPECT_EQ(late, std::vector<std::string>{token});
  // The repeat goes to the new handler alone.
  EXPECT_EQ(first.size(), 1u);

  for (auto& line : log->Texts()) EXPECT_EQ(line.find(token), std::string::npos) << line;
  // quote() turns an SQL NULL into the word NULL, which tells it apart from an empty string. Two
  // handlers heard the token, but its arrival is recorded once and without the value.
  Rows rows = Query("SELECT kind, quote(sender), quote(message_id), quote(data_json) FROM messaging_events");
  EXPECT_EQ(rows, (Rows{{"token_received", "NULL", "NULL", "NULL"}}));
}

TEST_F(MessagingTest, MessagesArriveOnTheNextFrameAndAreRecorded) {
  auto& messaging = sdk::Messaging::Get();
  std::vector<std::string> senders;
  int id = messaging.AddMessageReceivedHandler([&](const sdk::MessagingMessage& m) { senders.push_back(m.From); });
  messaging.ReceiveMessage({"1234567", "m-1", {{"promo", "spring"}}, "", ""});
  EXPECT_TRUE(senders.empty());
  Step();
  EXPECT_EQ(senders, std::vector<std::string>{"1234567"});

  messaging.RemoveMessageReceivedHandler(id);
  // With no handler left, this message must still be recorded, as the second row below shows. The
  // Step() after it matters: delivery is deferred, so without a frame the unsubscribe check would
  // prove nothing.
  messaging.ReceiveMessage({"other", "m-2", {}, "", ""});
  Step();
  EXPECT_EQ(senders.size(), 1u) << "an unsubscribed handler was called";

  Rows rows = Query("SELECT kind, sender, message_id, data_json FROM messaging_events ORDER BY id");
  EXPECT_EQ(rows, (Rows{{"message_received", "1234567", "m-1", R"({"promo":"spring"})"},
                        {"message_received", "other", "m-2", "{}"}}));
}

}  // namespace
