// How a fight's frame grows with the army: N shipped units against N (mixed races and
// levels) on the virtual clock, N = 15, 30, 60, 120, 200, 400. For each N the mean time of
// a whole engine frame (AI, movement, physics queries, projectiles, animation) over the
// fight's first seconds, the median of several fights; then the growth exponent (the
// slope of log time against log units, fitted over every N and between 200 and 400) and
// each figure as a ratio to its goal (1.0 or less meets it).
//   bench_fight_scaling [--frames F] [--repeats R] [--max N] [--only N]
// --only N measures that one size (for a profiler: callgrind at 200 and at 400 a side).
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <vector>

#include "content/content.h"
#include "content/units/unit_prefabs.h"
#include "content/units/unit_skirmish.h"
#include "platform/engine/engine.h"

namespace {
using namespace engine;

constexpr int kSizes[] = {15, 30, 60, 120, 200, 400};
constexpr double kGoal15 = 50e-6;     // seconds a frame at 15 a side
constexpr double kGoal200 = 2e-3;     // seconds a frame at 200 a side
constexpr double kGoalExponent = 1.2;

std::vector<UnitEntity> Army(int n, int shift) {
  std::vector<UnitEntity> out;
  for (int i = 0; i < n; ++i) out.emplace_back((i + shift) % 5, (i + shift) % 3 == 0 ? Race::Ranger : Race::Melee);
  return out;
}

// Mean seconds of one frame over the first `frames` frames of a fresh fight.
double OneFight(UnitManager& catalog, int n, int frames) {
  auto* s = GameObject::Create("Skirmish")->AddComponent<content::Skirmish>();
  s->Build(catalog, Army(n, 0), Army(n, 1));
  Engine::Get().Step();
  s->Fight();
  double seconds = 0;
  int measured = 0;
  for (int f = 0; f < frames && !s->IsOver(); ++f) {
    auto start = std::chrono::steady_clock::now();
    Engine::Get().Step();
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    measured++;
  }
  Destroy(s->gameObject());
  Engine::Get().Step();
  return measured ? seconds / measured : 0.0;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0.0 : v[v.size() / 2];
}

double Slope(const std::vector<double>& x, const std::vector<double>& y) {
  double mx = 0, my = 0;
  for (size_t i = 0; i < x.size(); ++i) mx += x[i], my += y[i];
  mx /= x.size();
  my /= y.size();
  double sxy = 0, sxx = 0;
  for (size_t i = 0; i < x.size(); ++i) sxy += (x[i] - mx) * (y[i] - my), sxx += (x[i] - mx) * (x[i] - mx);
  return sxx > 0 ? sxy / sxx : 0.0;
}

int IntArg(int argc, char** argv, const char* name, int fallback) {
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], name) == 0) return std::max(1, std::atoi(argv[i + 1]));
  return fallback;
}
}  // namespace

int main(int argc, char** argv) {
  const int frames = IntArg(argc, argv, "--frames", 240);
  const int repeats = IntArg(argc, argv, "--repeats", 3);
  const int maxSize = IntArg(argc, argv, "--max", 400);
  const int only = IntArg(argc, argv, "--only", 0);
  EngineOptions o;
  o.consoleLog = false;
  o.dataDir = "/tmp/mb-bench-fight-scaling";
  Engine::Create(o);
  content::RegisterUnitPrefabs();
  auto* catalog = content::AddUnitCatalog(*GameObject::Create("UnitManager"));
  OneFight(*catalog, 15, 60);  // warm-up: pools, trees, caches

  std::printf("%-10s %14s %14s\n", "per side", "us per frame", "us per unit");
  std::vector<double> logN, logT;
  double t15 = 0, t200 = 0, t400 = 0;
  std::vector<int> sizes(std::begin(kSizes), std::end(kSizes));
  if (only > 0) sizes = {only};
  for (int n : sizes) {
    if (n > maxSize) break;
    std::vector<double> runs;
    for (int r = 0; r < repeats; ++r) runs.push_back(OneFight(*catalog, n, frames));
    double t = Median(runs);
    std::printf("%-10d %14.1f %14.3f\n", n, t * 1e6, t * 1e6 / (2.0 * n));
    std::fflush(stdout);
    logN.push_back(std::log(2.0 * n));
    logT.push_back(std::log(t));
    if (n == 15) t15 = t;
    if (n == 200) t200 = t;
    if (n == 400) t400 = t;
  }
  double exponent = Slope(logN, logT);
  std::printf("growth exponent, all sizes: %.2f\n", exponent);
  double tail = t200 > 0 && t400 > 0 ? std::log(t400 / t200) / std::log(2.0) : 0.0;
  if (tail > 0) std::printf("growth exponent, 200 to 400: %.2f\n", tail);
  std::printf("\nfigure                      value        goal      ratio to goal\n");
  std::printf("frame, 15 a side          %8.1f us %8.1f us %8.2f\n", t15 * 1e6, kGoal15 * 1e6, t15 / kGoal15);
  if (t200 > 0)
    std::printf("frame, 200 a side         %8.3f ms %8.3f ms %8.2f\n", t200 * 1e3, kGoal200 * 1e3, t200 / kGoal200);
  std::printf("growth exponent           %8.2f    %8.2f    %8.2f\n", exponent, kGoalExponent, exponent / kGoalExponent);
  if (tail > 0)
    std::printf("growth exponent 200-400   %8.2f    %8.2f    %8.2f\n", tail, kGoalExponent, tail / kGoalExponent);
  Engine::Destroy();
  return 0;
}
