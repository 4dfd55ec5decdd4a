// The manager on the real service layer: remote values fetched by the remote store from
// its local document, the common layer's loading overlay.
#include <filesystem>
#include <fstream>

#include "platform/sdk/event_store/event_store.h"
#include "services/bootstrap/kx_mod.h"
#include "services/common/kx_common.h"
#include "services/remote_config/kx_remote_config.h"
#include "tests/services/ads/ads_test_support.h"
#include "tests/support/sqlite_rows.h"

namespace ads_test {
namespace {

using A = SupportedAdvertisers;

// Swaps the recording links of AdsTest for the real services, so the overlay, remote and custom
// members have no effect here. The level provider stays, so tests still set the level.
class ServicesTest : public AdsTest {
 protected:
  // The base SetUp installs its own links, so clearing them must come after it. It also points the
  // asset root at a temporary folder, which is why the service settings have to be copied there.
  void SetUp() override {
    AdsTest::SetUp();
    AdsHost::SetLinks({});  // the real overlay, store and attribution
    for (const char* name : {"ModSettingsData.json", "CommonSettingsData.json", "AdjustSettingsData.json"})
      std::filesystem::copy_file(std::filesystem::path(MB_SOURCE_DIR) / "assets" / name, assets.path() / name);
  }
  // Serves the remote document and runs the start-up until the fetch is handled.
  void StartServices(const json& document) {
    // The temporary stream closes at the end of this statement, so the document is complete on
    // disk before start-up fetches it. Tests call StartServices before Init because the ad manager
    // takes the remote values when it initialises.
    std::ofstream(dataDir.path() / "remote_config.json") << document.dump();
    KXMOD::Instance()->Initialize();
    Step(20);
    ASSERT_NE(KXMOD::RemoteConfig(), nullptr);
    ASSERT_TRUE(KXMOD::RemoteConfig()->IsFetchDone);
  }
};

// The document gives the time in milliseconds and the manager holds seconds: 500 becomes 0.5.
TEST_F(ServicesTest, RemoteLoadingTimeHoldsTheOverlayBeforeTheAd) {
  StartServices({{"time_show_loading_ads", 500}, {"enable_show_loading_ads", true}});
  auto* ads = Init(SettingsJson({{A::Admob}}));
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
  // One frame of 1/32 s before the overlay time ends, the last moment at which the ad must not
  // have been shown.
  RunUntil(10.5 - 1.0 / 32);
  EXPECT_EQ(admob->interShows, 0);
  RunUntil(10.5);
  EXPECT_EQ(admob->interShows, 1);
  // Asking the network to show doesn't close the overlay; the show event below does.
  EXPECT_TRUE(overlay->IsShowing());
  ads->HandleInterstitialShowEvent(A::Admob);
  EXPECT_FALSE(overlay->IsShowing());
}

TEST_F(ServicesTest, LevelGateAndOrderingComeFromTheStore) {
  // Here ads_order is a nested object, not a string holding JSON, and its mediation kind still
  // reaches the manager.
  StartServices({{"level_start_show_inter", 3}, {"ads_order", {{"interstitialMediation", 1}}}});
  auto* ads = Init(SettingsJson({{A::Admob}}));
  EXPECT_EQ(ads->interstitial.mediation, KXMobileAds::SupportedMediation::PercentMediation);
  auto* admob = Adapter(A::Admob);
  admob->interReady = true;
  RunUntil(10);
  // Indexes are zero-based: 1 is level 2, below the gate of 3, and 2 is level 3.
  level = 1;
  ads->ShowInterstitial("x", std::function<void()>([] {}));
  EXPECT_EQ(admob->interShows, 0);
  level = 2;
  ads->ShowInterstitial("x", std::function<void()>([] {}));
  EXPECT_EQ(admob->interShows, 1);
}

// With no handler on OnPaid, the revenue must still be recorded, so the check reads the event
// store's database and not a callback.
TEST_F(ServicesTest, PaidImpressionReachesAttributionWithoutSubscribers) {
  StartServices(json::object());
  auto* ads = Init(SettingsJson({{A::Admob}}));
  ASSERT_FALSE(ads->OnPaid.HasHandlers());
  AdPaidData paid;
  paid.DefaultValue = paid.MicroValue = 750;
  // 750 micros are 0.00075 units of currency. The division is done in float and then widened, so
  // the stored revenue is compared with a tolerance.
  paid.Value = static_cast<double>(750.0f / 1000000.0f);
  paid.CurrencyCode = "USD";
  paid.AdUnit = "test-admob-interstitial-a";
  paid.Mediation = "AdMob Network";
  ads->HandlePaidEvent(A::Admob, SupportedAdTypes::Interstitial, paid);
  auto rows = testing_support::QueryRows(sdk::EventStore::FilePath(),
                                         "SELECT source, currency, network, ad_unit, partner_params_json, revenue "
                                         "FROM attribution_ad_revenue");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0][0], "admob_sdk");
  EXPECT_EQ(rows[0][1], "USD");
  EXPECT_EQ(rows[0][2], "AdMob Network");
  EXPECT_EQ(rows[0][3], "test-admob-interstitial-a");
  EXPECT_EQ(rows[0][4], R"({"ad_format":"Interstitial"})");
  EXPECT_NEAR(std::stod(rows[0][5]), 0.00075, 1e-9);
}

}  // namespace
}  // namespace ads_test
