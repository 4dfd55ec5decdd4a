// End to end on loopback: the start-up fetches the remote document from a dev server named
// in "ModSettingsData", and the store's typed values follow what the server sends.
#include <gtest/gtest.h>

#include "services/remote_config/kx_remote_config.h"
#include "tests/services/bootstrap/bootstrap_fixture.h"
#include "tests/support/loopback_server.h"

namespace {

// Runs the whole start-up against a loopback server, so that the remote document arrives by HTTP
// and not from the data folder. StartUp puts the address into the settings, initialises KXMOD,
// then registers a default and a handler before the first frame is stepped. Each test compares the
// number of done events and the typed values afterwards.
class RemoteFetchHttpTest : public BootstrapTest {
 protected:
  void SetUp() override {
    BootstrapTest::SetUp();
    // A fatal failure in SetUp keeps the test body from running, so no test goes on without a
    // server.
    ASSERT_TRUE(server.Start());
  }
  // Starts the services against url; returns the number of done-events seen.
  int StartUp(const std::string& url) {
    modSettings["remoteConfigUrl"] = url;
    WriteSettings(modSettings);
    KXMOD* mod = KXMOD::Instance();
    mod->Initialize();
    KXMOD::RemoteConfig()->SetDefault("gem_win_level", 5);
    int done = 0;
    mod->OnRemoteFetchDoneEvent.Add([&done] { ++done; });
    // The request has to be answered and applied within these frames, since the values are read
    // straight after the return.
    Step(20);
    return done;
  }
  testing_support::LoopbackServer server;
};

TEST_F(RemoteFetchHttpTest, ServedDocumentChangesTheTypedValues) {
  // The first level rate of 7 replaces the 3 from the settings, and "12" is served as a string but
  // read as an integer.
  server.Put("remote_config.json",
             R"({"time_show_loading_ads": 2500, "first_level_show_rate": 7, "enable_ump": true,)"
             R"( "admob_key": {"banner_id": "srv-banner"}, "gem_win_level": "12"})");
  EXPECT_EQ(StartUp(server.Url("/remote_config.json")), 2);
  auto* rc = KXMOD::RemoteConfig();
  EXPECT_FLOAT_EQ(rc->TimeShowLoadingAds, 2.5f);
  EXPECT_EQ(rc->FirstLevelShowRate, 7);
  EXPECT_TRUE(rc->EnableUMP);
  EXPECT_EQ(rc->AdmobKey.banner_id, "srv-banner");
  EXPECT_EQ(rc->GetIntCustomConfig("gem_win_level"), 12);
  // One request although done is raised twice: the second event does not mean a second fetch.
  EXPECT_EQ(server.server.Requests().size(), 1u);
}

TEST_F(RemoteFetchHttpTest, BrokenOrFailingAnswersLeaveTheDefaults) {
  server.Put("broken.json", R"({"time_show_loading_ads": 25)");
  struct Case { std::string path; const char* reason; };
  // The broken document is served without an error status, yet it ends with the same reason as a
  // 500. Only 429 is reported as throttling.
  const Case cases[] = {
      {"/broken.json", "Fetch failed for unknown reason"},
      {"/remote_config.json?fail=500", "Fetch failed for unknown reason"},
      {"/remote_config.json?fail=429", "Fetch throttled until "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    // Every case needs a fresh engine, or values and log lines from the case before would carry
    // over. The server belongs to the fixture and keeps running.
    Restart();
    log->Clear();
    EXPECT_EQ(StartUp(server.Url(c.path)), 2) << "start-up completes";
    auto* rc = KXMOD::RemoteConfig();
    EXPECT_FLOAT_EQ(rc->TimeShowLoadingAds, 0.0f);
    EXPECT_EQ(rc->FirstLevelShowRate, 3) << "the settings default";
    EXPECT_EQ(rc->GetIntCustomConfig("gem_win_level"), 5);
    EXPECT_TRUE(log->Contains(c.reason));
  }
}

TEST_F(RemoteFetchHttpTest, UnreachableServerLeavesTheDefaults) {
  // Nothing listens on this port, so the connection itself fails and no HTTP status comes back.
  // The count of done events is still 2.
  int port = testing_support::ClosedLoopbackPort();
  EXPECT_EQ(StartUp("http://127.0.0.1:" + std::to_string(port) + "/remote_config.json"), 2);
  EXPECT_EQ(KXMOD::RemoteConfig()->GetIntCustomConfig("gem_win_level"), 5);
}

}  // namespace
