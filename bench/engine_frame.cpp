// One engine frame with 1,000 active objects that each run an update hook and 100 running
// tweens. The "budget_pct" counter is the per cent of a 60 fps frame (16.67 ms) one frame takes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

#include "platform/engine/engine.h"
#include "platform/engine/tween.h"

namespace {
using namespace engine;

class Wobble : public Behaviour {
 public:
  void Update() override {
    _phase += Time::deltaTime();
    transform()->SetLocalPosition({std::sin(_phase), 0, 0});
  }

 private:
  float _phase = 0;
};

void BM_EngineFrame(benchmark::State& state) {
  EngineOptions o;
  o.consoleLog = false;
  o.dataDir = "/tmp/mb-bench-engine";
  Engine::Create(o);
  const int objects = static_cast<int>(state.range(0));
  for (int i = 0; i < objects; ++i) GameObject::Create("o" + std::to_string(i))->AddComponent<Wobble>();
  for (int i = 0; i < 100; ++i) {
    auto* go = GameObject::Create("t" + std::to_string(i));
    Tweens::Move(go->transform(), {0, 1, 0}, 1.0f)->SetLoops(-1, LoopType::Yoyo);
  }
  Engine::Get().Step();
  auto start = std::chrono::steady_clock::now();
  for (auto _ : state) Engine::Get().Step();
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // Per cent of the 16.67 ms frame budget one frame takes.
  state.counters["budget_pct"] = 100.0 * seconds / static_cast<double>(state.iterations()) / (1.0 / 60.0);
  Engine::Destroy();
}
BENCHMARK(BM_EngineFrame)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond);

}  // namespace
