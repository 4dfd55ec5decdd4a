// What the adapter's requests carry (consent, families, collapsible banners), app-open
// expiry and the session gate, the banner's show/hide rules and the paid records.
#include <gtest/gtest.h>

#include <regex>

#include "platform/engine/prefs.h"
#include "platform/sdk/ads/ad_network.h"
#include "platform/sdk/ads/banner_view.h"
#include "services/ads/ads_host.h"
#include "tests/services/ads/adnet_fixture.h"

namespace adnet_test {
namespace {

using namespace std::chrono_literals;

// Gives the plain tests a suite name of their own; the parameterised suites below derive from
// AdnetTest separately.
class RequestsTest : public AdnetTest {};

// Stored values go in, expected extras come out. In the cases below 1 is accept and 2 is deny.
struct ConsentCase {
  int storedUserConsent;  // 0: no key
  int storedCcpaConsent;
  std::string npa, rdp;
};
// ctest lists a case by what gtest prints of it: readable text, not the bytes.
void PrintTo(const ConsentCase& c, std::ostream* os) {
  *os << "stored " << c.storedUserConsent << "/" << c.storedCcpaConsent;
}

class ConsentExtrasTest : public AdnetTest, public testing::WithParamInterface<ConsentCase> {};

// The preferences are written before Init because the first loads follow it without further
// prompting. Interstitial and rewarded requests must agree; app-open requests are checked for
// having no extras.
TEST_P(ConsentExtrasTest, RequestsCarryTheStoredConsent) {
  // Zero skips the write, so the unset case tests a missing key and not a stored 0.
  if (GetParam().storedUserConsent) engine::PlayerPrefs::SetInt("UserConsent", GetParam().storedUserConsent);
  if (GetParam().storedCcpaConsent) engine::PlayerPrefs::SetInt("CcpaConsent", GetParam().storedCcpaConsent);
  Init(AdmobSettings({"it-a"}, {"rw-a"}, {"ao-a"}), Scripted(true));
  RunSeconds(1);
  for (auto format : {AdFormat::Interstitial, AdFormat::Rewarded}) {
    auto requests = Network().RequestsOf(format);
    ASSERT_EQ(requests.size(), 1u);
    auto& extras = requests[0].request.Extras;
    EXPECT_EQ(extras.at("npa"), GetParam().npa);
    EXPECT_EQ(extras.at("rdp"), GetParam().rdp);
    EXPECT_EQ(extras.at("is_designed_for_families"), "false");
  }
  auto appOpen = Network().RequestsOf(AdFormat::AppOpen);
  ASSERT_EQ(appOpen.size(), 1u);
  EXPECT_TRUE(appOpen[0].request.Extras.empty()) << "app-open requests carry no extras";
}

// Only a stored 2 turns a flag on, and each key drives its own flag: 2/0 gives npa 1 and rdp 0,
// while 0/2 gives npa 0 and rdp 1.
INSTANTIATE_TEST_SUITE_P(Consent, ConsentExtrasTest,
                         testing::Values(ConsentCase{0, 0, "0", "0"},   // Unset
                                         ConsentCase{1, 1, "0", "0"},   // Accept
                                         ConsentCase{2, 0, "1", "0"},   // Deny
                                         ConsentCase{0, 2, "0", "1"}));

// One interstitial is requested before the change and one after it. The second load is asked for
// by hand, since the first ad has filled and nothing else would send a request.
TEST_F(RequestsTest, ConsentChangedLaterReachesNewRequestsOnly) {
  auto* ads = Init(AdmobSettings({"it-a"}, {}, {}), Scripted(true));
  RunSeconds(1);
  ads->SetUserConsent(false);
  EXPECT_EQ(ads->GetUserConsent(), UserConsent::Deny);
  Admob()->LoadInterstitial();
  RunSeconds(1);
  auto requests = Network().RequestsOf(AdFormat::Interstitial);
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].request.Extras.at("npa"), "0");
  EXPECT_EQ(requests[1].request.Extras.at("npa"), "1");
  EXPECT_TRUE(log->Has("Admob Update consent to Deny and CCPA Unset"));
}

// One setting has to reach two places: the global request configuration and the extras of the
// single request.
TEST_F(RequestsTest, ChildDirectedSettingsReachTheRequestConfiguration) {
  Init(AdmobSettings({"it-a"}, {}, {}, json::object(), true, /*directedForChildren=*/true), Scripted(true));
  RunSeconds(1);
  auto config = sdk::ads::MobileAds::GetRequestConfiguration();
  EXPECT_EQ(config.MaxAdContentRating, sdk::ads::MaxAdContentRating::G);
  EXPECT_EQ(config.TagForChildDirectedTreatment, sdk::ads::TagForChildDirectedTreatment::True);
  EXPECT_EQ(config.TagForUnderAgeOfConsent, sdk::ads::TagForUnderAgeOfConsent::True);
  EXPECT_EQ(Network().RequestsOf(AdFormat::Interstitial).at(0).request.Extras.at("is_designed_for_families"), "true");
}

struct CollapsibleCase {
  // levelIndex counts from zero, while levelStart and interval speak of levels counted from one.
  int interval, levelStart, levelIndex;
  bool collapsible;
};
// Has to stay in the namespace of CollapsibleCase, or gtest does not find it and prints bytes.
void PrintTo(const CollapsibleCase& c, std::ostream* os) {
  *os << "interval " << c.interval << " from " << c.levelStart << " at " << c.levelIndex;
}

class CollapsibleBannerTest : public AdnetTest, public testing::WithParamInterface<CollapsibleCase> {};

// Shows a banner twice with a forced reload between, so that there are two requests to compare:
// the level rule must hold for both, and their identifiers must differ.
TEST_P(CollapsibleBannerTest, BannerRequestsAreCollapsibleByTheLevelRule) {
  custom["intervel_collapsible_banner"] = GetParam().interval;
  custom["level_start_collapsible_banner"] = GetParam().levelStart;
  int levelIndex = GetParam().levelIndex;
  // The index is captured by value because the provider is kept by AdsHost beyond this statement.
  AdsHost::SetCurrentLevelProvider([levelIndex] { return levelIndex; });
  auto* ads = Init(AdmobSettings({}, {}, {}), Scripted(true));
  RunSeconds(0.5);
  ads->ShowBanner(BannerPosition::BOTTOM, BannerType::Adaptive);
  RunSeconds(1);
  // Without this the second show would bring back the loaded banner and send no request.
  ads->ForceReloadBanner();
  ads->ShowBanner(BannerPosition::BOTTOM, BannerType::Adaptive);
  RunSeconds(1);
  // The provider is static, so it is cleared before the first ASSERT, which could leave the test
  // early and pass it on to the next one.
  AdsHost::SetCurrentLevelProvider(nullptr);
  auto requests = Network().RequestsOf(AdFormat::Banner);
  ASSERT_EQ(requests.size(), 2u);
  // Checks the 8-4-4-4-12 grouping in lower-case hexadecimal, not the version digits.
  std::regex guid("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
  for (auto& r : requests) {
    EXPECT_EQ(r.request.Extras.count("collapsible"), GetParam().collapsible ? 1u : 0u);
    if (!GetParam().collapsible) continue;
    EXPECT_EQ(r.request.Extras.at("collapsible"), "bottom");
    EXPECT_TRUE(std::regex_match(r.request.Extras.at("collapsible_request_id"), guid));
  }
  if (GetParam().collapsible) {
    EXPECT_NE(requests[0].request.Extras.at("collapsible_request_id"),
              requests[1].request.Extras.at("collapsible_request_id"))
        << "each collapsible request gets a fresh identifier";
    // The manager's field holds the identifier of the latest request, not of the first.
    EXPECT_EQ(ads->UUID, requests[1].request.Extras.at("collapsible_request_id"));
  }
}

// Index 9 is level 10, which has reached the start and divides by 5. Index 4 is level 5: it
// divides by 5 but lies below 10. Index 11 is level 12, remainder 2. Interval 0 means never
// collapsible, even with the start at 0.
INSTANTIATE_TEST_SUITE_P(Levels, CollapsibleBannerTest,
                         testing::Values(CollapsibleCase{5, 10, 9, true},     // level 10
                                         CollapsibleCase{5, 10, 4, false},    // level 5: before the start
                                         CollapsibleCase{5, 10, 11, false},   // level 12: not a multiple
                                         CollapsibleCase{0, 0, 0, false}));   // no interval

// The ad loads at about 10:00 on the test's own clock. At 13:59 it is still available, and at
// 14:00 sharp it is not, so the limit itself already counts as expired.
TEST_F(RequestsTest, AppOpenExpiresFourHoursAfterLoading) {
  clock = std::chrono::system_clock::time_point{} + 10h;  // 10:00
  Init(AdmobSettings({}, {}, {"ao-a"}), Scripted(true));
  RunSeconds(1);
  auto* admob = Admob();
  ASSERT_TRUE(admob->IsAppOpenAvailable());
  clock += 3h + 59min;
  EXPECT_TRUE(admob->IsAppOpenAvailable());
  clock += 1min;  // 14:00
  EXPECT_FALSE(admob->IsAppOpenAvailable());
}

// Session 2 is below the configured 3, so no request may go out at all; merely hiding a loaded ad
// would not pass.
TEST_F(RequestsTest, AppOpenLoadsOnlyFromTheConfiguredSession) {
  custom["session_show_appopen"] = 3;
  session = 2;
  Init(AdmobSettings({}, {}, {"ao-a"}), Scripted(true));
  RunSeconds(2);
  EXPECT_TRUE(Network().RequestsOf(AdFormat::AppOpen).empty());
  EXPECT_FALSE(Admob()->IsAppOpenAvailable());
}

// Walks one adapter through the banner's states: hidden while loading, loaded, hidden after
// loading, moved. The number of requests tells a reused view from a new one.
TEST_F(RequestsTest, HidingALoadingBannerFailsTheDisplayAndTheNextShowMakesANewView) {
  Init(AdmobSettings({}, {}, {}), Scripted(true, /*latency=*/1.0));
  RunSeconds(0.5);
  auto* admob = Admob();
  std::vector<bool> results;
  auto record = [&results](bool ok, BannerPosition, BannerType) { results.push_back(ok); };
  admob->ShowBanner(BannerPosition::BOTTOM, BannerType::Adaptive, record);
  // One frame is enough for the view to exist but far too short for the one-second load, so the
  // hide below lands in the middle of it.
  Step();
  ASSERT_NE(admob->banner, nullptr);
  auto firstView = admob->banner;
  admob->HideBanner();
  EXPECT_EQ(results, std::vector<bool>{false});
  EXPECT_EQ(admob->banner, nullptr);
  EXPECT_TRUE(admob->forceReload);
  // Outlasts the load of the dropped view; a late answer from it would add a second result.
  RunSeconds(2);
  EXPECT_EQ(results.size(), 1u) << "the dropped view's load answers nobody";

  // Hiding during the load has set forceReload and cleared the view, so this show starts over with
  // its own request.
  admob->ShowBanner(BannerPosition::BOTTOM, BannerType::Adaptive, record);
  ASSERT_NE(admob->banner, nullptr);
  EXPECT_NE(admob->banner, firstView);
  RunSeconds(2);
  EXPECT_EQ(results, (std::vector<bool>{false, true}));
  EXPECT_EQ(Network().RequestsOf(AdFormat::Banner).size(), 2u);

  // A loaded banner is hidden and shown again without a new request.
  admob->HideBanner();
  EXPECT_FALSE(admob->banner->IsVisible());
  admob->ShowBanner(BannerPosition::BOTTOM, BannerType::Adaptive, record);
  EXPECT_TRUE(admob->banner->IsVisible());
  // The show of a loaded banner reports success at once, with no frame in between.
  EXPECT_EQ(results, (std::vector<bool>{false, true, true}));
  EXPECT_EQ(Network().RequestsOf(AdFormat::Banner).size(), 2u);
  // Another position needs another view.
  admob->ShowBanner(BannerPosition::TOP, BannerType::Adaptive, record);
  EXPECT_EQ(Network().RequestsOf(AdFormat::Banner).size(), 3u);
}

// The first unit fails and the second serves, which separates the unit that filled from the unit
// that gets recorded.
TEST_F(RequestsTest, PaidEventRecordsSinglePrecisionValueAndTheFirstUnit) {
  auto network = Scripted(true, 0, {{"it-a", {false}}});
  network.defaults.revenueMicros = 750;
  network.defaults.adSourceName = "Sim Source";
  // Units listed in the script have their own entries, so setting the defaults alone would leave
  // them unchanged. The comma joins both assignments into one loop body.
  for (auto& [id, u] : network.units) u.revenueMicros = 750, u.adSourceName = "Sim Source";
  auto* ads = Init(AdmobSettings({"it-a", "it-b"}, {}, {}), network);
  std::vector<AdPaidData> paid;
  ads->OnPaid.Add([&paid](std::string network, std::string format, AdPaidData d) {
    EXPECT_EQ(network, "Admob");
    EXPECT_EQ(format, "Interstitial");
    paid.push_back(d);
  });
  RunSeconds(2);
  ASSERT_EQ(UnitsRequested(AdFormat::Interstitial), (std::vector<std::string>{"it-a", "it-b"}));
  // The empty callback is spelled out with its type because a bare nullptr would fit both
  // overloads. The show must cope with having nobody to call.
  Admob()->ShowInterstitial(std::function<void()>());
  Step(2);
  ASSERT_EQ(paid.size(), 1u);
  // The division happens in float and is widened afterwards; 750 / 1000000 has no exact binary
  // form, so the result differs from the double 0.00075. The comparison is exact on purpose.
  EXPECT_EQ(paid[0].Value, static_cast<double>(750.0f / 1000000.0f));
  EXPECT_NE(paid[0].Value, 0.00075) << "the quotient is single precision";
  EXPECT_EQ(paid[0].MicroValue, 750);
  EXPECT_EQ(paid[0].DefaultValue, 750);
  EXPECT_EQ(paid[0].CurrencyCode, "USD");
  EXPECT_EQ(paid[0].Precision, "Precise");
  EXPECT_EQ(paid[0].Mediation, "Sim Source");
  EXPECT_EQ(paid[0].AdUnit, "it-a") << "the first configured unit, though B served";
  // The same record must also reach the host's revenue link, once.
  ASSERT_EQ(revenue.size(), 1u);
  EXPECT_EQ(revenue[0].data.Value, paid[0].Value);
  EXPECT_TRUE(log->Has("Interstitial received a paid event. (currency: USD, value: 750"));
}

// Pins the order when both land together: the closed event, then the caller's callback with true,
// then the reward event. The close must not cost the caller the reward.
TEST_F(RequestsTest, RewardAndCloseInOneFrameReachTheCallerCloseFirst) {
  auto network = Scripted(true);
  network.rewardSeconds = 1;
  network.autoCloseSeconds = 1;  // the reward and the close land on the same frame
  auto* ads = Init(AdmobSettings({}, {"rw-a"}, {}), network);
  std::vector<std::string> order;
  ads->OnRewardedClosed.Add([&order](std::string) { order.push_back("closed event"); });
  ads->OnUserEarnRewarded.Add([&order](std::string, std::string) { order.push_back("reward event"); });
  RunSeconds(1);
  ASSERT_TRUE(ads->IsRewardVideoAvailable());
  ads->ShowRewardedVideo("shop", std::function<void(bool)>([&order](bool ok) {
                           order.push_back(ok ? "caller rewarded" : "caller not rewarded");
                         }));
  RunSeconds(3);
  EXPECT_EQ(order, (std::vector<std::string>{"closed event", "caller rewarded", "reward event"}));
  // One request from the start and one after the close.
  EXPECT_EQ(Network().RequestsOf(AdFormat::Rewarded).size(), 2u) << "the next rewarded ad loads on close";
}

// The ad is closed after about one second of the five the reward needs. The callback gets neither
// true nor false, and ten more seconds rule out a late answer.
TEST_F(RequestsTest, RewardedClosedEarlyNeverCallsTheCaller) {
  auto network = Scripted(true);
  network.rewardSeconds = 5;
  auto* ads = Init(AdmobSettings({}, {"rw-a"}, {}), network);
  RunSeconds(1);
  int calls = 0;
  ads->ShowRewardedVideo("shop", std::function<void(bool)>([&calls](bool) { ++calls; }));
  RunSeconds(1);
  ASSERT_TRUE(CloseTestAd());
  RunSeconds(10);
  EXPECT_EQ(calls, 0);
}

// A failed show runs the caller's callback once and raises OnAdHide once, but not
// OnInterstitialClosed. Code that must go on after an ad cannot rely on the closed event alone.
TEST_F(RequestsTest, InterstitialThatFailsToShowStillReleasesTheCaller) {
  auto network = Scripted(true);
  network.defaults.showFails = true;
  auto* ads = Init(AdmobSettings({"it-a"}, {}, {}), network);
  int hidden = 0, closedEvents = 0, callbacks = 0;
  // The comparison adds 1 for an interstitial and 0 for other types, so hides of other formats are
  // not counted.
  ads->OnAdHide.Add([&hidden](SupportedAdTypes t) { hidden += t == SupportedAdTypes::Interstitial; });
  ads->OnInterstitialClosed.Add([&closedEvents](std::string) { ++closedEvents; });
  RunSeconds(1);
  ads->ShowInterstitial("menu", std::function<void()>([&callbacks] { ++callbacks; }));
  RunSeconds(2);
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(closedEvents, 0);
  EXPECT_EQ(hidden, 1);
  EXPECT_EQ(Network().RequestsOf(AdFormat::Interstitial).size(), 2u) << "a reload follows the failed show";
}

}  // namespace
}  // namespace adnet_test
