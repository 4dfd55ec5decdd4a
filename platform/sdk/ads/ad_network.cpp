/*
 * Simulates ad loads: a request is counted per unit, recorded with its outcome, and answered later
 * through the queue with either a response or an error. The outcome is settled during the call, so
 * settings changed while an answer waits do not alter it. MobileAds holds no state and forwards to
 * the running engine's network.
 */
#include "platform/sdk/ads/ad_network.h"

#include <algorithm>
#include <exception>

#include "platform/engine/debug.h"
#include "platform/engine/engine.h"
#include "platform/engine/time.h"

namespace sdk::ads {

std::string ToString(AdFormat f) {
  switch (f) {
    case AdFormat::Banner: return "Banner";
    case AdFormat::Interstitial: return "Interstitial";
    case AdFormat::Rewarded: return "Rewarded";
    case AdFormat::AppOpen: return "AppOpen";
    default: return "Native";
  }
}

AdNetwork::AdNetwork() : _settings(AdNetworkSettings::Load()) {}

uint64_t AdNetwork::NextSettingsVersion() {
  // One counter serves all networks, and the first number is 1, so 0 never names a version.
  static uint64_t last = 0;
  return ++last;
}

AdNetwork& AdNetwork::Get() { return engine::Engine::Get().Subsystem<AdNetwork>(); }

void AdNetwork::After(double seconds, std::function<void()> fn) { _queue.After(seconds, std::move(fn)); }

void AdNetwork::Load(AdFormat format, const std::string& unitId, const AdRequest& request, LoadAnswer answer) {
  const UnitBehaviour& unit = _settings.For(unitId);
  size_t attempt = _attempts[unitId]++;
  // With fill {false, true}, attempts 0, 1 and 2 give false, true and true. The list must not be
  // empty, or size() - 1 wraps round and the index passes the end.
  bool filled = unit.fill[std::min(attempt, unit.fill.size() - 1)];
  _requests.push_back({format, unitId, request, engine::Time::realtimeSinceStartupAsDouble(), filled});
  ResponseInfo response;
  response.ResponseId = "sim-response-" + std::to_string(++_nextResponse);
  if (filled) {
    response.LoadedAdapterResponseInfo = AdapterResponseInfo{unit.adSourceName, "SimulatedAdapter"};
    After(unit.latency, [answer = std::move(answer), response] { answer(response, std::nullopt); });
    return;
  }
  // A failed load uses up a response number too and carries that id inside its error.
  LoadAdError error{unit.errorDomain, unit.errorCode, unit.errorMessage, response};
  After(unit.latency, [answer = std::move(answer), error] { answer(std::nullopt, error); });
}

std::vector<RequestRecord> AdNetwork::RequestsOf(AdFormat format) const {
  std::vector<RequestRecord> out;
  for (auto& r : _requests)
    if (r.format == format) out.push_back(r);
  return out;
}

void MobileAds::Initialize(std::function<void(const InitializationStatus&)> done) {
  auto& network = AdNetwork::Get();
  network.After(network.Settings().initLatency, [done = std::move(done)] {
    // The adapters are read when the answer runs, so settings replaced during the wait show in the
    // status.
    auto& n = AdNetwork::Get();
    n.initialized = true;
    if (done) done(n.Settings().adapters);
  });
}

void MobileAds::SetRequestConfiguration(const RequestConfiguration& configuration) {
  AdNetwork::Get().requestConfiguration = configuration;
}

RequestConfiguration MobileAds::GetRequestConfiguration() { return AdNetwork::Get().requestConfiguration; }

void MobileAds::RaiseAdEventsOnMainThread(bool flag) { AdNetwork::Get().raiseAdEventsOnMainThread = flag; }

void MobileAds::SetAppPauseOnFullScreen(bool flag) { AdNetwork::Get().pauseAppOnFullScreen = flag; }

}  // namespace sdk::ads
