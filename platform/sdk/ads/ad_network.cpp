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

AdNetwork::AdNetwork() : _settings(AdNetworkSettings::Load()) {
  // Never removed: the engine drops its stage handlers together with its subsystems.
  engine::Engine::Get().AddStageHandler(engine::FrameStage::Input, [this] { Run(); });
}

AdNetwork& AdNetwork::Get() { return engine::Engine::Get().Subsystem<AdNetwork>(); }

void AdNetwork::After(double seconds, std::function<void()> fn) {
  double now = engine::Time::realtimeSinceStartupAsDouble();
  long frame = engine::Engine::Get().time().frameCount;
  _pending.push_back({now + std::max(0.0, seconds), frame + 1, _nextOrder++, std::move(fn)});
}

void AdNetwork::Run() {
  if (_pending.empty()) return;
  double now = engine::Time::realtimeSinceStartupAsDouble();
  long frame = engine::Engine::Get().time().frameCount;
  std::vector<Pending> due;
  std::vector<Pending> later;
  // The clock may land a hair short of a due time; a microsecond is well under a frame.
  for (auto& p : _pending) (p.at <= now + 1e-6 && p.notBeforeFrame <= frame ? due : later).push_back(std::move(p));
  _pending = std::move(later);
  std::stable_sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
    return a.at != b.at ? a.at < b.at : a.order < b.order;
  });
  for (auto& p : due) {
    // A failing callback must not stop the frame nor the answers after it.
    try {
      p.fn();
    } catch (const std::exception& e) {
      engine::Debug::LogError(std::string("Ad network callback failed: ") + e.what());
    } catch (...) {
      engine::Debug::LogError("Ad network callback failed");
    }
  }
}

void AdNetwork::Load(AdFormat format, const std::string& unitId, const AdRequest& request, LoadAnswer answer) {
  const UnitBehaviour& unit = _settings.For(unitId);
  size_t attempt = _attempts[unitId]++;
  bool filled = unit.fill[std::min(attempt, unit.fill.size() - 1)];
  _requests.push_back({format, unitId, request, engine::Time::realtimeSinceStartupAsDouble(), filled});
  ResponseInfo response;
  response.ResponseId = "sim-response-" + std::to_string(++_nextResponse);
  if (filled) {
    response.LoadedAdapterResponseInfo = AdapterResponseInfo{unit.adSourceName, "SimulatedAdapter"};
    After(unit.latency, [answer = std::move(answer), response] { answer(response, std::nullopt); });
    return;
  }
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
