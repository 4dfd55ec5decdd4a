// The client's throttle end to end on loopback: the dev server answers 429 with a
// "Retry-After", the client waits that long (cut to its maximum) and asks the server
// nothing more while the wait lasts.
#include <chrono>
#include <optional>
#include <thread>

#include <gtest/gtest.h>

#include "platform/sdk/remote_config/http_source.h"
#include "platform/sdk/remote_config/remote_config_client.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/loopback_server.h"

using namespace sdk;

namespace {

class HttpThrottleTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    server.Put("remote_config.json", R"({"gem_win_level": 12})");
    ASSERT_TRUE(server.Start());
  }
  RemoteConfigClient& client() { return RemoteConfigClient::DefaultInstance(); }
  // Fetches (no cache) and runs frames until the answer is in.
  std::optional<TaskStatus> FetchNow() {
    std::optional<TaskStatus> status;
    client().FetchAsync(std::chrono::milliseconds(0), [&](TaskStatus s) { status = s; });
    for (int i = 0; i < 1000 && !status; ++i) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return status;
  }
  // Seconds from now to the end of the client's throttle.
  double ThrottleLeft() {
    return std::chrono::duration<double>(client().Info().ThrottledEndTime - WallClock::now()).count();
  }
  testing_support::LoopbackServer server;
};

TEST_F(HttpThrottleTest, ServerRetryAfterSetsTheWaitAndHoldsLaterFetches) {
  struct Case {
    const char* query;
    double wait;  // seconds the client should hold off
  };
  const Case cases[] = {
      {"?fail=429", 30},                      // the server's default
      {"?fail=429&retry_after=120", 120},
      {"?fail=429&retry_after=1e300", RemoteConfigClient::MaxThrottleSeconds},
      {"?fail=429&retry_after=inf", RemoteConfigClient::MaxThrottleSeconds},
      {"?fail=429&retry_after=soon", HttpSource::DefaultThrottleSeconds},  // not a number of seconds
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.query);
    Restart();
    size_t asked = server.server.Requests().size();
    client().SetSource(std::make_unique<HttpSource>(server.Url(std::string("/remote_config.json") + c.query)));
    ASSERT_EQ(FetchNow(), TaskStatus::Faulted);
    EXPECT_EQ(client().Info().LastFetchFailureReason, FetchFailureReason::Throttled);
    EXPECT_NEAR(ThrottleLeft(), c.wait, 5.0);
    EXPECT_EQ(server.server.Requests().size(), asked + 1);

    // While the wait lasts, a fetch fails at once without reaching the server, even one
    // that would now succeed.
    client().SetSource(std::make_unique<HttpSource>(server.Url("/remote_config.json")));
    ASSERT_EQ(FetchNow(), TaskStatus::Faulted);
    EXPECT_EQ(client().Info().LastFetchFailureReason, FetchFailureReason::Throttled);
    EXPECT_EQ(server.server.Requests().size(), asked + 1);
  }
  EXPECT_TRUE(log->Contains("Remote config server asks to wait inf s"));
}

}  // namespace
