// Physics queries at game scale: 1,000 colliders, then 1,000 ray casts and 1,000 oriented
// box overlaps a frame. Reports time per query and a frame's share of the 16.67 ms
// budget (budget_pct: 100 would use the whole frame).
#include <array>
#include <chrono>
#include <random>

#include <benchmark/benchmark.h>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/physics.h"

using namespace engine;

namespace {

constexpr int kColliders = 1000;
constexpr int kQueries = 1000;
constexpr double kFrameBudget = 1.0 / 60.0;

struct Scene {
  std::vector<GameObject*> objects;
  std::vector<glm::vec3> rayOrigins, rayDirs, boxCentres;
  std::vector<glm::quat> boxTurns;
  int unitMask = 0;

  Scene() {
    EngineOptions o;
    o.consoleLog = false;
    Engine::Create(o);
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> pos(-25.0f, 25.0f), angle(0.0f, 6.2831853f), unit(0.0f, 1.0f);
    int unitLayer = LayerMask::NameToLayer("Unit");
    unitMask = 1 << unitLayer;
    for (int i = 0; i < kColliders; ++i) {
      GameObject* go = GameObject::Create("C" + std::to_string(i));
      go->SetLayer(i % 2 ? unitLayer : 0);
      go->transform()->SetPosition({pos(rng), 0.0f, pos(rng)});
      go->transform()->SetRotation(glm::angleAxis(angle(rng), glm::vec3(0, 1, 0)));
      if (i % 3 == 0) go->AddComponent<SphereCollider>()->SetRadius(0.4f);
      else if (i % 3 == 1) go->AddComponent<BoxCollider>()->SetSize({0.8f, 1.6f, 0.8f});
      else go->AddComponent<CapsuleCollider>()->SetRadius(0.3f);
      objects.push_back(go);
    }
    for (int i = 0; i < kQueries; ++i) {
      rayOrigins.push_back({pos(rng), 0.2f, pos(rng)});
      float a = angle(rng);
      rayDirs.push_back({std::cos(a), 0.0f, std::sin(a)});
      boxCentres.push_back({pos(rng), 0.0f, pos(rng)});
      boxTurns.push_back(glm::angleAxis(angle(rng), glm::vec3(0, 1, 0)));
    }
    Engine::Get().Step();
  }
  ~Scene() { Engine::Destroy(); }

  int Rays() {
    int hits = 0;
    RaycastHit hit;
    for (int i = 0; i < kQueries; ++i)
      hits += Physics::Raycast(rayOrigins[i], rayDirs[i], hit, 10.0f, unitMask) ? 1 : 0;
    return hits;
  }
  int Boxes() {
    int found = 0;
    std::array<Collider*, 10> buffer{};
    for (int i = 0; i < kQueries; ++i)
      found += Physics::OverlapBoxNonAlloc(boxCentres[i], {0.5f, 1.0f, 1.5f}, buffer, boxTurns[i], unitMask);
    return found;
  }
  void MoveAll(float dx) {
    for (auto* go : objects) go->transform()->Translate({dx, 0, 0});
  }
};

void PerQuery(benchmark::State& state) {
  state.counters["per_query"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kQueries, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The per cent of the frame budget one iteration took, timed from `start` (taken just
// before the benchmark's loop).
void PerFrame(benchmark::State& state, std::chrono::steady_clock::time_point start) {
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  state.counters["budget_pct"] = 100.0 * seconds / static_cast<double>(state.iterations()) / kFrameBudget;
}

void BM_Raycasts(benchmark::State& state) {
  Scene scene;
  for (auto _ : state) benchmark::DoNotOptimize(scene.Rays());
  PerQuery(state);
}
BENCHMARK(BM_Raycasts)->Unit(benchmark::kMillisecond);

void BM_BoxOverlaps(benchmark::State& state) {
  Scene scene;
  for (auto _ : state) benchmark::DoNotOptimize(scene.Boxes());
  PerQuery(state);
}
BENCHMARK(BM_BoxOverlaps)->Unit(benchmark::kMillisecond);

// A frame's worth of both, with nothing moving.
void BM_FrameOfQueries(benchmark::State& state) {
  Scene scene;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    benchmark::DoNotOptimize(scene.Rays());
    benchmark::DoNotOptimize(scene.Boxes());
  }
  PerFrame(state, start);
}
BENCHMARK(BM_FrameOfQueries)->Unit(benchmark::kMillisecond);

// The same with every collider moved first, so the queries also pay for the sync.
void BM_FrameOfQueriesAllMoving(benchmark::State& state) {
  Scene scene;
  float dx = 0.001f;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    scene.MoveAll(dx);
    dx = -dx;
    benchmark::DoNotOptimize(scene.Rays());
    benchmark::DoNotOptimize(scene.Boxes());
  }
  PerFrame(state, start);
}
BENCHMARK(BM_FrameOfQueriesAllMoving)->Unit(benchmark::kMillisecond);

// A whole engine frame (simulation step and trigger scan included) plus the queries.
void BM_EngineFrameWithQueries(benchmark::State& state) {
  Scene scene;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    Engine::Get().Step();
    benchmark::DoNotOptimize(scene.Rays());
    benchmark::DoNotOptimize(scene.Boxes());
  }
  PerFrame(state, start);
}
BENCHMARK(BM_EngineFrameWithQueries)->Unit(benchmark::kMillisecond);

}  // namespace
