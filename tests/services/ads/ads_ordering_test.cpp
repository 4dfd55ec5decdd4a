// Per-format lists from the settings, first-ready and weighted selection, and the
// remote "ads_order" text.
#include <limits>

#include "services/ads/ad_settings.h"
#include "tests/services/ads/ads_test_support.h"

namespace ads_test {
namespace {

using A = SupportedAdvertisers;
using KXMobileAds::SupportedMediation;

// Keeps the list's own order, so comparing the result with a vector checks both which networks are
// on the list and how they are sorted.
std::vector<std::string> Names(const AdvertiserList& list) {
  std::vector<std::string> out;
  for (auto& a : list) out.push_back(ToString(a->advertiser));
  return out;
}

class OrderingTest : public AdsTest {};

// SettingsJson writes one order and weight into all five format blocks, so a single expected list
// serves banner, interstitial, rewarded, app-open and native. A network that is off the lists
// still counts in allAdvertisers: in the third case Admob has order 0, the lists hold only Vungle,
// and the size is still 2.
TEST_F(OrderingTest, OrderListsSortAscendingAndLeaveOrderZeroOut) {
  // The values in a Net are the network, its order, its weight and whether it gets a
  // mediationSettings entry; the cases leave out what they don't vary.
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
    for (auto* list : {&ads->banner.advertisers, &ads->interstitial.advertisers, &ads->rewarded.advertisers,
                       &ads->appOpen.advertisers, &ads->native.advertisers})
      EXPECT_EQ(Names(*list), c.list);
  }
}

// With orders Admob 2 and Vungle 1, Vungle is asked first. Readiness is looked at on each call, so
// clearing one flag moves the choice to Admob, and clearing both gives nullptr.
TEST_F(OrderingTest, OrderSelectionAsksTheLowerOrderFirst) {
  auto* ads = Init(SettingsJson({{A::Admob, 2}, {A::Vungle, 1}}));
  Adapter(A::Admob)->interReady = Adapter(A::Vungle)->interReady = true;
  EXPECT_EQ(ads->UseOrder(ads->interstitial.advertisers, SupportedAdTypes::Interstitial), Adapter(A::Vungle));
  Adapter(A::Vungle)->interReady = false;
  EXPECT_EQ(ads->UseOrder(ads->interstitial.advertisers, SupportedAdTypes::Interstitial), Adapter(A::Admob));
  Adapter(A::Admob)->interReady = false;
  EXPECT_EQ(ads->UseOrder(ads->interstitial.advertisers, SupportedAdTypes::Interstitial), nullptr);
}

TEST_F(OrderingTest, WeightedSelectionFollowsTheRunningTotals) {
  // interstitialMediation 1 selects weighted mediation. Here the weight, not the order, decides
  // who is on the list: all three networks have order 1, yet Chartboost with weight 0 is left out.
  auto* ads = Init(SettingsJson({{A::Admob, 1, 3}, {A::Vungle, 1, 1}, {A::Chartboost, 1, 0}},
                                {{"interstitialMediation", 1}}));
  EXPECT_EQ(Names(ads->interstitial.advertisers), (std::vector<std::string>{"Admob", "Vungle"}));
  // Chartboost is made ready too, so a wrong pick of it could not be hidden by its being
  // unavailable.
  for (auto n : {A::Admob, A::Vungle, A::Chartboost}) Adapter(n)->interReady = true;
  struct Case { int r; A chosen; };
  // The weights 3 and 1 give running totals 3 and 4. Draws 0, 1 and 2 lie below 3 and pick Admob;
  // draw 3 is below 4 only and picks Vungle. These four values cover the whole range of the draw.
  for (auto c : {Case{0, A::Admob}, Case{1, A::Admob}, Case{2, A::Admob}, Case{3, A::Vungle}}) {
    int seenTotal = -1;
    // The lambda stands in for the random draw: it receives the total weight and returns the
    // chosen r, which makes the pick repeatable and lets the test see the total.
    auto* picked = AdSelection::UsePercent(ads->interstitial.advertisers, SupportedAdTypes::Interstitial,
                                           [&](int total) { seenTotal = total; return c.r; });
    EXPECT_EQ(seenTotal, 4);
    EXPECT_EQ(picked, Adapter(c.chosen)) << c.r;
  }
  Adapter(A::Admob)->interReady = false;
  // The highest draw leads to Vungle whether or not Admob's weight still counts: r is 3 of a total
  // of 4, or 0 of a total of 1. What matters is that a network that is not ready isn't returned.
  EXPECT_EQ(AdSelection::UsePercent(ads->interstitial.advertisers, SupportedAdTypes::Interstitial,
                                    [](int total) { return total - 1; }),
            Adapter(A::Vungle));
  // The manager's own draw always lands on a ready candidate.
  Adapter(A::Admob)->interReady = true;
  // This overload draws for itself, so the test can't name the network; it repeats the call and
  // checks only that something is chosen.
  for (int i = 0; i < 20; ++i) EXPECT_NE(ads->UsePercent(ads->interstitial.advertisers, SupportedAdTypes::Interstitial), nullptr);
}

// Counts log lines, not occurrences: a line that holds the text twice adds one. The tests use it
// where a message must appear an exact number of times, which Contains can't tell.
int CountContaining(const engine::LogCapture& log, std::string_view text) {
  int n = 0;
  for (auto& line : log.Texts()) n += line.find(text) != std::string::npos;
  return n;
}

// Two weights of 2147483647 plus 1 make 4294967295, which a 32-bit sum can't hold. A negative
// weight must neither lower the total nor put its network on the list: -5, 2 and 0 give a total of
// 2 with Vungle alone.
TEST_F(OrderingTest, WeightedSelectionSumsIn64BitsAndCountsNegativeWeightsAsZero) {
  constexpr int kMax = std::numeric_limits<int>::max();
  struct Case {
    const char* name;
    int admob, vungle, chartboost;
    int64_t total;
    std::vector<std::string> list;
    A drawnLast;  // the candidate for r = total - 1
  };
  const Case cases[] = {
      {"valid table", 3, 1, 0, 4, {"Admob", "Vungle"}, A::Vungle},
      {"weights near the 32-bit limit", kMax, kMax, 1, int64_t{kMax} * 2 + 1, {"Admob", "Vungle", "Chartboost"},
       A::Chartboost},
      {"a negative weight", -5, 2, 0, 2, {"Vungle"}, A::Vungle},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    // Each case counts the warning about the negative weight, so lines logged by the case before
    // must be gone before Init runs.
    log->Clear();
    auto* ads = Init(SettingsJson({{A::Admob, 1, c.admob}, {A::Vungle, 1, c.vungle}, {A::Chartboost, 1, c.chartboost}},
                                  {{"interstitialMediation", 1}}));
    EXPECT_EQ(Names(ads->interstitial.advertisers), c.list);
    for (auto n : {A::Admob, A::Vungle, A::Chartboost}) Adapter(n)->interReady = true;
    // No valid total is -1, so the check below also fails if the draw is never called.
    int64_t seenTotal = -1;
    // The highest draw must land on the last candidate. In the large case r is 4294967294, which
    // equals the running total after Admob and Vungle and so is not below it; only Chartboost's
    // total of 4294967295 is above r.
    auto* last = AdSelection::UsePercent(ads->interstitial.advertisers, SupportedAdTypes::Interstitial,
                                         [&](int64_t total) { seenTotal = total; return total - 1; });
    EXPECT_EQ(seenTotal, c.total);
    EXPECT_EQ(last, Adapter(c.drawnLast));
    // The manager's own draw lands on a ready candidate every time.
    for (int i = 0; i < 20; ++i)
      EXPECT_NE(ads->UsePercent(ads->interstitial.advertisers, SupportedAdTypes::Interstitial), nullptr);
    // These requests come on top of the draws above, which already read the same weights. The
    // warning must still have been logged once in all, not once per selection.
    for (int i = 0; i < 5; ++i) ads->ShowInterstitial("test", std::function<void()>([] {}));
    EXPECT_EQ(CountContaining(*log, "Ad weight -5 of Admob for Interstitial is below zero: it counts as zero"),
              c.admob < 0 ? 1 : 0);
  }
}

// Entries 0 to 4 are each wrong in a different way and entry 5 is good. An entry applies as a
// whole or not at all, and a bad one doesn't stop those after it.
TEST_F(OrderingTest, MalformedOrderEntriesAreSkippedWithTheirReasonAndTheOthersApply) {
  // Network 1 is Vungle, given order 1 and weight 7 in place of the asset's weight 1.
  json good = {{"advertiser", 1}, {"interstitialSettings", AdTypeJson(1, 7)}};
  // Entry 2 carries a valid interstitial weight of 0 beside an unreadable rewarded weight. Were
  // its valid half applied, Admob would drop off the interstitial list, so the checks below would
  // notice. The position in this array is the number the log messages give.
  json order = {{"interstitialMediation", 1},
                {"advertisers", json::array({
                                    "Admob:9",                                                           // not an object
                                    {{"advertiser", 0}, {"interstitialSettings", {{"weightAndroid", "9"}}}},  // a text
                                    {{"advertiser", 0}, {"interstitialSettings", AdTypeJson(1, 0)},
                                     {"rewardedSettings", {{"weightAndroid", 3000000000u}}}},            // past 32 bits
                                    {{"advertiser", 0}, {"interstitialSettings", 5}},                     // not an object
                                    {{"advertiser", 1e12}},                                               // no such network
                                    good,
                                })}};
  remote = AdsRemoteValues{};
  remote->AdOrderJson = order.dump();
  auto* ads = Init(SettingsJson({{A::Admob, 1, 2}, {A::Vungle, 1, 1}}));
  // Admob keeps the asset's weight 2, Vungle takes the good entry's 7.
  EXPECT_EQ(ads->interstitial.mediation, SupportedMediation::PercentMediation);
  // Weighted lists put the heavier network first, so Vungle with 7 comes before Admob with 2,
  // although Admob is first in the settings.
  EXPECT_EQ(Names(ads->interstitial.advertisers), (std::vector<std::string>{"Vungle", "Admob"}));
  EXPECT_EQ(ads->allAdvertisers[0]->mediationSettings->interstitialSettings.Weight(), 2);
  EXPECT_EQ(ads->allAdvertisers[1]->mediationSettings->interstitialSettings.Weight(), 7);
  // Only Admob is ready, so the manager's random draw has one possible result.
  Adapter(A::Admob)->interReady = true;
  EXPECT_EQ(ads->UsePercent(ads->interstitial.advertisers, SupportedAdTypes::Interstitial), Adapter(A::Admob));

  // The numbered prefixes and the reasons are separate strings, each expected on exactly one line.
  // A reason that was repeated or missing would fail on its own text.
  const char* reasons[] = {
      "Ads order entry 0 (\"Admob:9\") skipped: the entry is not an object",
      "Ads order entry 1 ",
      "interstitialSettings.weightAndroid is not a number",
      "Ads order entry 2 ",
      "rewardedSettings.weightAndroid 3000000000 is beyond 32 bits",
      "Ads order entry 3 ",
      "interstitialSettings is not an object",
      "Ads order entry 4 ",
      "advertiser 1000000000000.0 is beyond 32 bits",
  };
  for (const char* r : reasons) EXPECT_EQ(CountContaining(*log, r), 1) << r;
  EXPECT_EQ(CountContaining(*log, "Ads order entry 5 "), 0) << "the good entry applies";
  // Bad entries are reported one by one; the message for a text rejected as a whole must not
  // appear.
  EXPECT_FALSE(log->Contains("Ads order is not valid JSON"));
}

// 1e12 doesn't fit a 32-bit integer and 1e300 doesn't fit a float. A plain setting then keeps its
// default, while a list entry whose network can't be read is dropped.
TEST_F(OrderingTest, OutOfRangeSettingsKeepTheirDefaultsAndSayWhy) {
  auto settings = SettingsJson({{A::Admob, 1, 1}, {A::Vungle, 1, 1}},
                               {{"MaxRetryLoadAd", 1e12}, {"IntervalBetweenInterstitial", 1e300}});
  // SettingsJson appends networks in the order given, so index 1 is Vungle in both arrays. Both
  // are changed because each array reports its own skipped entry.
  settings["advertiserSettings"][1]["advertiser"] = 1e12;
  settings["mediationSettings"][1]["advertiser"] = 1e12;
  auto* ads = Init(settings);
  EXPECT_EQ(ads->maxRetryLoadAd, 10);
  EXPECT_FLOAT_EQ(ads->intervalBetweenInterstitial, 5);
  EXPECT_EQ(Names(ads->allAdvertisers), (std::vector<std::string>{"Admob"})) << "the other entries still load";
  EXPECT_TRUE(log->Contains("Ad settings: MaxRetryLoadAd 1000000000000.0 is beyond 32 bits; the default stays"));
  EXPECT_TRUE(log->Contains("Ad settings: IntervalBetweenInterstitial 1e+300 is out of range; the default stays"));
  EXPECT_TRUE(
      log->Contains("Ad settings: advertiserSettings[1].advertiser 1000000000000.0 is beyond 32 bits; the entry is skipped"));
  EXPECT_TRUE(
      log->Contains("Ad settings: mediationSettings[1].advertiser 1000000000000.0 is beyond 32 bits; the entry is skipped"));
}

// The remote text names Vungle only. Admob keeps its asset settings, but the mediation kinds are
// all taken from the text: it has no bannerMediation, so banners go to order mediation despite the
// asset's 1.
TEST_F(OrderingTest, RemoteOrderListingOneNetworkChangesOnlyThatNetwork) {
  json order = {{"interstitialMediation", 1},
                {"advertisers", json::array({{{"advertiser", 1}, {"interstitialSettings", AdTypeJson(0, 5)}}})}};
  remote = AdsRemoteValues{};
  remote->AdOrderJson = order.dump();
  auto* ads = Init(SettingsJson({{A::Admob, 1, 2}, {A::Vungle, 2, 1}}, {{"bannerMediation", 1}}));
  EXPECT_EQ(ads->interstitial.mediation, SupportedMediation::PercentMediation);
  EXPECT_EQ(ads->banner.mediation, SupportedMediation::OrderMediation) << "every kind comes from the text";
  // Vungle's remote order is 0, which doesn't keep it off a weighted list: its weight 5 puts it
  // ahead of Admob's 2.
  EXPECT_EQ(Names(ads->interstitial.advertisers), (std::vector<std::string>{"Vungle", "Admob"}));
  // The remote entry replaces all of Vungle's settings. It has no bannerSettings, so Vungle loses
  // the asset's banner order 2 and leaves the banner list.
  EXPECT_EQ(Names(ads->banner.advertisers), (std::vector<std::string>{"Admob"}));
  EXPECT_EQ(ads->allAdvertisers[0]->mediationSettings->interstitialSettings.Order(), 1);
}

TEST_F(OrderingTest, OrderTextSetByTheHostWinsOverTheRemoteOne) {
  remote = AdsRemoteValues{};
  remote->AdOrderJson = R"({"rewardedMediation": 1})";
  auto* ads = Advertisements::Instance();
  // Set before Initialize, which builds the ordering. The two texts disagree on rewarded and only
  // this one names interstitial, so the checks show both that it wins and that it is applied.
  ads->SetAdOrder(R"({"rewardedMediation": 0, "interstitialMediation": 1})");
  WriteSettings(SettingsJson({{A::Admob}}));
  ads->Initialize(false);
  EXPECT_EQ(ads->rewarded.mediation, SupportedMediation::OrderMediation);
  EXPECT_EQ(ads->interstitial.mediation, SupportedMediation::PercentMediation);
}

// The texts are broken syntax, a root that is not an object, and an advertisers member that is not
// an array. The last two parse as JSON but end with the same log message, and the asset's ordering
// stays in full. Start-up goes on: Admob is still initialised once.
TEST_F(OrderingTest, MalformedRemoteOrderKeepsTheAssetOrdering) {
  for (const char* text : {"{not json", "[1, 2]", R"({"advertisers": 7})"}) {
    SCOPED_TRACE(text);
    Restart();
    remote = AdsRemoteValues{};
    remote->AdOrderJson = text;
    auto* ads = Init(SettingsJson({{A::Admob, 2}, {A::Vungle, 1}}, {{"interstitialMediation", 1}}));
    EXPECT_EQ(ads->interstitial.mediation, SupportedMediation::PercentMediation);
    EXPECT_EQ(Names(ads->banner.advertisers), (std::vector<std::string>{"Vungle", "Admob"}));
    EXPECT_EQ(Adapter(A::Admob)->initCalls, 1);
    EXPECT_TRUE(log->Contains("Ads order is not valid JSON"));
  }
}

// Runs without the AdsTest fixture, so it reads the real asset root rather than a temporary
// folder. That relies on AdsTest::TearDown putting the previous root back.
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
  // Order 0 would leave Admob off an order-sorted interstitial list.
  EXPECT_NE(s->GetAdvertiserSettings(A::Admob)->interstitialSettings.Order(), 0);
}

// One member of the wrong type or out of range keeps its default and is logged; the rest of
// the settings still load (it no longer costs the whole document). An entry whose network
// cannot be read is skipped rather than taken for the first network.
TEST(AdSettingsAsset, AWrongMemberKeepsItsDefaultAndTheRestLoads) {
  // Has to exist before FromJson runs, since the messages checked at the end are logged while
  // parsing.
  engine::LogCapture log;
  auto j = nlohmann::json::parse(R"({"MaxRetryLoadAd": 1e12, "debugLog": "yes", "debugMode": true,
      "mediationSettings": [{"advertiser": 1e12, "advertiserName": "Vungle"},
      {"advertiser": 0, "advertiserName": "Kept", "bannerSettings": {"weightAndroid": "heavy"}}]})");
  std::string error;
  auto s = KXMobileAds::AdSettings::FromJson(j, &error);
  ASSERT_TRUE(s.has_value()) << error;
  // Expected values come from a default-built object, so changing a default doesn't break this
  // test.
  KXMobileAds::AdSettings defaults;
  EXPECT_EQ(s->MaxRetryLoadAd, defaults.MaxRetryLoadAd);
  EXPECT_EQ(s->debugLog, defaults.debugLog);
  EXPECT_TRUE(s->debugMode);
  // The size must be asserted first: the checks after it index element 0, which is the second
  // entry of the JSON once the first is skipped.
  ASSERT_EQ(s->mediationSettings.size(), 1u) << "1e12 names no network: that entry is skipped";
  EXPECT_EQ(s->mediationSettings[0].advertiserName, "Kept");
  EXPECT_EQ(s->mediationSettings[0].bannerSettings.weightAndroid, KXMobileAds::AdTypeSettings{}.weightAndroid);
  EXPECT_TRUE(log.Contains("MaxRetryLoadAd"));
  EXPECT_TRUE(log.Contains("debugLog is not true or false; the default stays"));
  EXPECT_TRUE(log.Contains("the entry is skipped"));
  EXPECT_TRUE(log.Contains("bannerSettings.weightAndroid is not a number; the default stays"));
}

}  // namespace
}  // namespace ads_test
