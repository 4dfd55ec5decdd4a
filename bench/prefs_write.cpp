// One stored-record write: the save record (a JSON text of about 2 KB) written through
// PlayerPrefs, each write its own committed transaction. "changed" writes a new value
// every time; "unchanged" rewrites the value the key holds (nothing is committed).
// goal_ratio is the time of one write over the 0.5 ms goal (1.0 or less meets it).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "platform/engine/engine.h"
#include "platform/engine/prefs.h"

namespace {
using namespace engine;

constexpr double kGoalSeconds = 0.5e-3;

std::string Record(int n) {
  std::string s = "{\"Units\":{";
  for (int i = 0; i < 60; ++i) s += "\"" + std::to_string(i) + "\":{\"level\":" + std::to_string((i + n) % 9) + ",\"race\":1},";
  s += "\"n\":" + std::to_string(n) + "}}";
  return s;
}

void Run(benchmark::State& state, bool change) {
  EngineOptions o;
  o.consoleLog = false;
  o.dataDir = "/tmp/mb-bench-prefs";
  std::filesystem::remove_all(o.dataDir);
  Engine::Create(o);
  PlayerPrefs::SetString("SaveGameData", Record(0));
  int n = 0;
  for (auto _ : state) PlayerPrefs::SetString("SaveGameData", Record(change ? ++n : 0));
  state.counters["goal_ratio"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kGoalSeconds,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  Engine::Destroy();
}

void BM_PrefsWriteChanged(benchmark::State& state) { Run(state, true); }
void BM_PrefsWriteUnchanged(benchmark::State& state) { Run(state, false); }
BENCHMARK(BM_PrefsWriteChanged)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_PrefsWriteUnchanged)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
