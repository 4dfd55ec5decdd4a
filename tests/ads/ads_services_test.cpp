// The manager on the real service layer: remote values fetched by the remote store from
// its local document, the common layer's loading overlay.
#include <filesystem>
#include <fstream>

#include "services/bootstrap/kx_mod.h"
#include "services/common/kx_common.h"
#include "services/remote_config/kx_remote_config.h"
#include "tests/ads/ads_test_support.h"

namespace ads_test {
namespace {

using A = SupportedAdvertisers;

// Runs the ad manager on the actual services instead of the links that the base fixture sets up.
class ServicesTest : public AdsTest {
 protected:
  void SetUp() override {
    AdsTest::SetUp();
    AdsHost::SetLinks({});  // the real overlay, store and attribution
    // The settings files must be in the test's asset folder before StartServices initializes the
    // services.
    for (const char* name : {"ModSettingsData.json", "CommonSettingsData.json"})
      std::filesystem::copy_file(std::filesystem::path(MB_SOURCE_DIR) / "assets" / name, assets.path() / name);
  }
  // Serves the remote document and runs the start-up until the fetch is handled.
  void StartServices(const json& document) {
    // The document is written before Initialize so that the fetch started there finds it.
    std::ofstream(dataDir.path() / "remote_config.json") << document.dump();
    KXMOD::Instance()->Initialize();
    Step(20);
    // A failed ASSERT here leaves only this helper; the calling test carries on.
    ASSERT_NE(KXMOD::RemoteConfig(), nullptr);
    ASSERT_TRUE(KXMOD::RemoteConfig()->IsFetchDone);
  }
};

TEST_F(ServicesTest, RemoteLoadingTimeHoldsTheOverlayBeforeTheAd) {
  StartServices({{"time_show_loading_ads", 500}, {"enable_show_loading_ads", true}});
  auto* ads = Init(SettingsJson({{A::Admob}}));
  // The remote value is in milliseconds and the manager's in seconds: 500 becomes 0.5.
  EXPECT_FLOAT_EQ(ads->timeLoadingShow, 0.5f);
  EXPECT_TRUE(ads->enableLoadingShow);
  auto* admob = Adapter(A::Admob);
  admob->interReady = true;
  level = 5;
  RunUntil(10);
  ads->ShowInterstitial("level_end", std::function<void()>([] {}));
  auto* overlay = KXCommon::UI()->PopupLoading.Get();
  ASSERT_NE(overlay, nullptr);
  EXPECT_TRUE(overlay->IsShowing());
  // The ad is requested at 10 s and held for 0.5 s, so it is due at 10.5. At 10.46875 it must not
  // have been shown yet.
  RunUntil(10.5 - 1.0 / 32);
  EXPECT_EQ(admob->interShows, 0);
  RunUntil(10.5);
  EXPECT_EQ(admob->interShows, 1);
  EXPECT_TRUE(overlay->IsShowing());
  // The overlay outlasts the call that shows the ad and closes only when the network's show event
  // arrives.
  ads->HandleInterstitialShowEvent(A::Admob);
  EXPECT_FALSE(overlay->IsShowing());
}

TEST_F(ServicesTest, LevelGateAndOrderingComeFromTheStore) {
  StartServices({{"level_start_show_inter", 3}, {"ads_order", {{"interstitialMediation", 1}}}});
  auto* ads = Init(SettingsJson({{A::Admob}}));
  EXPECT_EQ(ads->interstitialMediation, KXMobileAds::SupportedMediation::PercentMediation);
  auto* admob = Adapter(A::Admob);
  admob->interReady = true;
  RunUntil(10);
  level = 1;
  ads->ShowInterstitial("x", std::function<void()>([] {}));
  EXPECT_EQ(admob->interShows, 0);
  // The level counts from zero while the remote threshold counts from one: with 3 configured,
  // level 1 is held back and level 2 is the first to pass.
  level = 2;
  ads->ShowInterstitial("x", std::function<void()>([] {}));
  EXPECT_EQ(admob->interShows, 1);
}

}  // namespace
}  // namespace ads_test
