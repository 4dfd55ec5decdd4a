// How the simulated ad network behaves, per unit identifier: whether a load fills or
// fails (a list of answers is used one per attempt, the last repeating), after what
// latency, with which error, what a shown ad earns, and how test-ad screens close.
// Read from "ad_network.json" in the data folder, else the asset "AdNetworkSettings".
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/sdk/ads/ad_types.h"

namespace sdk::ads {

struct UnitBehaviour {
  std::vector<bool> fill{true};  // one answer per load attempt; the last one repeats
  double latency = 0.5;          // seconds of real time before the load answers
  std::string errorDomain = "sim.ads";
  int errorCode = 3;
  std::string errorMessage = "No fill.";
  bool showFails = false;        // a loaded ad fails when shown
  std::string showErrorMessage = "The ad could not be shown.";
  int64_t revenueMicros = 750;   // paid value of one impression
  std::string currency = "USD";
  PrecisionType precision = PrecisionType::Precise;
  std::string adSourceName = "Simulated Network";
  double expireSeconds = 0;      // a loaded ad stops being showable after this (0: never)
};

struct AdNetworkSettings {
  double initLatency = 0.1;
  InitializationStatus adapters{{"SimulatedAdapter", {AdapterState::Ready, "Simulated network ready", 0}}};
  UnitBehaviour defaults;
  std::map<std::string, UnitBehaviour> units;
  double autoCloseSeconds = 0;     // full-screen test ads close by themselves (0: only by click)
  double autoCloseSecondsHeadless = -1;  // the same on the virtual clock (headless runs); <0: as above
  double rewardSeconds = 3;        // countdown before a rewarded test ad earns its reward
  std::string rewardType = "coins";
  double rewardAmount = 1;
  double impressionDelay = 0.1;    // banner impression after it is on screen

  const UnitBehaviour& For(const std::string& unitId) const;
  // The auto-close time that applies to this run (headless runs have their own).
  double AutoCloseSeconds() const;

  // Members left out keep the defaults above; a member of the wrong type is an error.
  static std::optional<AdNetworkSettings> FromJson(const nlohmann::json& j, std::string* error = nullptr);
  // The data folder's "ad_network.json", else the asset, else the defaults. A file that
  // does not read is logged and the defaults are used.
  static AdNetworkSettings Load();
};

}  // namespace sdk::ads
