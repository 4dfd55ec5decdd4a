// The simulated ad network itself: scripted answers per unit, where its settings come
// from, and the one-show rule of full-screen ads.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/engine/application.h"
#include "platform/engine/automation.h"
#include "platform/gui/gui_automation.h"
#include "platform/engine/game_object.h"
#include "platform/engine/resources.h"
#include "platform/sdk/ads/ad_network.h"
#include "platform/sdk/ads/full_screen_ad.h"
#include "platform/sdk/ads/test_ad_screen.h"
#include "platform/engine/screen.h"
#include "platform/gui/rect_transform.h"
#include "tests/support/engine_fixture.h"

namespace {

using namespace sdk::ads;

// Runs the ad tests on the engine fixture with a step of 1/32 second. That is a power of two, so
// steps add up without rounding (32 of them make exactly one second) and waits do not drift around
// the latencies and limits under test.
class SimulatedNetworkTest : public testing_support::EngineTest {
 protected:
  engine::EngineOptions Options() override {
    auto o = EngineTest::Options();
    o.fixedDeltaTime = 1.0 / 32.0;
    return o;
  }
};

TEST_F(SimulatedNetworkTest, UnitsAnswerAsScriptedAfterTheirLatency) {
  auto settings = AdNetworkSettings::FromJson(nlohmann::json::parse(R"({
    "defaults": {"latency": 1.0},
    "units": {"flaky": {"fill": [false, false, true], "error": {"code": 2, "message": "Network error."}}}
  })"));
  ASSERT_TRUE(settings);
  AdNetwork::Get().SetSettings(*settings);
  std::vector<std::string> answers;
  std::vector<double> times;
  // Starts one load and writes its outcome down as text. The callback runs later, from a step, and
  // holds references to the lists, so they must outlive the requests. The error is read only when
  // no ad came.
  auto load = [&](const std::string& unit) {
    AdRequest request;
    request.Extras["npa"] = "1";
    InterstitialAd::Load(unit, request, [&](std::shared_ptr<InterstitialAd> ad, std::optional<LoadAdError> error) {
      answers.push_back(ad ? "ad" : "error " + std::to_string(error->Code) + " " + error->Message);
      times.push_back(engine::Time::realtimeSinceStartupAsDouble());
    });
  };
  // All four attempts start together and are scripted as false, false, true. The fourth is past
  // the end of the list and takes its last entry, so it gets an ad too.
  for (int i = 0; i < 4; ++i) load("flaky");
  EXPECT_TRUE(answers.empty()) << "never inside the call";
  // The latency is 1.0 s: at 0.9 nothing may have arrived, and at 1.1 all four answers must be in.
  RunSeconds(0.9);
  EXPECT_TRUE(answers.empty());
  RunSeconds(0.2);
  EXPECT_EQ(answers, (std::vector<std::string>{"error 2 Network error.", "error 2 Network error.", "ad", "ad"}))
      << "one answer per attempt, the last one repeating";
  // The network keeps a record of each request by format, the two that failed included, together
  // with the extras sent along.
  auto requests = AdNetwork::Get().RequestsOf(AdFormat::Interstitial);
  ASSERT_EQ(requests.size(), 4u);
  EXPECT_EQ(requests[0].request.Extras.at("npa"), "1");
}

TEST_F(SimulatedNetworkTest, SettingsComeFromTheDataFolderThenTheAssets) {
  auto shipped = engine::Resources::LoadJson("AdNetworkSettings");
  ASSERT_TRUE(shipped) << "the shipped script";
  std::string error;
  EXPECT_TRUE(AdNetworkSettings::FromJson(*shipped, &error)) << error;
  // A member of the wrong type keeps its default, says so, and the rest still loads.
  auto wrong = AdNetworkSettings::FromJson(
      nlohmann::json::parse(R"({"defaults": {"latency": "slow", "showFails": true, "error": {"code": 1e12}}, "rewardSeconds": 7})"), &error);
  // A wrong type costs only that one member. The code 1e12 is a number but far beyond an int,
  // whose limit is about 2.1 billion, so it is handled like the text given for latency.
  ASSERT_TRUE(wrong) << error;
  EXPECT_EQ(wrong->defaults.latency, AdNetworkSettings().defaults.latency);
  EXPECT_TRUE(wrong->defaults.showFails);
  EXPECT_EQ(wrong->defaults.errorCode, AdNetworkSettings().defaults.errorCode) << "1e12 is no int";
  EXPECT_EQ(wrong->rewardSeconds, 7);
  EXPECT_TRUE(log->Contains("Simulated ad network settings: member latency has the wrong type; kept its default"));
  // Here the type is right but the word is not an accepted precision, and the whole set of
  // settings is refused instead of one member.
  EXPECT_FALSE(AdNetworkSettings::FromJson(nlohmann::json::parse(R"({"defaults": {"precision": "Exact"}})")));

  auto file = std::filesystem::path(engine::Application::persistentDataPath()) / "ad_network.json";
  // The stream is a temporary that closes at the end of the statement, so the text is on disk
  // before Load reads it. Opening it again below empties the file first.
  std::ofstream(file) << R"({"rewardSeconds": 7})";
  EXPECT_EQ(AdNetworkSettings::Load().rewardSeconds, 7);
  std::ofstream(file) << "{ not json";
  // A broken file in the data folder gives the built-in defaults and a log line, not a failure.
  EXPECT_EQ(AdNetworkSettings::Load().rewardSeconds, AdNetworkSettings{}.rewardSeconds);
  EXPECT_TRUE(log->Contains("is not valid JSON, using the defaults"));
}

TEST_F(SimulatedNetworkTest, AFullScreenAdShowsOnceAndOneAtATime) {
  AdNetworkSettings settings;
  settings.defaults.latency = 0;
  settings.autoCloseSecondsHeadless = 2;  // this engine runs on the virtual clock
  AdNetwork::Get().SetSettings(settings);
  std::shared_ptr<InterstitialAd> first, second;
  InterstitialAd::Load("a", {}, [&](auto ad, auto) { first = ad; });
  InterstitialAd::Load("b", {}, [&](auto ad, auto) { second = ad; });
  // Even with no latency the answer does not come inside Load, so the ads exist only after
  // stepping.
  Step(2);
  ASSERT_TRUE(first && second);
  std::vector<std::string> events;
  for (auto* ad : {first.get(), second.get()}) {
    // The name is captured by value because it ends with each pass of the loop, while the list of
    // events is shared by reference.
    std::string name = ad == first.get() ? "first " : "second ";
    ad->OnAdFullScreenContentOpened = [&events, name] { events.push_back(name + "opened"); };
    ad->OnAdFullScreenContentClosed = [&events, name] { events.push_back(name + "closed"); };
    ad->OnAdFullScreenContentFailed = [&events, name](const AdError& e) { events.push_back(name + e.Message); };
  }
  first->Show();
  EXPECT_FALSE(first->CanShowAd());
  second->Show();
  // At this point first is both used up and still on screen. The message expected below shows that
  // the ad's own state is reported ahead of the one-at-a-time rule.
  first->Show();
  Step(2);
  EXPECT_NE(engine::GameObject::Find("TestAdScreen/Panel/CloseButton"), nullptr);
  // Longer than the two seconds set for closing by itself, so the closed event comes last, after
  // both refusals.
  RunSeconds(2.5);
  EXPECT_EQ(engine::GameObject::Find("TestAdScreen"), nullptr) << "closed by itself in a headless run";
  EXPECT_EQ(events, (std::vector<std::string>{"first opened", "second Another full-screen ad is showing.",
                                              "first The ad has already been shown.", "first closed"}));
}

TEST_F(SimulatedNetworkTest, HeadlessScriptsCloseATestAdByItsPath) {
  // The click command used below has to be registered before a script can run it.
  engine::Automation::RegisterCoreCommands();
  engine::RegisterGuiAutomation();
  AdNetworkSettings settings;
  settings.defaults.latency = 0;
  AdNetwork::Get().SetSettings(settings);
  std::shared_ptr<RewardedAd> ad;
  RewardedAd::Load("r", {}, [&](auto loaded, auto) { ad = loaded; });
  Step(2);
  ASSERT_TRUE(ad);
  int closed = 0, rewards = 0;
  ad->OnAdFullScreenContentClosed = [&closed] { ++closed; };
  ad->Show([&rewards](const Reward&) { ++rewards; });
  // Waits just past the reward time. The reward must arrive once while the ad is still open,
  // before the close button is pressed.
  RunSeconds(settings.rewardSeconds + 0.5);
  EXPECT_EQ(rewards, 1);
  auto result = engine::Automation::Execute({{"do", "click"}, {"path", "TestAdScreen/Panel/CloseButton"}});
  EXPECT_TRUE(result.value("ok", false)) << result.dump();
  // Gives the click a frame to take effect before the callback count and the missing screen are
  // checked.
  Step();
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(engine::GameObject::Find("TestAdScreen"), nullptr);
}

TEST_F(SimulatedNetworkTest, TheTestBannerTakesTheSameShareOfAPhoneAndOfAWideWindow) {
  // 90 points: three canvas units a point on the level's 1080x1920 layout fitted whole.
  const std::pair<int, int> screens[] = {{540, 960}, {1080, 1920}, {1280, 720}, {1920, 1080}};
  for (auto [w, h] : screens) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    engine::Screen::SetResolution(w, h);
    // The 90 points stand for 270 canvas units, three to a point, whatever the window.
    engine::GameObject* banner = TestBannerStrip::Create(AdPosition::Bottom, AdSize{AdSize::Kind::AnchoredAdaptive, w, 90});
    const engine::UiRect strip = engine::RectTransform::ScreenRectOf(banner->transform()->Find("Strip")->gameObject());
    // The layout is fitted whole, so the tighter side sets the scale. At 1920x1080 that is 1080 /
    // 1920 = 0.5625, which makes the strip about 152 pixels high, under the 162 that 15 percent
    // allows.
    const float fitted = std::min(w / 1080.0f, h / 1920.0f);
    EXPECT_NEAR(strip.height, 270.0f * fitted, 0.5f);
    EXPECT_NEAR(strip.y, 0.0f, 0.5f);
    EXPECT_LT(strip.height, 0.15f * h);
    // Removed at once, so that no strip from the previous size is left when the next one is built.
    engine::DestroyImmediate(banner);
  }
}

// An ad's life follows the network's settings as they are now: new settings after the
// load shorten (or lift) it from then on.
TEST_F(SimulatedNetworkTest, AnAdExpiresByTheSettingsInForce) {
  AdNetworkSettings settings;
  settings.defaults.latency = 0;
  AdNetwork::Get().SetSettings(settings);
  std::shared_ptr<InterstitialAd> ad;
  InterstitialAd::Load("a", {}, [&](auto loaded, auto) { ad = loaded; });
  Step(2);
  ASSERT_TRUE(ad);
  // Makes the ad about two seconds old, clearly past the one second limit set later.
  RunSeconds(2);
  EXPECT_TRUE(ad->CanShowAd()) << "no expiry set";
  settings.defaults.expireSeconds = 1;
  // There is no step between the new settings and the question, so the ad's age must be compared
  // with the limit at the time of the call.
  AdNetwork::Get().SetSettings(settings);
  EXPECT_FALSE(ad->CanShowAd()) << "older than the new limit";
  // Zero means no limit. The same ad has to become showable again, so an expired ad must not be
  // marked as dead for good.
  settings.defaults.expireSeconds = 0;
  AdNetwork::Get().SetSettings(settings);
  EXPECT_TRUE(ad->CanShowAd()) << "the limit lifted again";
}
}  // namespace
