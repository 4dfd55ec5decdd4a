// The remote-configuration client: typed reads, defaults against activated values, and
// the fetch outcomes (success, failed document, server throttle, cache).
#include <fstream>
#include <optional>

#include <gtest/gtest.h>

#include "platform/engine/application.h"
#include "platform/sdk/remote_config/remote_config_client.h"
#include "tests/support/engine_fixture.h"

using namespace sdk;

namespace {

// One text with the result of each typed read. An empty optional means that the read must throw.
struct ReadCase {
  std::string text;
  std::optional<int64_t> asLong;
  std::optional<bool> asBool;
  std::optional<double> asDouble;
};

TEST(ConfigValueTest, TypedReadsConvertOrThrow) {
  // Blanks around a number are accepted, but trailing letters are not. Only 1, 0 and the words
  // true and false read as booleans, so 2500 throws there. 2.5 is not cut to 2 for an integer
  // read, and twenty nines overflow 64 bits, so the integer read throws while the double read
  // gives 1e20.
  const ReadCase cases[] = {
      {"2500", 2500, std::nullopt, 2500.0},
      {" -7 ", -7, std::nullopt, -7.0},
      {"1", 1, true, 1.0},
      {"0", 0, false, 0.0},
      {"True", std::nullopt, true, std::nullopt},
      {"false", std::nullopt, false, std::nullopt},
      {"2.5", std::nullopt, std::nullopt, 2.5},
      {"9223372036854775807", INT64_MAX, std::nullopt, 9223372036854775807.0},
      {"99999999999999999999", std::nullopt, std::nullopt, 1e20},
      {"", std::nullopt, std::nullopt, std::nullopt},
      {"abc", std::nullopt, std::nullopt, std::nullopt},
      {"12abc", std::nullopt, std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("value \"" + c.text + "\"");
    ConfigValue v(c.text, ValueSource::RemoteValue);
    if (c.asLong) EXPECT_EQ(v.LongValue(), *c.asLong);
    else EXPECT_THROW(v.LongValue(), RemoteConfigValueError);
    if (c.asBool) EXPECT_EQ(v.BooleanValue(), *c.asBool);
    else EXPECT_THROW(v.BooleanValue(), RemoteConfigValueError);
    if (c.asDouble) EXPECT_DOUBLE_EQ(v.DoubleValue(), *c.asDouble);
    else EXPECT_THROW(v.DoubleValue(), RemoteConfigValueError);
    // The text comes back unchanged whatever the typed reads did, including the blanks of " -7 ".
    EXPECT_EQ(v.StringValue(), c.text);
  }
  // A value built without text differs from an empty remote one: it reads as 0, false and "" where
  // the empty remote text above throws for the typed reads.
  ConfigValue unknown;
  EXPECT_EQ(unknown.LongValue(), 0);
  EXPECT_FALSE(unknown.BooleanValue());
  EXPECT_EQ(unknown.StringValue(), "");
}

// Answers every fetch with a prepared response (at once, as a local source does).
class ScriptedSource : public RemoteConfigSource {
 public:
  // The counter belongs to the fixture, so it goes on counting when one source is swapped for
  // another.
  explicit ScriptedSource(FetchResponse r, int* calls) : _r(std::move(r)), _calls(calls) {}
  void Fetch(std::chrono::milliseconds, std::function<void(FetchResponse)> done) override {
    ++*_calls;
    // Answers inside the call, which is the hardest case for the client's promise to complete only
    // on a later frame.
    done(_r);
  }
  std::string Describe() const override { return "scripted"; }

 private:
  FetchResponse _r;
  int* _calls;
};

class RemoteConfigClientTest : public testing_support::EngineTest {
 protected:
  RemoteConfigClient& client() { return RemoteConfigClient::DefaultInstance(); }
  void UseSource(FetchResponse r) { client().SetSource(std::make_unique<ScriptedSource>(std::move(r), &sourceCalls)); }
  // Fetches with zero cache expiration and runs frames until it completes.
  std::optional<TaskStatus> FetchNow(std::chrono::milliseconds cache = std::chrono::milliseconds(0)) {
    std::optional<TaskStatus> status;
    client().FetchAsync(cache, [&](TaskStatus s) { status = s; });
    EXPECT_FALSE(status) << "completions arrive on a later frame";
    // The limit keeps a lost completion from hanging the test. The result then stays empty and
    // fails the caller's comparison with a status.
    for (int i = 0; i < 5 && !status; ++i) Step();
    return status;
  }
  void ActivateNow() {
    bool done = false;
    // Both callback arguments are ignored, because callers judge activation by the values they
    // read afterwards.
    client().ActivateAsync([&](TaskStatus, bool) { done = true; });
    Step();
    EXPECT_TRUE(done);
  }
  // Adds up over the whole test; UseSource() does not reset it.
  int sourceCalls = 0;
};

TEST_F(RemoteConfigClientTest, DefaultsUntilActivatedThenRemoteValues) {
  client().SetDefaultsAsync({{"a", int64_t{1}}, {"b", true}, {"c", std::string("x")}});
  FetchResponse r;
  r.kind = FetchResponse::Kind::Success;
  r.values = {{"a", "2500"}};
  UseSource(r);
  ASSERT_EQ(FetchNow(), TaskStatus::Completed);
  EXPECT_EQ(client().Info().LastFetchStatus, LastFetchStatus::Success);
  EXPECT_EQ(client().GetValue("a").LongValue(), 1) << "fetched values wait for activation";
  ActivateNow();
  EXPECT_EQ(client().GetValue("a").LongValue(), 2500);
  EXPECT_EQ(client().GetValue("a").Source(), ValueSource::RemoteValue);
  // Activation does not wipe the defaults: "b" is absent from the fetched values and falls back to
  // its default, while a key found in neither place reports StaticValue.
  EXPECT_TRUE(client().GetValue("b").BooleanValue());
  EXPECT_EQ(client().GetValue("b").Source(), ValueSource::DefaultValue);
  EXPECT_EQ(client().GetValue("missing").Source(), ValueSource::StaticValue);
}

TEST_F(RemoteConfigClientTest, FailedAndThrottledFetchesKeepValuesAndReportWhy) {
  // The kind is left at its default, which the client must treat as an error.
  FetchResponse error;
  error.error = "broken";
  UseSource(error);
  ASSERT_EQ(FetchNow(), TaskStatus::Faulted);
  EXPECT_EQ(client().Info().LastFetchStatus, LastFetchStatus::Failure);
  EXPECT_EQ(client().Info().LastFetchFailureReason, FetchFailureReason::Error);

  FetchResponse throttled;
  throttled.kind = FetchResponse::Kind::Throttled;
  throttled.throttleSeconds = 3600;
  UseSource(throttled);
  ASSERT_EQ(FetchNow(), TaskStatus::Faulted);
  EXPECT_EQ(client().Info().LastFetchFailureReason, FetchFailureReason::Throttled);
  // 3600 seconds is 60 minutes; asking for more than 59 leaves a minute for the time the test
  // itself takes.
  EXPECT_GT(client().Info().ThrottledEndTime, WallClock::now() + std::chrono::minutes(59));

  // While the throttle holds the server is not asked again.
  FetchResponse ok;
  ok.kind = FetchResponse::Kind::Success;
  // This source would succeed, so a failure can only come from the client's own throttle.
  UseSource(ok);
  // The two fetches above have already raised the counter to 2.
  sourceCalls = 0;
  ASSERT_EQ(FetchNow(), TaskStatus::Faulted);
  EXPECT_EQ(sourceCalls, 0);
  EXPECT_EQ(client().Info().LastFetchFailureReason, FetchFailureReason::Throttled);
}

TEST_F(RemoteConfigClientTest, CacheExpirationSkipsTheSourceWhileFresh) {
  FetchResponse ok;
  ok.kind = FetchResponse::Kind::Success;
  ok.values = {{"k", "v"}};
  UseSource(ok);
  ASSERT_EQ(FetchNow(), TaskStatus::Completed);
  ASSERT_EQ(FetchNow(std::chrono::hours(1)), TaskStatus::Completed);
  EXPECT_EQ(sourceCalls, 1);
  // A zero expiration makes even a result fetched a moment ago count as stale, so the source is
  // asked a second time.
  ASSERT_EQ(FetchNow(std::chrono::milliseconds(0)), TaskStatus::Completed);
  EXPECT_EQ(sourceCalls, 2);
}

TEST_F(RemoteConfigClientTest, LocalFileDocument) {
  // No source is set in this test, so the client uses its default one, which reads this file.
  auto file = std::filesystem::path(engine::Application::persistentDataPath()) / "remote_config.json";
  // No file: an empty document, every key keeps its default.
  ASSERT_EQ(FetchNow(), TaskStatus::Completed);
  {
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before the fetch reads it. Opening it also empties the file, so each write replaces the
    // previous document.
    std::ofstream(file) << R"({"n": 2500, "b": true, "s": "text", "o": {"x": 1}})";
  }
  ASSERT_EQ(FetchNow(), TaskStatus::Completed);
  ActivateNow();
  EXPECT_EQ(client().GetValue("n").LongValue(), 2500);
  EXPECT_TRUE(client().GetValue("b").BooleanValue());
  EXPECT_EQ(client().GetValue("s").StringValue(), "text");
  // A nested object is handed out as compact JSON text, without the blank of the source.
  EXPECT_EQ(client().GetValue("o").StringValue(), R"({"x":1})");
  {
    std::ofstream(file) << R"({"n": 25)";
  }
  ASSERT_EQ(FetchNow(), TaskStatus::Faulted);
  // Activating after the failure is deliberate: a value kept from the broken document, 25 here,
  // would only show up now. The same goes for the 7 in the deep document below.
  ActivateNow();
  EXPECT_EQ(client().GetValue("n").LongValue(), 2500) << "a broken document changes nothing";
  // Nested 100,000 deep: malformed like the broken one, never a walk that overflows the stack.
  {
    std::ofstream(file) << R"({"n": 7, "ads_order": )" << std::string(100000, '[') << std::string(100000, ']') << "}";
  }
  ASSERT_EQ(FetchNow(), TaskStatus::Faulted);
  ActivateNow();
  EXPECT_EQ(client().GetValue("n").LongValue(), 2500);
}

TEST(RemoteDocumentTest, ParsesFlatAndEntriesForms) {
  std::string why;
  auto flat = ParseRemoteDocument(R"({"a": 1, "b": null})", &why);
  ASSERT_TRUE(flat);
  // Values become text: the number 1 turns into "1" and null into an empty string, with the key
  // still present.
  EXPECT_EQ((*flat)["a"], "1");
  EXPECT_EQ((*flat)["b"], "");
  auto entries = ParseRemoteDocument(R"({"entries": {"a": "x"}, "state": "UPDATE"})", &why);
  ASSERT_TRUE(entries);
  // When there is an "entries" object, only its members count; "state" beside it is not taken as a
  // key.
  EXPECT_EQ(entries->size(), 1u);
  EXPECT_FALSE(ParseRemoteDocument("[1,2]", &why));
  EXPECT_FALSE(ParseRemoteDocument("{", &why));
  // The root object is a level too: 101 arrays inside it make 102 levels and are refused, while
  // the 99 arrays below make exactly 100 and pass.
  EXPECT_FALSE(ParseRemoteDocument("{\"a\":" + std::string(101, '[') + std::string(101, ']') + "}", &why));
  EXPECT_EQ(why, "the document is nested deeper than 100 levels");
  EXPECT_TRUE(ParseRemoteDocument("{\"a\":" + std::string(99, '[') + std::string(99, ']') + "}", &why));
}

}  // namespace

namespace {
// A fetch that finishes while another is still under way reports the status as pending.
TEST_F(RemoteConfigClientTest, OverlappingFetchesReportPending) {
  FetchResponse ok;
  ok.kind = FetchResponse::Kind::Success;
  UseSource(ok);
  std::vector<LastFetchStatus> seen;
  // The status is read inside the callbacks because the pending state is gone once both fetches
  // are done. The first completion still sees the second fetch under way; the second sees none and
  // reports Success.
  client().FetchAsync(std::chrono::milliseconds(0), [&](TaskStatus) { seen.push_back(client().Info().LastFetchStatus); });
  client().FetchAsync(std::chrono::milliseconds(0), [&](TaskStatus) { seen.push_back(client().Info().LastFetchStatus); });
  EXPECT_EQ(client().Info().LastFetchStatus, LastFetchStatus::Pending);
  Step(2);
  EXPECT_EQ(seen, (std::vector<LastFetchStatus>{LastFetchStatus::Pending, LastFetchStatus::Success}));
}
}  // namespace
