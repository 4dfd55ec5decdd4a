// A fresh engine with the ad manager, the working adapter and the simulated network:
// the settings asset is written per test, the network is scripted per test, and the
// outside links (custom remote integers, start count, revenue) are recorded here.
#pragma once

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/time.h"
#include "platform/sdk/ads/ad_network.h"
#include "services/ads/advertisements.h"
#include "services/ads/custom_admob.h"
#include "tests/support/engine_fixture.h"

namespace adnet_test {

using nlohmann::json;
using sdk::ads::AdFormat;

// The Android entry of the working network with up to three identifiers a format.
json AdmobSettings(const std::vector<std::string>& interstitial, const std::vector<std::string>& rewarded = {"rw-a"},
                   const std::vector<std::string>& appOpen = {"ao-a"}, const json& extra = json::object(),
                   bool androidEntry = true, bool directedForChildren = false);

class AdnetTest : public testing_support::EngineTest {
 protected:
  engine::EngineOptions Options() override;
  void SetUp() override;
  void TearDown() override;

  // Writes the asset, scripts the network and initialises the manager (no consent form).
  Advertisements* Init(const json& settings, const sdk::ads::AdNetworkSettings& network);
  KXMobileAds::CustomAdmob* Admob();
  sdk::ads::AdNetwork& Network() { return sdk::ads::AdNetwork::Get(); }
  std::vector<std::string> UnitsRequested(AdFormat format) const;
  std::vector<double> TimesRequested(AdFormat format) const;
  // Closes the full-screen test ad on screen, as its close button does.
  bool CloseTestAd();
  double Now() const { return engine::Time::realtimeSinceStartupAsDouble(); }

  testing_support::TempDir assets;
  std::map<std::string, int> custom;
  int session = 1;
  std::chrono::system_clock::time_point clock{std::chrono::hours(24 * 365 * 50)};
  struct RevenueCall { std::string network, adType; AdPaidData data; };
  std::vector<RevenueCall> revenue;

 private:
  std::filesystem::path _previousRoot;
};

// A network whose every unit fills (or fails) after a latency, with per-unit changes.
sdk::ads::AdNetworkSettings Scripted(bool fill, double latency = 0,
                                     std::map<std::string, std::vector<bool>> perUnit = {});

}  // namespace adnet_test
