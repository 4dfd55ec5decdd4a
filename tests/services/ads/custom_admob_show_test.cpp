// What becomes of a full-screen ad around its show, through the manager, the working
// adapter and the simulated network: the application losing and regaining focus while
// the ad is up, and an ad that expired before anyone asked for it.
#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/sdk/ads/ad_network.h"
#include "tests/services/ads/adnet_fixture.h"

namespace adnet_test {
namespace {

struct FormatCase {
  const char* name;
  AdFormat format;
};
const FormatCase kFormats[] = {
    {"interstitial", AdFormat::Interstitial},
    {"rewarded", AdFormat::Rewarded},
    {"app open", AdFormat::AppOpen},
};

class AdShowTest : public AdnetTest {
 protected:
  static bool BannerOnScreen() { return engine::GameObject::Find("TestBanner") != nullptr; }
  static bool TestAdOnScreen() { return engine::GameObject::Find("TestAdScreen") != nullptr; }

  // Asks the manager for an ad of the format; the caller's answer is counted.
  void Show(Advertisements* ads, AdFormat format) {
    switch (format) {
      case AdFormat::Interstitial:
        ads->ShowInterstitial("test", std::function<void()>([this] { ++released; }));
        break;
      case AdFormat::Rewarded:
        ads->ShowRewardedVideo("test", std::function<void(bool)>([this](bool) { ++released; }));
        break;
      default:
        ads->ShowAppOpenAd("test");
        break;
    }
  }
  bool Ready(Advertisements* ads, AdFormat format) {
    switch (format) {
      case AdFormat::Interstitial: return ads->IsInterstitialAvailable();
      case AdFormat::Rewarded: return ads->IsRewardVideoAvailable();
      default: return ads->IsAppOpenAvailable();
    }
  }

  int released = 0;
};

TEST_F(AdShowTest, FocusLostAndRegainedWhileAnAdShowsReleasesTheCallerOnceAndTheBannerReturns) {
  for (const auto& c : kFormats) {
    SCOPED_TRACE(c.name);
    Restart();
    released = 0;
    // Retries already used up (none allowed): the focus pass is free to reload.
    auto* ads = Init(AdmobSettings({"it-a"}, {"rw-a"}, {"ao-a"}, {{"MaxRetryLoadAd", 0}}), Scripted(true, 0.1));
    RunSeconds(1);
    ads->ShowBanner(BannerPosition::BOTTOM, BannerType::Adaptive);
    RunSeconds(1);
    ASSERT_TRUE(BannerOnScreen());
    ASSERT_TRUE(Ready(ads, c.format));

    Show(ads, c.format);
    RunSeconds(0.5);
    ASSERT_TRUE(TestAdOnScreen());
    engine::Engine::Get().SendApplicationFocus(false);
    Step();
    engine::Engine::Get().SendApplicationFocus(true);
    Step();
    RunSeconds(4);  // past the rewarded countdown
    EXPECT_TRUE(TestAdOnScreen()) << "the ad on screen is not taken away";
    ASSERT_TRUE(CloseTestAd());
    RunSeconds(2);

    if (c.format != AdFormat::AppOpen) {
      EXPECT_EQ(released, 1) << "the caller goes on exactly once";
    }
    EXPECT_TRUE(BannerOnScreen()) << "the banner comes back";
    EXPECT_EQ(UnitsRequested(c.format).size(), 2u) << "the next ad loads after the close";
    EXPECT_TRUE(Ready(ads, c.format));
  }
}

TEST_F(AdShowTest, ExpiredAdIsDroppedAndANewOneLoads) {
  for (const auto& c : kFormats) {
    SCOPED_TRACE(c.name);
    Restart();
    released = 0;
    auto network = Scripted(true, 0.1);
    network.defaults.expireSeconds = 5;
    auto* ads = Init(AdmobSettings({"it-a"}, {"rw-a"}, {"ao-a"}), network);
    RunSeconds(1);
    ASSERT_TRUE(Ready(ads, c.format));
    ASSERT_EQ(UnitsRequested(c.format).size(), 1u);

    RunSeconds(5);  // the first ad has expired, a fresh one has come in
    EXPECT_EQ(UnitsRequested(c.format).size(), 2u) << "an expired ad is replaced, as after a close";
    EXPECT_TRUE(Ready(ads, c.format));
    Show(ads, c.format);
    RunSeconds(0.5);
    EXPECT_TRUE(TestAdOnScreen());
  }
}

TEST_F(AdShowTest, AppOpenPastItsFourHoursIsReplaced) {
  auto* ads = Init(AdmobSettings({}, {}, {"ao-a"}), Scripted(true, 0.1));
  RunSeconds(1);
  ASSERT_TRUE(ads->IsAppOpenAvailable());
  clock += KXMobileAds::CustomAdmob::APPOPEN_TIMEOUT;
  EXPECT_FALSE(ads->IsAppOpenAvailable());
  RunSeconds(1);
  EXPECT_EQ(UnitsRequested(AdFormat::AppOpen).size(), 2u);
  EXPECT_TRUE(ads->IsAppOpenAvailable());
}

}  // namespace
}  // namespace adnet_test
