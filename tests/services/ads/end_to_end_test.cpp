// The whole ad path on the engine loop with the shipped settings: the service start-up,
// the ad manager's initialisation when the remote values arrive, an interstitial loaded
// from the simulated network, its test-ad screen closed by a tap through the UI event
// system, and what follows the close, in order.
#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/gui/event_system.h"
#include "platform/gui/rect_transform.h"
#include "platform/input/input.h"
#include "platform/sdk/ads/ad_network.h"
#include "services/ads/ads_host.h"
#include "services/ads/advertisements.h"
#include "services/bootstrap/kx_mod.h"
#include "services/remote_config/kx_remote_config.h"
#include "tests/support/engine_fixture.h"

namespace {

class AdsEndToEndTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    AdsHost::SetCurrentLevelProvider([] { return 4; });  // past "level_start_show_inter"
  }
  void TearDown() override {
    EngineTest::TearDown();
    AdsHost::SetCurrentLevelProvider(nullptr);
  }
  static bool BannerOnScreen() {
    auto* strip = engine::GameObject::Find("TestBanner");
    return strip != nullptr;  // Find sees active objects only
  }
};

TEST_F(AdsEndToEndTest, InterstitialFromStartUpToTheBannerReturn) {
  auto network = sdk::ads::AdNetworkSettings{};
  network.defaults.latency = 0.5;
  sdk::ads::AdNetwork::Get().SetSettings(network);

  // Start-up as the main controller does it: the ad manager starts when remote values arrive.
  KXMOD* mod = KXMOD::Instance();
  mod->Initialize();
  mod->OnRemoteFetchDoneEvent.Add([] { Advertisements::Instance()->Initialize(KXMOD::RemoteConfig()->EnableUMP); });
  RunSeconds(2);
  auto* ads = Advertisements::Existing();
  ASSERT_NE(ads, nullptr);
  ASSERT_FALSE(ads->GetAllAdvertisers().empty());

  ads->ShowBanner(BannerPosition::BOTTOM, BannerType::Adaptive);
  RunSeconds(2);
  EXPECT_TRUE(ads->IsBannerOnScreen());
  EXPECT_TRUE(BannerOnScreen());

  std::vector<std::string> order;
  ads->OnInterstitialShow.Add([&order](std::string network, std::string position) {
    order.push_back("shown " + network + " " + position);
  });
  ads->OnInterstitialClosed.Add([&order](std::string network) { order.push_back("closed event " + network); });
  ads->OnAdHide.Add([&order](SupportedAdTypes t) { order.push_back("ad hide " + ToString(t)); });
  ads->OnPaid.Add([&order](std::string, std::string format, AdPaidData) { order.push_back("paid " + format); });

  RunSeconds(35);  // past the shipped interval from start
  ASSERT_TRUE(ads->IsInterstitialAvailable());
  ads->ShowInterstitial("level_end", std::function<void()>([&order] { order.push_back("caller"); }));
  RunSeconds(1);  // the loading overlay's wait, then the ad
  auto* close = engine::GameObject::Find("TestAdScreen/Panel/CloseButton");
  ASSERT_NE(close, nullptr) << "the test-ad screen is up";
  EXPECT_FALSE(BannerOnScreen()) << "the banner steps aside for the full-screen ad";
  // Paid values are reported at once; the opened notification follows on the next frame.
  EXPECT_EQ(order, (std::vector<std::string>{"paid Interstitial", "shown Admob level_end"}));

  // A tap on the close button, through the UI event system.
  (void)engine::EventSystem::current.operator->();
  glm::vec2 point = engine::RectTransform::ScreenRectOf(close).center();
  engine::InputInjector::TouchDown(point);
  Step();
  engine::InputInjector::TouchUp(point);
  Step();
  EXPECT_EQ(engine::GameObject::Find("TestAdScreen"), nullptr);
  for (int frame = 0; frame < 64 && !BannerOnScreen(); ++frame) Step();
  if (BannerOnScreen()) order.push_back("banner back");

  EXPECT_EQ(order, (std::vector<std::string>{"paid Interstitial", "shown Admob level_end", "caller",
                                             "closed event Admob", "ad hide Interstitial", "banner back"}));
  EXPECT_EQ(sdk::ads::AdNetwork::Get().RequestsOf(sdk::ads::AdFormat::Interstitial).size(), 2u)
      << "the next interstitial loads on close";
}

}  // namespace
