/*
 * Builds the settings documents the ad tests run on and the fixture that isolates the ad manager
 * from real networks and services. SetUp points the asset root at a temporary folder, registers a
 * TestAds factory for each network and installs host links that read from or record into the
 * fixture's members. Init writes the settings file and then initialises the manager, which creates
 * the adapters that Adapter looks up. Tests set readiness on those adapters, move the clock with
 * RunUntil and read the recorded calls.
 */
#include "tests/services/ads/ads_test_support.h"

#include <cmath>
#include <fstream>

namespace ads_test {

json AdTypeJson(int order, int weight) { return {{"orderAndroid", order}, {"weightAndroid", weight}}; }

// Gives Admob an order for the one format named by orderMember, so the other formats stay at their
// defaults.
json AdmobWithOneUnit(const std::string& idMember, const std::string& id, const std::string& orderMember) {
  json admob = {{"advertiser", 0},
                {"useSDK", true},
                {"platformSettings", json::array({{{"platform", 0}, {idMember, {{"id", id}}}}})}};
  return {{"advertiserSettings", json::array({admob})},
          {"mediationSettings", json::array({{{"advertiser", 0}, {orderMember, {{"orderAndroid", 1}}}}})}};
}

json SettingsJson(const std::vector<Net>& nets, const json& extra) {
  json s = {{"mediationSettings", json::array()}, {"advertiserSettings", json::array()}, {"debugLog", true}};
  for (auto& n : nets) {
    s["advertiserSettings"].push_back(
        {{"advertiser", static_cast<int>(n.advertiser)}, {"useSDK", true},
         {"platformSettings", json::array({{{"platform", 0}, {"enabled", true}}})}});
    // The network is already in advertiserSettings at this point, so it loads but has no order or
    // weight for any format.
    if (!n.mediation) continue;
    json t = AdTypeJson(n.order, n.weight);
    s["mediationSettings"].push_back({{"advertiser", static_cast<int>(n.advertiser)},
                                      {"bannerSettings", t},
                                      {"interstitialSettings", t},
                                      {"rewardedSettings", t},
                                      {"appOpenSettings", t},
                                      {"nativeSettings", t}});
  }
  // Applied last, so a test can replace any top-level member, including debugLog and the two
  // arrays.
  for (auto& [k, v] : extra.items()) s[k] = v;
  return s;
}

engine::EngineOptions AdsTest::Options() {
  auto o = EngineTest::Options();
  o.fixedDeltaTime = 1.0 / 32.0;  // exact in binary, so the clock lands on whole seconds
  return o;
}

void AdsTest::SetUp() {
  EngineTest::SetUp();
  _previousRoot = engine::Resources::AssetsRoot();
  engine::Resources::SetAssetsRoot(assets.path());
  for (int n = 0; n < KXMobileAds::SupportedAdvertisersCount; ++n) {
    auto network = static_cast<SupportedAdvertisers>(n);
    // The network is captured by value because the factory is called after this loop has ended.
    Advertisements::SetAdapterFactory(network, [network](engine::GameObject& go) {
      auto* t = go.AddComponent<TestAds>();
      t->network = network;
      return t;
    });
  }
  // The links read the members when called, so a test can change remote, custom, session or level
  // after SetUp.
  AdsHost::Links links;
  links.ShowLoading = [this](bool, float) { overlay.push_back({true, Now()}); };
  links.HideLoading = [this] { overlay.push_back({false, Now()}); };
  links.RemoteValues = [this] { return remote; };
  links.GetIntCustomConfig = [this](const std::string& key) {
    auto it = custom.find(key);
    // A key the test didn't set reads as 0.
    return it == custom.end() ? 0 : it->second;
  };
  links.UserActiveSession = [this] { return session; };
  links.LogRevenue = [this](const std::string& n, const std::string& t, const AdPaidData& d) {
    revenue.push_back({n, t, d});
  };
  AdsHost::SetLinks(std::move(links));
  AdsHost::SetCurrentLevelProvider([this] { return level; });
}

void AdsTest::TearDown() {
  // The engine goes down while the links are still in place; they capture this fixture and so must
  // be dropped before it is destroyed.
  EngineTest::TearDown();
  AdsHost::SetLinks({});
  AdsHost::SetCurrentLevelProvider(nullptr);
  Advertisements::ResetAdapterFactories();
  KXMobileAds::GDPRConsentMessage::ResetFormFactory();
  engine::Resources::SetAssetsRoot(_previousRoot);
}

void AdsTest::WriteSettings(const json& settings) {
  // The stream is a temporary, so the file is flushed and closed before Init goes on to
  // Initialize.
  std::ofstream(assets.path() / "AdSettingsData.json") << settings.dump(2);
}

Advertisements* AdsTest::Init(const json& settings, bool enableUMP) {
  WriteSettings(settings);
  auto* ads = Advertisements::Instance();
  ads->Initialize(enableUMP);
  return ads;
}

// Gives null before a manager exists, for a network missing from the settings, and for a script
// that isn't a TestAds.
TestAds* AdsTest::Adapter(SupportedAdvertisers network) {
  auto* ads = Advertisements::Existing();
  if (!ads) return nullptr;
  for (auto& a : ads->allAdvertisers)
    if (a->advertiser == network) return dynamic_cast<TestAds*>(a->advertiserScript);
  return nullptr;
}

// Takes an absolute time on the engine clock; a time already reached runs no frames.
void AdsTest::RunUntil(double t) {
  double left = t - Now();
  if (left > 0) RunSeconds(left);
}

}  // namespace ads_test
