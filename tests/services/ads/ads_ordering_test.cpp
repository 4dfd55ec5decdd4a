// Per-format lists from the settings, first-ready and weighted selection, and the
// remote "ads_order" text.
#include "services/ads/ad_settings.h"
#include "tests/services/ads/ads_test_support.h"

namespace ads_test {
namespace {

using A = SupportedAdvertisers;
using KXMobileAds::SupportedMediation;

std::vector<std::string> Names(const AdvertiserList& list) {
  std::vector<std::string> out;
  for (auto& a : list) out.push_back(ToString(a->advertiser));
  return out;
}

class OrderingTest : public AdsTest {};

TEST_F(OrderingTest, OrderListsSortAscendingAndLeaveOrderZeroOut) {
  struct Case { std::vector<Net> nets; std::vector<std::string> list; };
  const Case cases[] = {
      {{{A::Admob, 2}, {A::Vungle, 1}}, {"Vungle", "Admob"}},
      {{{A::Admob, 1}, {A::Vungle, 1}}, {"Admob", "Vungle"}},  // equal keys keep enum order
      {{{A::Admob, 0}, {A::Vungle, 3}}, {"Vungle"}},
      {{{A::Admob, 1}, {A::Vungle, 1, 1, false}}, {"Admob"}},  // no mediation settings
  };
  for (auto& c : cases) {
    Restart();
    auto* ads = Init(SettingsJson(c.nets));
    EXPECT_EQ(ads->allAdvertisers.size(), c.nets.size());
    for (auto* list : {&ads->bannerAdvertisers, &ads->interstitialAdvertisers, &ads->rewardedAdvertisers,
                       &ads->appOpenAdvertisers, &ads->nativeAdvertisers})
      EXPECT_EQ(Names(*list), c.list);
  }
}

TEST_F(OrderingTest, OrderSelectionAsksTheLowerOrderFirst) {
  auto* ads = Init(SettingsJson({{A::Admob, 2}, {A::Vungle, 1}}));
  Adapter(A::Admob)->interReady = Adapter(A::Vungle)->interReady = true;
  EXPECT_EQ(ads->UseOrder(ads->interstitialAdvertisers, SupportedAdTypes::Interstitial), Adapter(A::Vungle));
  Adapter(A::Vungle)->interReady = false;
  EXPECT_EQ(ads->UseOrder(ads->interstitialAdvertisers, SupportedAdTypes::Interstitial), Adapter(A::Admob));
  Adapter(A::Admob)->interReady = false;
  EXPECT_EQ(ads->UseOrder(ads->interstitialAdvertisers, SupportedAdTypes::Interstitial), nullptr);
}

TEST_F(OrderingTest, WeightedSelectionFollowsTheRunningTotals) {
  auto* ads = Init(SettingsJson({{A::Admob, 1, 3}, {A::Vungle, 1, 1}, {A::Chartboost, 1, 0}},
                                {{"interstitialMediation", 1}}));
  EXPECT_EQ(Names(ads->interstitialAdvertisers), (std::vector<std::string>{"Admob", "Vungle"}));
  for (auto n : {A::Admob, A::Vungle, A::Chartboost}) Adapter(n)->interReady = true;
  struct Case { int r; A chosen; };
  for (auto c : {Case{0, A::Admob}, Case{1, A::Admob}, Case{2, A::Admob}, Case{3, A::Vungle}}) {
    int seenTotal = -1;
    auto* picked = AdSelection::UsePercent(ads->interstitialAdvertisers, SupportedAdTypes::Interstitial,
                                           [&](int total) { seenTotal = total; return c.r; });
    EXPECT_EQ(seenTotal, 4);
    EXPECT_EQ(picked, Adapter(c.chosen)) << c.r;
  }
  Adapter(A::Admob)->interReady = false;
  EXPECT_EQ(AdSelection::UsePercent(ads->interstitialAdvertisers, SupportedAdTypes::Interstitial,
                                    [](int total) { return total - 1; }),
            Adapter(A::Vungle));
  // The manager's own draw always lands on a ready candidate.
  Adapter(A::Admob)->interReady = true;
  for (int i = 0; i < 20; ++i) EXPECT_NE(ads->UsePercent(ads->interstitialAdvertisers, SupportedAdTypes::Interstitial), nullptr);
}

TEST_F(OrderingTest, RemoteOrderListingOneNetworkChangesOnlyThatNetwork) {
  json order = {{"interstitialMediation", 1},
                {"advertisers", json::array({{{"advertiser", 1}, {"interstitialSettings", AdTypeJson(0, 5)}}})}};
  remote = AdsRemoteValues{};
  remote->AdOrderJson = order.dump();
  auto* ads = Init(SettingsJson({{A::Admob, 1, 2}, {A::Vungle, 2, 1}}, {{"bannerMediation", 1}}));
  EXPECT_EQ(ads->interstitialMediation, SupportedMediation::PercentMediation);
  EXPECT_EQ(ads->bannerMediation, SupportedMediation::OrderMediation) << "every kind comes from the text";
  EXPECT_EQ(Names(ads->interstitialAdvertisers), (std::vector<std::string>{"Vungle", "Admob"}));
  EXPECT_EQ(Names(ads->bannerAdvertisers), (std::vector<std::string>{"Admob"}));
  EXPECT_EQ(ads->allAdvertisers[0]->mediationSettings->interstitialSettings.Order(), 1);
}

TEST_F(OrderingTest, OrderTextSetByTheHostWinsOverTheRemoteOne) {
  remote = AdsRemoteValues{};
  remote->AdOrderJson = R"({"rewardedMediation": 1})";
  auto* ads = Advertisements::Instance();
  ads->SetAdOrder(R"({"rewardedMediation": 0, "interstitialMediation": 1})");
  WriteSettings(SettingsJson({{A::Admob}}));
  ads->Initialize(false);
  EXPECT_EQ(ads->rewardedMediation, SupportedMediation::OrderMediation);
  EXPECT_EQ(ads->interstitialMediation, SupportedMediation::PercentMediation);
}

TEST_F(OrderingTest, MalformedRemoteOrderKeepsTheAssetOrdering) {
  for (const char* text : {"{not json", "[1, 2]", R"({"advertisers": 7})"}) {
    SCOPED_TRACE(text);
    Restart();
    remote = AdsRemoteValues{};
    remote->AdOrderJson = text;
    auto* ads = Init(SettingsJson({{A::Admob, 2}, {A::Vungle, 1}}, {{"interstitialMediation", 1}}));
    EXPECT_EQ(ads->interstitialMediation, SupportedMediation::PercentMediation);
    EXPECT_EQ(Names(ads->bannerAdvertisers), (std::vector<std::string>{"Vungle", "Admob"}));
    EXPECT_EQ(Adapter(A::Admob)->initCalls, 1);
    EXPECT_TRUE(log->Contains("Ads order is not valid JSON"));
  }
}

TEST(AdSettingsAsset, ShippedSettingsAreReadable) {
  auto j = engine::Resources::LoadJson("AdSettingsData");
  ASSERT_TRUE(j.has_value()) << engine::Resources::AssetsRoot();
  std::string error;
  auto s = KXMobileAds::AdSettings::FromJson(*j, &error);
  ASSERT_TRUE(s.has_value()) << error;
  EXPECT_TRUE(s->debugLog);
  EXPECT_FALSE(s->debugMode);
  ASSERT_NE(s->GetAdvertiserSettings(A::Admob), nullptr);
  auto platforms = s->GetPlaftormSettings(A::Admob);
  ASSERT_FALSE(platforms.empty());
  EXPECT_FALSE(platforms[0].idInterstitial.id.empty());
  EXPECT_NE(s->GetAdvertiserSettings(A::Admob)->interstitialSettings.Order(), 0);
}

// One member of the wrong type or out of range keeps its default and is logged; the rest of
// the settings still load (it no longer costs the whole document).
TEST(AdSettingsAsset, AWrongMemberKeepsItsDefaultAndTheRestLoads) {
  engine::LogCapture log;
  auto j = nlohmann::json::parse(R"({"MaxRetryLoadAd": 1e12, "debugLog": "yes", "debugMode": true,
      "mediationSettings": [{"advertiser": 1e12, "advertiserName": "Vungle"}]})");
  std::string error;
  auto s = KXMobileAds::AdSettings::FromJson(j, &error);
  ASSERT_TRUE(s.has_value()) << error;
  KXMobileAds::AdSettings defaults;
  EXPECT_EQ(s->MaxRetryLoadAd, defaults.MaxRetryLoadAd);
  EXPECT_EQ(s->debugLog, defaults.debugLog);
  EXPECT_TRUE(s->debugMode);
  ASSERT_EQ(s->mediationSettings.size(), 1u);
  EXPECT_EQ(s->mediationSettings[0].advertiser, A::Admob) << "1e12 names no network";
  EXPECT_EQ(s->mediationSettings[0].advertiserName, "Vungle");
  EXPECT_TRUE(log.Contains("AdSettings: member MaxRetryLoadAd has the wrong type; kept its default"));
  EXPECT_TRUE(log.Contains("AdSettings: member advertiser has the wrong type; kept its default"));
}

}  // namespace
}  // namespace ads_test
