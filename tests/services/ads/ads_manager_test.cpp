// The manager's requests and life cycle: rewarded paths, the consent wait, the banner
// chain, the session counter, preferred networks, missing settings, automation state.
#include "platform/engine/automation.h"
#include "platform/engine/prefs.h"
#include "services/ads/ads_automation.h"
#include "tests/services/ads/ads_test_support.h"

namespace ads_test {
namespace {

using A = SupportedAdvertisers;

class ManagerTest : public AdsTest {};

// Checks when a rewarded request calls back by itself. Debug mode and an empty list complete with
// true and show nothing, an unready network leaves the caller without an answer, and a ready one
// shows its ad and holds the callback until the reward is reported.
TEST_F(ManagerTest, RewardedCompletion) {
  struct Case {
    const char* name;
    json settings;
    bool ready;
    int calls;  // completions seen after a few seconds
    int shows;
  };
  const Case cases[] = {
      {"debug mode completes", SettingsJson({{A::Admob}}, {{"debugMode", true}}), true, 1, 0},
      {"empty list completes", SettingsJson({}), false, 1, 0},
      {"nothing ready never calls back", SettingsJson({{A::Admob}}), false, 0, 0},
      {"ready shows and waits for the reward", SettingsJson({{A::Admob}}), true, 0, 1},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs a new manager, since the previous one has already been initialised with
    // other settings.
    Restart();
    auto* ads = Init(c.settings);
    // The empty list creates no adapter, so the pointer is tested here and again before the shows
    // are compared.
    if (auto* admob = Adapter(A::Admob)) admob->rewardReady = c.ready;
    std::vector<bool> results;
    ads->ShowRewardedVideo("shop", std::function<void(bool)>([&](bool r) { results.push_back(r); }));
    RunSeconds(3);
    EXPECT_EQ(static_cast<int>(results.size()), c.calls);
    for (bool r : results) EXPECT_TRUE(r);
    if (auto* admob = Adapter(A::Admob)) {
      EXPECT_EQ(admob->rewardShows, c.shows);
    }
  }
}

// A consent form the test finishes by hand.
class HeldForm : public KXMobileAds::GDPRConsentForm {
 public:
  static inline int shows = 0;
  // The factory hands each form over to its new owner, so this pointer is the test's only way to
  // reach it. It does not own the form and is valid only while the owner keeps it.
  static inline HeldForm* last = nullptr;
  void Initialize() override { _isLoaded = true; last = this; }
  void Show() override { _isShow = true; ++shows; }
  void SetDone() override { _isDone = true; }
};

TEST_F(ManagerTest, SecondInitializeStartsNoSecondConsentWait) {
  // The counter is static and outlives a test, so it is set back before use.
  HeldForm::shows = 0;
  KXMobileAds::GDPRConsentMessage::SetFormFactory([] { return std::make_unique<HeldForm>(); });
  auto* ads = Init(SettingsJson({{A::Admob}}), true);
  // Called while the first consent wait is still open. It must join that wait: one log line and
  // one shown form after three frames.
  ads->Initialize(true);
  Step(3);
  EXPECT_EQ(log->Count("Enable UMP. Show UMP Consent message"), 1);
  EXPECT_EQ(HeldForm::shows, 1);
  EXPECT_TRUE(ads->allAdvertisers.empty()) << "adapters wait for consent";
  HeldForm::last->SetDone();
  // Consent is noticed in a later frame, not inside SetDone, so the adapters appear only after
  // stepping. The third Initialize then comes after the work is done and must not initialise them
  // again.
  Step(2);
  ads->Initialize(true);
  Step(2);
  ASSERT_NE(Adapter(A::Admob), nullptr);
  EXPECT_EQ(Adapter(A::Admob)->initCalls, 1);
  EXPECT_EQ(ads->allAdvertisers.size(), 1u);
}

TEST_F(ManagerTest, WithoutUmpAdsInitialiseInTheSameCall) {
  auto* ads = Init(SettingsJson({{A::Admob}}));
  EXPECT_TRUE(log->Has("UMP is disable"));
  // No Step comes before these checks, which is what shows that the adapters were created and
  // initialised inside Init.
  ASSERT_NE(Adapter(A::Admob), nullptr);
  EXPECT_EQ(Adapter(A::Admob)->initCalls, 1);
  EXPECT_TRUE(Advertisements::initialized);
  (void)ads;
}

TEST_F(ManagerTest, BannerFailureChain) {
  struct Case { bool hideBeforeFailure; int vungleShows; bool stopLogged; };
  for (auto c : {Case{false, 1, false}, Case{true, 0, true}}) {
    SCOPED_TRACE(c.hideBeforeFailure);
    Restart();
    auto* ads = Init(SettingsJson({{A::Admob, 1}, {A::Vungle, 2}}));
    auto* admob = Adapter(A::Admob);
    auto* vungle = Adapter(A::Vungle);
    // A silent adapter keeps the banner callback in heldBanner, so the test can choose to hide the
    // banner before the failure arrives.
    admob->bannerAnswer = TestAds::BannerAnswer::Silent;
    ads->ShowBanner(BannerPosition::BOTTOM, BannerType::Adaptive);
    ASSERT_EQ(admob->bannerShowTimes.size(), 1u);
    EXPECT_EQ(ads->currentBannerAdvertiser, admob);
    if (c.hideBeforeFailure) ads->HideBanner();
    // With the banner still wanted, the failure passes on to Vungle, which shows it once. If it
    // was hidden in the meantime the chain stops, Vungle is not asked and the stop is logged.
    admob->heldBanner(false, BannerPosition::BOTTOM, BannerType::Adaptive);
    EXPECT_EQ(static_cast<int>(vungle->bannerShowTimes.size()), c.vungleShows);
    EXPECT_EQ(log->Has("Stop Loading Banners"), c.stopLogged);
    EXPECT_EQ(ads->IsBannerOnScreen(), !c.hideBeforeFailure);
  }
}

TEST_F(ManagerTest, BannerChainEndsWhenEveryNetworkFailed) {
  auto* ads = Init(SettingsJson({{A::Admob, 1}, {A::Vungle, 2}}));
  Adapter(A::Admob)->bannerAnswer = TestAds::BannerAnswer::Failure;
  Adapter(A::Vungle)->bannerAnswer = TestAds::BannerAnswer::Failure;
  ads->ShowBanner(BannerPosition::BOTTOM, BannerType::Banner);
  // One show for each network means the chain went through the list once and did not return to
  // Admob after Vungle failed.
  EXPECT_EQ(Adapter(A::Admob)->bannerShowTimes.size(), 1u);
  EXPECT_EQ(Adapter(A::Vungle)->bannerShowTimes.size(), 1u);
  EXPECT_FALSE(ads->IsBannerOnScreen());
  EXPECT_TRUE(log->Has("No Banners Available"));
}

TEST_F(ManagerTest, SessionCounterCountsInitialisations) {
  Init(SettingsJson({{A::Admob}}));
  // The default of -1 tells a stored 0 from a value never written. The first initialisation stores
  // 0, and the second stores 1 because the preference survives Restart.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("KXMobileAds_Session", -1), 0);
  Restart();
  Init(SettingsJson({{A::Admob}}));
  EXPECT_EQ(engine::PlayerPrefs::GetInt("KXMobileAds_Session", -1), 1);
}

TEST_F(ManagerTest, PreferredNetworkMissingFromTheListFallsBackToThePlainRequest) {
  auto* ads = Init(SettingsJson({{A::Admob, 1}, {A::Chartboost, 0}}));
  // Chartboost with 0 is left out of the interstitial list although its adapter exists.
  ASSERT_EQ(ads->interstitial.advertisers.size(), 1u);
  Adapter(A::Admob)->interReady = Adapter(A::Admob)->rewardReady = true;
  // Both networks are ready, so the choice of Admob comes from the list and not from a lack of ads
  // at Chartboost.
  Adapter(A::Chartboost)->interReady = Adapter(A::Chartboost)->rewardReady = true;
  RunUntil(6);
  bool closed = false;
  ads->ShowInterstitial(A::Chartboost, "home", [&] { closed = true; });
  EXPECT_EQ(Adapter(A::Admob)->interShows, 1);
  EXPECT_EQ(Adapter(A::Chartboost)->interShows, 0);
  // The plain request was taken up by Admob, whose ad has not been closed, so the callback must
  // still be waiting.
  EXPECT_FALSE(closed);
  ads->ShowRewardedVideo(A::Chartboost, "shop", [](bool) {});
  EXPECT_EQ(Adapter(A::Admob)->rewardShows, 1);
  EXPECT_EQ(Adapter(A::Chartboost)->rewardShows, 0);
}

TEST_F(ManagerTest, MissingSettingsTakeTheNoAdPaths) {
  // The helper Init is not used, so no settings are supplied before the manager starts.
  auto* ads = Advertisements::Instance();
  ads->Initialize(false);
  EXPECT_TRUE(log->Has(
      "KX Ads Plugin is not properly configured. Go to KXPlugins > Mobile Ads to set up the plugin. See the "
      "documentation"));
  EXPECT_TRUE(Advertisements::initialized);
  EXPECT_TRUE(ads->IsShowAppOpenWhenLoadingDone());
  RunUntil(10);
  bool closed = false, rewarded = false;
  ads->ShowInterstitial("x", std::function<void()>([&] { closed = true; }));
  ads->ShowRewardedVideo("x", std::function<void(bool)>([&](bool r) { rewarded = r; }));
  // Without settings both requests call back before they return, and the rewarded one reports
  // true, so a caller that waits for the ad to end can go on.
  EXPECT_TRUE(closed);
  EXPECT_TRUE(rewarded);
  EXPECT_FALSE(ads->IsInterstitialAvailable());
}

TEST_F(ManagerTest, AutomationStateDescribesTheManager) {
  // The "ads" section read below comes from this registration, so it has to be in place before the
  // state is taken.
  RegisterAdsAutomation();
  auto* ads = Init(SettingsJson({{A::Admob, 1}, {A::Vungle, 2}}));
  ads->ShowBanner(BannerPosition::BOTTOM, BannerType::Adaptive);
  auto state = engine::Automation::State()["ads"];
  EXPECT_EQ(state["initialized"], true);
  // The names come in the order given by the numbers 1 and 2 in the settings.
  EXPECT_EQ(state["lists"]["interstitial"], engine::Automation::Json::array({"Admob", "Vungle"}));
  EXPECT_EQ(state["isBannerOnScreen"], true);
  EXPECT_EQ(state["timeShowInterstitial"], 0);
}

}  // namespace
}  // namespace ads_test
