// The service common layer: settings into KXCONST/KXConfig, the connectivity watch with
// its 5-second floor, the probes of ConnectionManager, and the loading overlay.
#include <fstream>

#include <gtest/gtest.h>

#include "platform/engine/application.h"
#include "platform/engine/resources.h"
#include "platform/engine/time.h"
#include "platform/gui/canvas.h"
#include "services/common/connection_manager.h"
#include "services/common/kx_common.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/loopback_server.h"

namespace {

using engine::NetworkReachability;

class KXCommonTest : public testing_support::EngineTest {
 protected:
  void TearDown() override {
    EngineTest::TearDown();
    engine::Resources::SetAssetsRoot(std::getenv("MB_ASSETS_DIR") ? std::getenv("MB_ASSETS_DIR") : MB_SOURCE_DIR "/assets");
  }
  // Writes the settings asset into a private assets folder and initialises the layer.
  KXCommon* Start(const std::string& settingsJson) {
    std::ofstream(assets.path() / "CommonSettingsData.json") << settingsJson;
    engine::Resources::SetAssetsRoot(assets.path());
    ConnectionManager::SetProbe([this](const std::string& url, std::function<void(bool)> done) {
      probeTimes.push_back(engine::Time::time());
      probedUrls.push_back(url);
      done(probeAnswer);
    });
    KXCommon* common = KXCommon::Instance();
    common->Initialize();
    return common;
  }
  // Counts the handler's log lines for one result, which shows how often a result was handled and
  // not just which one came last.
  int HandlerLines(const char* result) {
    return log->Count(std::string("[KXCommon] ==> Handle Connection Result ") + result);
  }
  testing_support::TempDir assets;
  std::vector<float> probeTimes;
  std::vector<std::string> probedUrls;
  bool probeAnswer = true;
};

TEST_F(KXCommonTest, SettingsPublishTheFlags) {
  struct Case { const char* json; bool log, mode, inGame; };
  // EnableProductBuild alone turns on all three flags. The other two rows show that each flag
  // otherwise follows its own setting, with absent ones read as false.
  const Case cases[] = {
      {R"({"DisableAllDebugLog": true, "DisableInGameDebug": false})", true, false, false},
      {R"({"EnableProductBuild": true})", true, true, true},
      {R"({"DisableAllDebugMode": true, "DisableInGameDebug": true})", false, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    Restart();
    Start(c.json);
    EXPECT_EQ(KXCONST::DisableAllDebugLog, c.log);
    EXPECT_EQ(KXCONST::DisableAllDebugMode, c.mode);
    EXPECT_EQ(KXCONST::DisableInGameDebug, c.inGame);
  }
  Restart();
  // Leaves out the reachability switch and the domain list to show their defaults: the switch is
  // on, and the list holds one address.
  Start(R"({"PolicyLink": "https://127.0.0.1/p", "EnableCheckInternetConnection": false, "IntervalCheckConnection": 12})");
  EXPECT_EQ(KXCONST::PolicyLink, "https://127.0.0.1/p");
  EXPECT_TRUE(KXConfig::EnableNetworkReachable);
  EXPECT_FALSE(KXConfig::EnableInternetConnection);
  EXPECT_EQ(KXConfig::IntervalCheckInternetConnection, 12);
  EXPECT_EQ(KXConfig::DomainsCheckInternet, std::vector<std::string>{"https://127.0.0.1/"});
  Restart();
  Start(R"({"DomainsCheckInternet": ["http://127.0.0.1:8080/"]})");
  EXPECT_EQ(KXConfig::DomainsCheckInternet, std::vector<std::string>{"http://127.0.0.1:8080/"});
}

TEST_F(KXCommonTest, MissingSettingsAreReportedAndTheLayerStillStarts) {
  // The folder is still empty because Start is not used, so the settings lookup finds nothing.
  engine::Resources::SetAssetsRoot(assets.path());
  KXCommon::Instance()->Initialize();
  EXPECT_TRUE(log->Has("Not Found Common Setting. Go to KXPlugins > Setting!"));
  EXPECT_TRUE(KXCommon::initialized());
  // Two seconds or so of frames would bring out a failure in the watch when it runs without
  // settings.
  Step(120);
}

TEST_F(KXCommonTest, InstanceOwnsTheCanvasWithTheLoadingOverlay) {
  KXCanvas* canvas = KXCommon::UI();
  ASSERT_NE(canvas, nullptr);
  ASSERT_TRUE(canvas->PopupLoading);
  // The canvas hangs below the KXCommon object, which lives in the persistent scene, so the
  // overlay goes wherever that object goes.
  EXPECT_EQ(canvas->gameObject()->transform()->parent()->gameObject(), KXCommon::Instance()->gameObject());
  EXPECT_EQ(KXCommon::Instance()->gameObject()->scene(), engine::Engine::Get().persistentScene());
  EXPECT_FALSE(canvas->PopupLoading->IsShowing());

  // Shown, the overlay is drawn on the topmost canvas; hidden, nothing of it is.
  auto drawnOnOverlay = [canvas] {
    int n = 0;
    // The comparison yields 0 or 1, so the sum is the number of drawn items that belong to this
    // canvas.
    for (auto& item : engine::CollectUiDrawList()) n += item.canvas == canvas->GetComponent<engine::Canvas>();
    return n;
  };
  EXPECT_EQ(drawnOnOverlay(), 0);
  canvas->PopupLoading->ShowLoading(true, 1.0f);
  EXPECT_GE(drawnOnOverlay(), 4);
  // The root canvases are listed in drawing order, so the last one lies on top of the others.
  EXPECT_EQ(engine::Canvas::RootCanvases().back(), canvas->GetComponent<engine::Canvas>());
}

TEST_F(KXCommonTest, WatchingOffMeansNoProbeAndAlwaysAvailable) {
  auto* common = Start(R"({"EnableCheckNetworkReachability": false})");
  // The device is offline on purpose: with watching off, even that must not make the layer report
  // a lost connection.
  engine::Application::SetInternetReachability(NetworkReachability::NotReachable);
  RunSeconds(20);
  EXPECT_TRUE(probeTimes.empty());
  EXPECT_TRUE(common->IsInternetAvailability());
  EXPECT_EQ(HandlerLines("NetworkCardDisabled"), 0);
}

TEST_F(KXCommonTest, OfflineDeviceIsSeenEverySecond) {
  auto* common = Start("{}");
  engine::Application::SetInternetReachability(NetworkReachability::NotReachable);
  // The extra tenth carries the clock past the first one-second check and keeps the later counts
  // away from the tick itself.
  RunSeconds(1.1);
  EXPECT_EQ(common->connectionResult, ConnectionResult::NetworkCardDisabled);
  EXPECT_FALSE(common->IsInternetAvailability());
  int after1 = HandlerLines("NetworkCardDisabled");
  RunSeconds(3);
  // Exactly three more lines in three seconds: the result is handled at every check, not just when
  // it changes.
  EXPECT_EQ(HandlerLines("NetworkCardDisabled"), after1 + 3);
  // An offline device is known from its reachability, so no web request is spent on it.
  EXPECT_TRUE(probeTimes.empty());
}

TEST_F(KXCommonTest, ProbesNeverRunMoreOftenThanEveryFiveSeconds) {
  // The requested 2 seconds are below the floor, so 5 applies. In 21 seconds that allows probes
  // near 5, 10, 15 and 20, at most four, while the lower bound of three leaves room for late
  // ticks.
  Start(R"({"IntervalCheckConnection": 2})");
  RunSeconds(21);
  ASSERT_GE(probeTimes.size(), 3u);
  // The small allowance absorbs float rounding in the recorded times.
  for (size_t i = 1; i < probeTimes.size(); ++i) EXPECT_GE(probeTimes[i] - probeTimes[i - 1], 5.0f - 1e-3f);
  EXPECT_LE(probeTimes.size(), 4u);
  EXPECT_EQ(probedUrls.front(), "https://127.0.0.1/");
}

TEST_F(KXCommonTest, AfterAFailedProbeTheNextComesFiveSecondsLater) {
  auto* common = Start(R"({"IntervalCheckConnection": 30})");
  probeAnswer = false;
  RunSeconds(29);
  EXPECT_TRUE(probeTimes.empty()) << "connected: the first probe waits the whole interval";
  // Now 31 seconds in, just past the 30-second interval, so exactly one probe has run.
  RunSeconds(2);
  ASSERT_EQ(probeTimes.size(), 1u);
  EXPECT_EQ(common->connectionResult, ConnectionResult::CannotReachInternet);
  EXPECT_EQ(HandlerLines("CannotReachInternet"), 1);
  probeAnswer = true;
  RunSeconds(5);
  ASSERT_EQ(probeTimes.size(), 2u);
  // The allowance of about one second covers the watch, which looks only once a second and may
  // notice the due time one tick late.
  EXPECT_NEAR(probeTimes[1] - probeTimes[0], 5.0f, 1.01f);
  EXPECT_EQ(common->connectionResult, ConnectionResult::Working);
  // Ends at about 56 seconds. The second probe ran near 36, so the next is not due until about 66;
  // with the 5-second spacing still in force there would be more.
  RunSeconds(20);
  EXPECT_EQ(probeTimes.size(), 2u) << "connected again: the 30 s interval holds";
}

TEST_F(KXCommonTest, ForcedCheckObeysTheSameInterval) {
  auto* common = Start("{}");
  RunSeconds(6);
  // Compares with the count just before the call, so the test does not depend on how many probes
  // six seconds bring.
  size_t n = probeTimes.size();
  common->ForceCheckInternetConnection();
  EXPECT_EQ(probeTimes.size(), n) << "a probe ran less than the interval ago";
}

TEST_F(KXCommonTest, EmptyProbeListLeavesTheStateAlone) {
  auto* common = Start("{}");
  // Cleared after Start, because Initialize fills the list from the settings.
  KXConfig::DomainsCheckInternet.clear();
  // Serves as a marker: the probe would answer true, so any check that ran would have changed this
  // to Working.
  common->connectionResult = ConnectionResult::CannotReachInternet;
  RunSeconds(12);
  EXPECT_EQ(common->connectionResult, ConnectionResult::CannotReachInternet);
}

// Probes answered later, one by one, as web requests are.
TEST_F(KXCommonTest, ConnectionManagerReportsFirstSuccessOrTheLastFailure) {
  std::vector<std::function<void(bool)>> pending;
  // Keeps the callbacks instead of answering, so the test decides the order in which the probes
  // finish.
  ConnectionManager::SetProbe([&](const std::string&, std::function<void(bool)> done) { pending.push_back(done); });
  KXConfig::DomainsCheckInternet = {"https://127.0.0.1/a", "https://127.0.0.1/b", "https://127.0.0.1/c"};
  std::vector<ConnectionResult> results;
  auto* cm = ConnectionManager::Instance();
  cm->CheckConnection([&](ConnectionResult r) { results.push_back(r); });
  // All three addresses are probed at once, not one after the other.
  ASSERT_EQ(pending.size(), 3u);
  pending[0](false);
  // One failure proves nothing while other probes are still open, so no result is reported yet.
  EXPECT_TRUE(results.empty());
  pending[1](true);
  pending[2](false);  // stopped: ignored
  EXPECT_EQ(results, std::vector<ConnectionResult>{ConnectionResult::Working});

  pending.clear();
  results.clear();
  cm->CheckConnection([&](ConnectionResult r) { results.push_back(r); });
  for (auto& p : pending) p(false);
  // One report for three failures: it comes when the last open probe has failed, not once per
  // address.
  EXPECT_EQ(results, std::vector<ConnectionResult>{ConnectionResult::CannotReachInternet});

  engine::Application::SetInternetReachability(NetworkReachability::NotReachable);
  results.clear();
  pending.clear();
  cm->CheckConnection([&](ConnectionResult r) { results.push_back(r); });
  // With the device offline the result is given inside the call, before any probe is started.
  EXPECT_TRUE(pending.empty());
  EXPECT_EQ(results, std::vector<ConnectionResult>{ConnectionResult::NetworkCardDisabled});
}

TEST_F(KXCommonTest, LoadingOverlayHidesAfterItsRealTimeTimeout) {
  auto loading = KXCommon::UI()->PopupLoading;
  engine::Time::SetTimeScale(0.0f);  // a paused game still lets the overlay go
  loading->ShowLoading(true, 2.0f);
  EXPECT_TRUE(loading->IsShowing());
  EXPECT_TRUE(loading->IconAds->activeSelf());
  RunSeconds(1.9);
  EXPECT_TRUE(loading->IsShowing());
  // Brings the total to 2.1 seconds, just past the time-out of 2. The time scale is 0, so a timer
  // on scaled time would never get there.
  RunSeconds(0.2);
  EXPECT_FALSE(loading->IsShowing());

  loading->ShowLoading(false, 1.0f);
  EXPECT_FALSE(loading->IconAds->activeSelf());
  loading->HideLoading();
  loading->ShowLoading(true, 5.0f);
  // Long enough for the 1-second time-out of the earlier showing to have fired, had it survived,
  // but well within the new 5 seconds.
  RunSeconds(1.5);
  EXPECT_TRUE(loading->IsShowing()) << "the first time-out ended when the overlay was hidden";
}

}  // namespace

// The default probe: a real GET against a loopback server.
namespace {
TEST_F(KXCommonTest, WebProbeAgainstLoopbackServer) {
  testing_support::LoopbackServer server;
  server.Put("index.html", "ok");
  ASSERT_TRUE(server.Start());
  struct Case { std::string path; ConnectionResult expected; };
  // The server does answer the second request, but with status 503, so an error status counts as
  // not reaching the internet.
  const Case cases[] = {{"/", ConnectionResult::Working}, {"/?fail=503", ConnectionResult::CannotReachInternet}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    KXConfig::DomainsCheckInternet = {server.Url(c.path)};
    std::vector<ConnectionResult> results;
    ConnectionManager::Instance()->CheckConnection([&](ConnectionResult r) { results.push_back(r); });
    // The request finishes on a later frame. Stepping here also lets the callback run while the
    // local results vector still exists.
    Step(3);
    // Comparing the whole vector also checks that the result was reported exactly once.
    EXPECT_EQ(results, std::vector<ConnectionResult>{c.expected});
  }
}
}  // namespace
