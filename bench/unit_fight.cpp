// Frames of a running fight: N shipped units against N (mixed races and levels, both
// sides alike) driven by the shared "UnitAI" tree, with physics queries, projectiles and
// effects. "budget_pct" is the per cent of a 60 fps frame (16.67 ms) one simulated frame
// takes; compare the rows to see how the cost grows with N.
#include <benchmark/benchmark.h>

#include <chrono>

#include "content/content.h"
#include "content/units/unit_prefabs.h"
#include "content/units/unit_skirmish.h"
#include "platform/engine/engine.h"

namespace {
using namespace engine;

std::vector<UnitEntity> Army(int n, int shift) {
  std::vector<UnitEntity> out;
  for (int i = 0; i < n; ++i) out.emplace_back((i + shift) % 5, (i + shift) % 3 == 0 ? Race::Ranger : Race::Melee);
  return out;
}

content::Skirmish* NewFight(UnitManager& catalog, int n) {
  auto* s = GameObject::Create("Skirmish")->AddComponent<content::Skirmish>();
  s->Build(catalog, Army(n, 0), Army(n, 1));
  Engine::Get().Step();
  s->Fight();
  return s;
}

void BM_UnitFight(benchmark::State& state) {
  EngineOptions o;
  o.consoleLog = false;
  o.dataDir = "/tmp/mb-bench-unit-fight";
  Engine::Create(o);
  content::RegisterUnitPrefabs();
  auto* catalog = content::AddUnitCatalog(*GameObject::Create("UnitManager"));
  const int n = static_cast<int>(state.range(0));
  content::Skirmish* fight = NewFight(*catalog, n);
  double seconds = 0;
  long fights = 1;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    Engine::Get().Step();
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (fight->IsOver()) {  // a fresh fight, outside the measured frames
      state.PauseTiming();
      Destroy(fight->gameObject());
      Engine::Get().Step();
      fight = NewFight(*catalog, n);
      fights++;
      state.ResumeTiming();
    }
  }
  double perFrame = seconds / static_cast<double>(state.iterations());
  state.counters["ms_per_frame"] = perFrame * 1000.0;
  state.counters["budget_pct"] = 100.0 * perFrame / (1.0 / 60.0);
  state.counters["us_per_unit"] = perFrame * 1e6 / (2.0 * n);
  state.counters["fights"] = static_cast<double>(fights);
  Engine::Destroy();
}
BENCHMARK(BM_UnitFight)->Arg(15)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
