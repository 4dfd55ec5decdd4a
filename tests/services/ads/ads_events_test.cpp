// Ad events in their order, the banner return after full-screen ads and the revenue
// forwarding to attribution.
#include "tests/services/ads/ads_test_support.h"

namespace ads_test {
namespace {

using A = SupportedAdvertisers;

// These tests play the network's part: they call the manager's Handle methods by hand and watch
// which events and banner calls follow.
class EventsTest : public AdsTest {};

TEST_F(EventsTest, ClosedInterstitialRaisesClosedThenHideAndTheBannerReturns) {
  auto* ads = Init(SettingsJson({{A::Admob}}));
  auto* admob = Adapter(A::Admob);
  admob->interReady = true;
  ads->ShowBanner(BannerPosition::BOTTOM, BannerType::Adaptive);
  ASSERT_TRUE(ads->IsBannerOnScreen());
  std::vector<std::string> seen;
  ads->OnInterstitialShow.Add([&](std::string n, std::string p) { seen.push_back("show " + n + " " + p); });
  ads->OnInterstitialClosed.Add([&](std::string n) { seen.push_back("closed " + n); });
  ads->OnAdHide.Add([&](SupportedAdTypes t) { seen.push_back("hide " + ToString(t)); });
  RunUntil(10);
  bool closed = false;
  ads->ShowInterstitial("level_end", std::function<void()>([&] { closed = true; }));
  ASSERT_EQ(admob->interShows, 1);
  // The banner goes as soon as the request is accepted, before the show event below has been
  // reported.
  EXPECT_TRUE(ads->hideBanners);
  EXPECT_FALSE(ads->IsBannerOnScreen());
  ads->HandleInterstitialShowEvent(A::Admob);
  RunUntil(20);
  // The held close callback and the closed event are two separate signals here, and the test gives
  // both in turn.
  admob->heldClosed();
  ads->HandleInterstitialClosedEvent(A::Admob);
  EXPECT_TRUE(closed);
  EXPECT_EQ(seen, (std::vector<std::string>{"show Admob level_end", "closed Admob", "hide Interstitial"}));
  ASSERT_EQ(admob->bannerShowTimes.size(), 1u);
  // The ad closes at 20 and the banner is due half a second later. 20.46875 is 1/32 s short of
  // 20.5, so the pair of checks pins the return to that moment. The first recorded show is the one
  // made before the interstitial.
  RunUntil(20.46875);
  EXPECT_EQ(admob->bannerShowTimes.size(), 1u);
  RunUntil(20.5);
  ASSERT_EQ(admob->bannerShowTimes.size(), 2u);
  EXPECT_DOUBLE_EQ(admob->bannerShowTimes[1], 20.5);
  EXPECT_TRUE(log->Has("Delay Show Banner True"));
}

TEST_F(EventsTest, ShowFailureRaisesHideWithoutClosedAndReturnsTheBanner) {
  auto* ads = Init(SettingsJson({{A::Admob}}));
  auto* admob = Adapter(A::Admob);
  ads->ShowBanner(BannerPosition::BOTTOM, BannerType::Adaptive);
  int closedEvents = 0;
  std::vector<SupportedAdTypes> hidden;
  ads->OnInterstitialClosed.Add([&](std::string) { ++closedEvents; });
  ads->OnAdHide.Add([&](SupportedAdTypes t) { hidden.push_back(t); });
  // The failure is reported without any closed event, and the hide event must still be raised,
  // since listeners that wait for the ad to go away would otherwise hear nothing.
  ads->HandleInterstitialShowFailedEvent(A::Admob);
  EXPECT_EQ(closedEvents, 0);
  EXPECT_EQ(hidden, std::vector<SupportedAdTypes>{SupportedAdTypes::Interstitial});
  ASSERT_FALSE(overlay.empty());
  // The latest overlay call has to be a hide, so a failed show does not leave the overlay up.
  EXPECT_FALSE(overlay.back().show);
  RunSeconds(0.5);
  // Two shows are the first banner and its return after the half-second delay, the same delay as
  // after a normal close.
  EXPECT_EQ(admob->bannerShowTimes.size(), 2u);
}

TEST_F(EventsTest, NativeAdOnScreenKeepsTheBannerAway) {
  auto* ads = Init(SettingsJson({{A::Admob}}));
  ads->ShowBanner(BannerPosition::BOTTOM, BannerType::Adaptive);
  ads->HandleNativeAdShowEvent(A::Admob);
  ads->HandleRewardedClosedEvent(A::Admob);
  // One second is twice the delay after which a banner returns, so a count still at 1 means the
  // return was held back and not just late.
  RunSeconds(1);
  EXPECT_EQ(Adapter(A::Admob)->bannerShowTimes.size(), 1u);
}

TEST_F(EventsTest, PaidEventReachesAttributionWithOrWithoutSubscribers) {
  auto* ads = Init(SettingsJson({{A::Admob}}));
  AdPaidData paid;
  paid.MicroValue = paid.DefaultValue = 750;
  // The division is done in float and then widened: 750 micros give a value close to 0.00075 but
  // not the double of that name. The check below therefore compares with paid.Value and not with a
  // literal.
  paid.Value = static_cast<double>(750.0f / 1000000.0f);
  paid.CurrencyCode = "USD";
  paid.AdUnit = "unit";
  ads->HandlePaidEvent(A::Admob, SupportedAdTypes::Interstitial, paid);
  // Nobody has subscribed to OnPaid yet, so this record can only come from the direct forwarding
  // to attribution.
  ASSERT_EQ(revenue.size(), 1u);
  EXPECT_EQ(revenue[0].network, "Admob");
  EXPECT_EQ(revenue[0].adType, "Interstitial");
  EXPECT_DOUBLE_EQ(revenue[0].data.Value, paid.Value);
  EXPECT_EQ(revenue[0].data.CurrencyCode, "USD");

  std::vector<std::string> order;
  ads->OnPaid.Add([&](std::string n, std::string t, AdPaidData) { order.push_back(n + " " + t); });
  ads->HandlePaidEvent(A::Admob, SupportedAdTypes::Banner, paid);
  EXPECT_EQ(order, std::vector<std::string>{"Admob Banner"});
  // With a subscriber present the forwarding goes on as before, adding one record for the second
  // payment and not replacing the event.
  EXPECT_EQ(revenue.size(), 2u);
}

TEST_F(EventsTest, ShowEventsCarryThePlacementOfTheLastAcceptedRequest) {
  auto* ads = Init(SettingsJson({{A::Admob}}));
  Adapter(A::Admob)->rewardReady = true;
  std::vector<std::string> seen;
  ads->OnRewardedShow.Add([&](std::string, std::string p) { seen.push_back("show " + p); });
  ads->OnUserEarnRewarded.Add([&](std::string, std::string p) { seen.push_back("earn " + p); });
  ads->ShowRewardedVideo("first", std::function<void(bool)>([](bool) {}));
  // The reward ad is still marked ready, so this request is accepted too and its placement
  // replaces "first". The single show and earn that follow both report "second".
  ads->ShowRewardedVideo("second", std::function<void(bool)>([](bool) {}));
  ads->HandleRewardedShowEvent(A::Admob);
  ads->HandleUserEarnRewardedEvent(A::Admob);
  EXPECT_EQ(seen, (std::vector<std::string>{"show second", "earn second"}));
}

}  // namespace
}  // namespace ads_test
