/*
 * Builds the settings and network scripts for the ad tests and connects the manager to state held
 * by the fixture. SetUp points the assets root, the outside links and the adapter's clock at
 * fixture members, and TearDown undoes this once the engine is down. A test then calls Init, which
 * writes the settings asset and scripts the network before it starts the manager. The remaining
 * methods read back what the network was asked for, or close the ad on screen.
 */
#include "tests/services/ads/adnet_fixture.h"

#include <fstream>

#include "platform/engine/resources.h"
#include "platform/sdk/ads/test_ad_screen.h"
#include "services/ads/ads_host.h"

namespace adnet_test {

namespace {
// Fills up to three slots and leaves the rest empty: two names a and b give id a, id2 b and an
// empty id3. Names past the third are dropped.
json Ids(const std::vector<std::string>& ids) {
  json j = {{"id", ""}, {"id2", ""}, {"id3", ""}};
  const char* names[] = {"id", "id2", "id3"};
  for (size_t i = 0; i < ids.size() && i < 3; ++i) j[names[i]] = ids[i];
  return j;
}
}  // namespace

json AdmobSettings(const std::vector<std::string>& interstitial, const std::vector<std::string>& rewarded,
                   const std::vector<std::string>& appOpen, const json& extra, bool androidEntry,
                   bool directedForChildren) {
  json order = {{"orderAndroid", 1}, {"weightAndroid", 1}};
  json platforms = json::array();
  json android = {{"platform", 0},
                  {"enabled", true},
                  {"idBanner", Ids({"bn-a"})},
                  {"idInterstitial", Ids(interstitial)},
                  {"idRewarded", Ids(rewarded)},
                  {"idAppOpen", Ids(appOpen)},
                  {"idNative", Ids({"nt-a"})},
                  {"directedForChildren", directedForChildren}};
  if (androidEntry) {
    platforms.push_back(android);
  } else {
    // The same entry is kept under another platform number, so the advertiser is still listed and
    // only its Android settings are absent.
    android["platform"] = 1;  // only an iOS entry
    platforms.push_back(android);
  }
  json s = {{"debugLog", true},
            {"advertiserSettings", json::array({{{"advertiser", 0}, {"useSDK", true}, {"platformSettings", platforms}}})},
            {"mediationSettings", json::array({{{"advertiser", 0},
                                                {"bannerSettings", order},
                                                {"interstitialSettings", order},
                                                {"rewardedSettings", order},
                                                {"appOpenSettings", order}}})},
            {"IntervalInterstitialFromStart", 0},
            {"IntervalBetweenInterstitial", 0},
            {"IntervalBetweenInterstitialRewarded", 0},
            {"IntervalBetweenInterstitialAppOpen", 0}};
  // Top-level keys replace the values above whole, without merging. An extra "mediationSettings"
  // therefore has to bring its complete list, while an interval can be changed from its 0 by
  // naming it alone.
  for (auto& [k, v] : extra.items()) s[k] = v;
  return s;
}

sdk::ads::AdNetworkSettings Scripted(bool fill, double latency, std::map<std::string, std::vector<bool>> perUnit) {
  sdk::ads::AdNetworkSettings s;
  s.initLatency = 0;
  s.defaults.fill = {fill};
  s.defaults.latency = latency;
  for (auto& [id, answers] : perUnit) {
    // A listed unit starts from the defaults, so it keeps the common latency, and only its fill
    // answers are replaced.
    s.units[id] = s.defaults;
    s.units[id].fill = answers;
  }
  return s;
}

engine::EngineOptions AdnetTest::Options() {
  auto o = EngineTest::Options();
  // Sums of such steps carry no rounding error: 16 steps make exactly 0.5 s and 32 exactly 1 s, so
  // tests can compare times directly.
  o.fixedDeltaTime = 1.0 / 32.0;  // exact in binary
  return o;
}

void AdnetTest::SetUp() {
  EngineTest::SetUp();
  _previousRoot = engine::Resources::AssetsRoot();
  engine::Resources::SetAssetsRoot(assets.path());
  AdsHost::Links links;
  links.ShowLoading = [](bool, float) {};
  links.HideLoading = [] {};
  links.RemoteValues = [] { return std::optional<AdsRemoteValues>(); };
  links.GetIntCustomConfig = [this](const std::string& key) {
    // A key the test has not set reads as 0, and find keeps the lookup from adding it to the map.
    auto it = custom.find(key);
    return it == custom.end() ? 0 : it->second;
  };
  links.AdmobKey = [] { return std::optional<AdKey>(); };
  // Reads the member at each call, so a test can change session after SetUp and the new value is
  // seen.
  links.UserActiveSession = [this] { return session; };
  links.LogRevenue = [this](const std::string& n, const std::string& t, const AdPaidData& d) {
    revenue.push_back({n, t, d});
  };
  AdsHost::SetLinks(std::move(links));
  KXMobileAds::CustomAdmob::SetClock([this] { return clock; });
}

void AdnetTest::TearDown() {
  // The engine goes down while the links and the clock still work. They capture this fixture, so
  // they are dropped afterwards, before it is destroyed.
  EngineTest::TearDown();
  AdsHost::SetLinks({});
  KXMobileAds::CustomAdmob::SetClock(nullptr);
  engine::Resources::SetAssetsRoot(_previousRoot);
}

Advertisements* AdnetTest::Init(const json& settings, const sdk::ads::AdNetworkSettings& network) {
  // The stream is a temporary that closes at the end of this statement, so the asset is complete
  // on disk before Initialize runs.
  std::ofstream(assets.path() / "AdSettingsData.json") << settings.dump(2);
  Network().SetSettings(network);
  auto* ads = Advertisements::Instance();
  ads->Initialize(false);
  return ads;
}

// Gives null when there is no manager, when its list is empty or when the first advertiser uses
// another adapter. Only the first one is looked at.
KXMobileAds::CustomAdmob* AdnetTest::Admob() {
  auto* ads = Advertisements::Existing();
  if (!ads || ads->GetAllAdvertisers().empty()) return nullptr;
  return dynamic_cast<KXMobileAds::CustomAdmob*>(ads->GetAllAdvertisers().front()->advertiserScript);
}

std::vector<std::string> AdnetTest::UnitsRequested(AdFormat format) const {
  std::vector<std::string> out;
  for (auto& r : sdk::ads::AdNetwork::Get().RequestsOf(format)) out.push_back(r.unitId);
  return out;
}

// Walks the same list as UnitsRequested, so equal positions in the two results describe the same
// request.
std::vector<double> AdnetTest::TimesRequested(AdFormat format) const {
  std::vector<double> out;
  for (auto& r : sdk::ads::AdNetwork::Get().RequestsOf(format)) out.push_back(r.time);
  return out;
}

// Returns false when no test ad is showing, which lets a test check that there was one to close.
bool AdnetTest::CloseTestAd() {
  auto* go = engine::GameObject::Find("TestAdScreen");
  auto* screen = go ? go->GetComponent<sdk::ads::TestAdScreen>() : nullptr;
  if (!screen) return false;
  screen->Close();
  return true;
}

}  // namespace adnet_test
