// The compute limit of a fight's frame: the same per-unit work as the game's fight (find
// the nearest living enemy, test the attack box ahead against every unit, turn and step
// towards the target or strike it) over flat arrays, brute force, with no engine,
// objects or physics world. Sizes as bench_fight_scaling; prints time per frame.
//   bench_fight_kernel [--frames F]
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr int kSizes[] = {15, 30, 60, 120, 200, 400};
constexpr float kDt = 1.0f / 60.0f;

struct Army {
  std::vector<float> x, z, heading, health, cooldown, range, speed;
  std::vector<int> team;
  size_t size() const { return x.size(); }
};

Army Make(int perSide) {
  Army a;
  for (int side = 0; side < 2; ++side)
    for (int i = 0; i < perSide; ++i) {
      float z = 3.0f + static_cast<float>(i / 5) * 1.5f;
      a.x.push_back(static_cast<float>(i % 5 - 2));
      a.z.push_back(side == 0 ? -z : z);
      a.heading.push_back(side == 0 ? 0.0f : 3.14159265f);
      a.health.push_back(100.0f + static_cast<float>(i % 5) * 50.0f);
      a.cooldown.push_back(0.0f);
      a.range.push_back(i % 3 == 0 ? 6.0f : 1.5f);
      a.speed.push_back(1.0f + static_cast<float>(i % 5) * 0.1f);
      a.team.push_back(side);
    }
  return a;
}

// One frame of every living unit's work.
void Frame(Army& a) {
  const size_t n = a.size();
  for (size_t i = 0; i < n; ++i) {
    if (a.health[i] <= 0) continue;
    // Nearest living enemy.
    int best = -1;
    float bestD = 0;
    for (size_t j = 0; j < n; ++j) {
      if (a.team[j] == a.team[i] || a.health[j] <= 0) continue;
      float dx = a.x[j] - a.x[i], dz = a.z[j] - a.z[i];
      float d = dx * dx + dz * dz;
      if (best < 0 || d < bestD) best = static_cast<int>(j), bestD = d;
    }
    if (best < 0) continue;
    // Any opposing unit inside the box ahead (half sizes 0.5 across, range along).
    float fx = std::sin(a.heading[i]), fz = std::cos(a.heading[i]);
    bool inRange = false;
    for (size_t j = 0; j < n && !inRange; ++j) {
      if (j == i || a.health[j] <= 0 || a.team[j] == a.team[i]) continue;
      float dx = a.x[j] - a.x[i], dz = a.z[j] - a.z[i];
      float along = dx * fx + dz * fz, across = dx * fz - dz * fx;
      inRange = std::fabs(along) <= a.range[i] + 0.3f && std::fabs(across) <= 0.8f;
    }
    a.cooldown[i] -= kDt;
    if (inRange) {
      if (a.cooldown[i] <= 0) {
        a.health[best] -= 20.0f;
        a.cooldown[i] = 1.0f;
      }
      continue;
    }
    float want = std::atan2(a.x[best] - a.x[i], a.z[best] - a.z[i]);
    a.heading[i] += (want - a.heading[i]) * std::min(1.0f, kDt * a.speed[i]);
    a.x[i] += std::sin(a.heading[i]) * a.speed[i] * kDt;
    a.z[i] += std::cos(a.heading[i]) * a.speed[i] * kDt;
  }
}

int FramesArg(int argc, char** argv) {
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "--frames") == 0) return std::max(1, std::atoi(argv[i + 1]));
  return 240;
}
}  // namespace

int main(int argc, char** argv) {
  const int frames = FramesArg(argc, argv);
  std::printf("%-10s %14s\n", "per side", "us per frame");
  volatile float sink = 0;
  for (int n : kSizes) {
    std::vector<double> runs;
    for (int r = 0; r < 5; ++r) {
      Army a = Make(n);
      auto start = std::chrono::steady_clock::now();
      for (int f = 0; f < frames; ++f) Frame(a);
      runs.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / frames);
      sink = sink + a.health[0];
    }
    std::sort(runs.begin(), runs.end());
    std::printf("%-10d %14.2f\n", n, runs[runs.size() / 2] * 1e6);
  }
  return sink > 1e30f ? 1 : 0;
}
