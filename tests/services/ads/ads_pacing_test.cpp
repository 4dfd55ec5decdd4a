// Interval rules on the real-time clock, the level gate, the loading overlay before a
// full-screen ad, the loading-time app-open wait and the collapsible-banner rule.
#include "platform/engine/prefs.h"
#include "tests/services/ads/ads_test_support.h"

namespace ads_test {
namespace {

using A = SupportedAdvertisers;

class PacingTest : public AdsTest {};

// A request at `at`: did the ad show, or did the callback run at once?
struct Outcome { bool shown; bool closedAtOnce; };

// Compares the show count before and after, so earlier shows don't matter. The callback counts as
// closedAtOnce only if it ran inside the ShowInterstitial call; a refused request runs it there so
// the game can go on, while an accepted one leaves it for later.
Outcome RequestInterstitial(Advertisements* ads, TestAds* admob) {
  int before = admob->interShows;
  bool closed = false;
  ads->ShowInterstitial("test", std::function<void()>([&closed] { closed = true; }));
  return {admob->interShows > before, closed};
}

// With a from-start interval of 5 s, a request at 4 s is refused and one at 6 s is shown. Each
// time gets a new start, since the interval counts from there.
TEST_F(PacingTest, FirstInterstitialWaitsForTheFromStartInterval) {
  struct Case { double now; bool shown; };
  for (auto c : {Case{4, false}, Case{6, true}}) {
    SCOPED_TRACE(c.now);
    Restart();
    auto* ads = Init(SettingsJson({{A::Admob}}));  // every interval 5
    Adapter(A::Admob)->interReady = true;
    RunUntil(c.now);
    auto o = RequestInterstitial(ads, Adapter(A::Admob));
    EXPECT_EQ(o.shown, c.shown);
    EXPECT_EQ(o.closedAtOnce, !c.shown);
  }
}

// The request at 120 comes 20 s after the show at 100 and is refused. It doesn't restart the wait:
// 130 is accepted because 30 s have passed since 100. An interval that has just been reached is
// enough.
TEST_F(PacingTest, IntervalBetweenInterstitialsCountsFromTheLastAccepted) {
  auto* ads = Init(SettingsJson({{A::Admob}}, {{"IntervalBetweenInterstitial", 30}}));
  auto* admob = Adapter(A::Admob);
  admob->interReady = true;
  struct Step { double now; bool shown; };
  for (auto s : {Step{100, true}, Step{120, false}, Step{130, true}}) {
    SCOPED_TRACE(s.now);
    RunUntil(s.now);
    EXPECT_EQ(RequestInterstitial(ads, admob).shown, s.shown);
  }
  EXPECT_FLOAT_EQ(ads->interstitial.timeShow, 130);
}

// The rewarded show at 200 blocks interstitials for 40 s: 239 is still refused, and 240 is the
// first second allowed.
TEST_F(PacingTest, RewardedVideoBlocksInterstitials) {
  auto* ads = Init(SettingsJson({{A::Admob}}, {{"IntervalBetweenInterstitialRewarded", 40}}));
  auto* admob = Adapter(A::Admob);
  admob->interReady = admob->rewardReady = true;
  RunUntil(200);
  ads->ShowRewardedVideo("shop", std::function<void(bool)>([](bool) {}));
  ASSERT_EQ(admob->rewardShows, 1);
  RunUntil(239);
  EXPECT_FALSE(RequestInterstitial(ads, admob).shown);
  RunUntil(240);
  EXPECT_TRUE(RequestInterstitial(ads, admob).shown);
}

// The level provider gives a zero-based index while the remote value is a level number. With a
// gate of 3, indexes 0 and 1 are levels 1 and 2 and are refused; index 2 is level 3 and passes.
TEST_F(PacingTest, LevelStartShowInterGatesThePlainRequest) {
  custom["level_start_show_inter"] = 3;
  auto* ads = Init(SettingsJson({{A::Admob}}));
  auto* admob = Adapter(A::Admob);
  admob->interReady = true;
  // Past the 5 s from-start interval, so only the level gate can refuse the requests below.
  RunUntil(10);
  for (int index : {0, 1}) {
    level = index;
    auto o = RequestInterstitial(ads, admob);
    EXPECT_FALSE(o.shown) << index;
    EXPECT_TRUE(o.closedAtOnce) << index;
  }
  level = 2;
  EXPECT_TRUE(RequestInterstitial(ads, admob).shown);
}

TEST_F(PacingTest, LoadingOverlayShowsForTheRemoteTimeBeforeTheAd) {
  // The remote store hands "time_show_loading_ads" = 500 over as 0.5 s.
  remote = AdsRemoteValues{};
  remote->EnableShowLoadingAds = true;
  remote->TimeShowLoadingAds = 0.5f;
  auto* ads = Init(SettingsJson({{A::Admob}}));
  auto* admob = Adapter(A::Admob);
  admob->interReady = true;
  std::vector<SupportedAdTypes> shown;
  ads->OnAdShow.Add([&](SupportedAdTypes t) { shown.push_back(t); });
  RunUntil(10);
  // An accepted request first shows the overlay; the network is asked to show only after the 0.5 s
  // have run. At 10.4 there is no show yet, and at 10.5 there is one.
  RequestInterstitial(ads, admob);
  ASSERT_EQ(overlay.size(), 1u);
  EXPECT_TRUE(overlay[0].show);
  RunUntil(10.4);
  EXPECT_EQ(admob->interShows, 0);
  RunUntil(10.5);
  ASSERT_EQ(admob->interShows, 1);
  EXPECT_DOUBLE_EQ(admob->interShowTimes[0], 10.5);
  EXPECT_EQ(shown, std::vector<SupportedAdTypes>{SupportedAdTypes::Interstitial});
  EXPECT_TRUE(ads->hideBanners);
  // Stands for the network's report that the ad is on screen, which is what takes the overlay
  // down.
  ads->HandleInterstitialShowEvent(A::Admob);
  ASSERT_EQ(overlay.size(), 2u);
  EXPECT_FALSE(overlay[1].show);
}

// A remote 0 counts as not set, so the asset's 30 stays; a nonzero remote value replaces the
// asset's, here 12 in place of 5.
TEST_F(PacingTest, RemoteZeroNeverOverridesTheAsset) {
  remote = AdsRemoteValues{};
  remote->IntervalBetweenInterstitial = 0;
  remote->IntervalInterstitialFromStart = 12;
  auto* ads = Init(SettingsJson({{A::Admob}}, {{"IntervalBetweenInterstitial", 30}}));
  EXPECT_FLOAT_EQ(ads->intervalBetweenInterstitial, 30);
  EXPECT_FLOAT_EQ(ads->intervalInterstitialFromStart, 12);
}

// The loading screen waits until IsShowAppOpenWhenLoadingDone is true. The first open is released
// without a show even though an ad is ready. Later opens wait up to 0.5 s: with no ad they are
// released without one, and an ad ready at 0.3 s is shown.
TEST_F(PacingTest, LoadingTimeAppOpen) {
  struct Case {
    const char* name;
    bool secondSession;
    double readyAt;  // < 0: never ready
    int shows;
    double doneBy;
  };
  const Case cases[] = {
      {"first open skips", false, 0, 0, 0.2},
      {"times out", true, -1, 0, 0.7},
      {"shown when ready", true, 0.3, 1, 0.5},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    // A session stored before Init makes this run a later open; without the key it is the first
    // one.
    if (c.secondSession) engine::PlayerPrefs::SetInt("KXMobileAds_Session", 0);
    auto* ads = Init(SettingsJson({{A::Admob}}, {{"enableShowAppOpenAtLoading", true},
                                                 {"enableShowAppOpenFirstOpen", false},
                                                 {"timeWaitShowAppOpen", 0.5}}));
    auto* admob = Adapter(A::Admob);
    EXPECT_FALSE(ads->IsShowAppOpenWhenLoadingDone());
    if (c.readyAt == 0) admob->appOpenReady = true;
    if (c.readyAt > 0) {
      RunUntil(c.readyAt);
      EXPECT_FALSE(ads->IsShowAppOpenWhenLoadingDone());
      admob->appOpenReady = true;
    }
    RunUntil(c.doneBy);
    EXPECT_TRUE(ads->IsShowAppOpenWhenLoadingDone());
    EXPECT_EQ(admob->appOpenShows, c.shows);
    if (c.shows) {
      EXPECT_EQ(ads->appOpen.positionShow, "loading");
    }
  }
}

// SettingsJson leaves enableShowAppOpenAtLoading out, so the wait is over before any frame has
// run.
TEST_F(PacingTest, LoadingTimeAppOpenDisabledReleasesAtOnce) {
  auto* ads = Init(SettingsJson({{A::Admob}}));
  EXPECT_TRUE(ads->IsShowAppOpenWhenLoadingDone());
}

// The level must have reached the start and fall on the interval: from 10 in steps of 5, levels
// 10, 15 and 20 match, 12 lies between two steps and 5 comes too early. The sign of the interval
// is ignored, and an interval of 0 matches nothing.
TEST(CollapsibleBanner, LevelNumberRule) {
  struct Case { int level, interval, start; bool collapsible; };
  const Case cases[] = {
      {10, 5, 10, true}, {15, 5, 10, true}, {20, 5, 10, true}, {5, 5, 10, false}, {12, 5, 10, false},
      {15, -5, 10, true}, {10, 0, 0, false}, {3, 1, 0, true},
  };
  for (auto& c : cases)
    EXPECT_EQ(Advertisements::IsCollapsibleBannerLevel(c.level, c.interval, c.start), c.collapsible)
        << c.level << " " << c.interval << " " << c.start;
}

TEST_F(PacingTest, CollapsibleBannerUsesTheShownLevelNumber) {
  custom["intervel_collapsible_banner"] = 5;
  custom["level_start_collapsible_banner"] = 10;
  auto* ads = Init(SettingsJson({{A::Admob}}));
  level = 9;  // shown as level 10
  EXPECT_TRUE(ads->IsCollapsibleBannerNow());
  level = 10;
  EXPECT_FALSE(ads->IsCollapsibleBannerNow());
}

// Needs no Init: the rule is static and reads the session number and the remote key through the
// host links at each call. The configured session itself is allowed.
TEST_F(PacingTest, AppOpenLoadsFromTheConfiguredSession) {
  custom["session_show_appopen"] = 3;
  for (auto [start, allowed] : {std::pair{1, false}, {2, false}, {3, true}, {4, true}}) {
    session = start;
    EXPECT_EQ(Advertisements::IsAppOpenSessionAllowed(), allowed) << start;
  }
}

}  // namespace
}  // namespace ads_test
