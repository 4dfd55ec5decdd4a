// Cost of logging analytics events: one client event (one committed row in
// analytics.sqlite) against a full KXAnalytics operation (client row, attribution row,
// debug lines), so a caller knows what an event per frame would cost.
#include <filesystem>
#include <random>

#include <benchmark/benchmark.h>

#include "platform/engine/debug.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/sdk/analytics/analytics_platform.h"
#include "services/analytics/kx_adjust.h"
#include "services/analytics/kx_analytics.h"

namespace {

struct Session {
  std::filesystem::path dir;
  KXAnalytics* analytics = nullptr;

  explicit Session(bool debug) {
    std::random_device rd;
    dir = std::filesystem::temp_directory_path() / ("mb-bench-" + std::to_string(rd()));
    engine::EngineOptions o;
    o.dataDir = dir.string();
    o.consoleLog = false;
    engine::Engine::Create(o);
    auto* go = engine::GameObject::Create("KXMOD");
    analytics = go->AddComponent<KXAnalytics>();
    auto* adjust = go->AddComponent<KXAdjust>();
    adjust->EnableAdjust = adjust->EnableAdjustEvent = true;
    analytics->EnableAnalytics = true;
    analytics->EnableDebug = debug;
    sdk::AnalyticsPlatform::Get().CheckAndFixDependenciesAsync(nullptr);
    engine::Engine::Get().Step();
    analytics->IsFirebaseInitialized = true;
  }
  ~Session() {
    engine::Engine::Destroy();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
};

void BM_ClientEvent(benchmark::State& state) {
  Session s(false);
  auto& client = sdk::AnalyticsPlatform::Get();
  for (auto _ : state) client.LogEvent("level_end", {{"day", 1}, {"session", 2}, {"level_name", 7}, {"playtime", 1.5}});
}
BENCHMARK(BM_ClientEvent);

void BM_LevelEndWithAttribution(benchmark::State& state) {
  Session s(false);
  for (auto _ : state) s.analytics->LevelEnd(7, 2);
}
BENCHMARK(BM_LevelEndWithAttribution);

}  // namespace
