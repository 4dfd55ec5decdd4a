// One engine frame with 1,000 active objects that each run an update hook and 100 running
// tweens, and one of a scene whose components mostly wait. The "budget_pct" counter is the
// per cent of a 60 fps frame (16.67 ms) one frame takes.
// Beside it, the look-ups a frame makes many times: a component by class on an object of
// several, a search of every object for one component, a world pose deep in a hierarchy.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <vector>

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

// A frame of a scene most of whose components wait: 1,000 active objects that update,
// 3,000 with an Update on inactive objects (closed popups, pooled units), 2,000 without any
// frame hook; every frame one pooled object is switched on and another off, a coroutine
// ends and an object is made and destroyed (a shot, an effect).
class Pulse : public Behaviour {
 public:
  void Update() override {
    StartCoroutine(Blink());
    Destroy(GameObject::Create("shot"));
  }

 private:
  static Coroutine Blink() { co_await NextFrame(); }
};
class Idle : public Behaviour {};

void BM_EngineFrameMostlyWaiting(benchmark::State& state) {
  EngineOptions o;
  o.consoleLog = false;
  o.dataDir = "/tmp/mb-bench-engine";
  Engine::Create(o);
  for (int i = 0; i < 1000; ++i) GameObject::Create("active")->AddComponent<Wobble>();
  std::vector<GameObject*> pool;
  for (int i = 0; i < 100; ++i) {
    GameObject* closed = GameObject::Create("closed");
    for (int k = 0; k < 30; ++k) GameObject::Create("part", closed->transform())->AddComponent<Wobble>();
    closed->SetActive(false);
    pool.push_back(closed);
  }
  for (int i = 0; i < 2000; ++i) GameObject::Create("still")->AddComponent<Idle>();
  GameObject::Create("pulse")->AddComponent<Pulse>();
  Engine::Get().Step();
  size_t next = 0;
  for (auto _ : state) {
    pool[next % pool.size()]->SetActive(false);
    pool[(next + 1) % pool.size()]->SetActive(true);
    ++next;
    Engine::Get().Step();
  }
  Engine::Destroy();
}
BENCHMARK(BM_EngineFrameMostlyWaiting)->Unit(benchmark::kMicrosecond);

template <int N>
class Part : public Behaviour {};
class Missing : public Behaviour {};

EngineOptions QuietOptions() {
  EngineOptions o;
  o.consoleLog = false;
  o.dataDir = "/tmp/mb-bench-engine";
  return o;
}

// GetComponent of the last of eight components, and of a class the object lacks.
void BM_GetComponent(benchmark::State& state) {
  Engine::Create(QuietOptions());
  GameObject* go = GameObject::Create("o");
  go->AddComponent<Part<0>>(), go->AddComponent<Part<1>>(), go->AddComponent<Part<2>>(), go->AddComponent<Part<3>>();
  go->AddComponent<Part<4>>(), go->AddComponent<Part<5>>(), go->AddComponent<Part<6>>(), go->AddComponent<Wobble>();
  const bool present = state.range(0) == 1;
  for (auto _ : state) {
    if (present) benchmark::DoNotOptimize(go->GetComponent<Wobble>());
    else benchmark::DoNotOptimize(go->GetComponent<Missing>());
  }
  Engine::Destroy();
}
BENCHMARK(BM_GetComponent)->Arg(1)->Arg(0)->Unit(benchmark::kNanosecond);

// FindObjectOfType over 2,000 objects, the one asked for made last; asked once a frame with
// one object's activity switched in between (arg 1), or with nothing changed (arg 0).
void BM_FindObjectOfType(benchmark::State& state) {
  Engine::Create(QuietOptions());
  for (int i = 0; i < 2000; ++i) GameObject::Create("o")->AddComponent<Part<0>>();
  GameObject* flipped = GameObject::Create("flip");
  GameObject::Create("last")->AddComponent<Missing>();
  const bool changing = state.range(0) == 1;
  for (auto _ : state) {
    if (changing) flipped->SetActive(!flipped->activeSelf());
    benchmark::DoNotOptimize(FindObjectOfType<Missing>());
  }
  Engine::Destroy();
}
BENCHMARK(BM_FindObjectOfType)->Arg(1)->Arg(0)->Unit(benchmark::kNanosecond);

// A leaf eight levels down placed in world space and read back, its parents still.
void BM_DeepWorldPose(benchmark::State& state) {
  Engine::Create(QuietOptions());
  Transform* t = nullptr;
  for (int i = 0; i < 8; ++i) {
    t = GameObject::Create("n", t)->transform();
    t->SetLocalPosition({1, 0, 0});
    t->SetLocalEulerAngles({0, 10, 0});
  }
  float x = 0;
  for (auto _ : state) {
    x += 0.001f;
    t->SetPosition({x, 1, 2});
    benchmark::DoNotOptimize(t->position());
    benchmark::DoNotOptimize(t->rotation());
  }
  Engine::Destroy();
}
BENCHMARK(BM_DeepWorldPose)->Unit(benchmark::kNanosecond);

}  // namespace
