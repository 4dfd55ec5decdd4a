// The balance simulator's speed, measured from outside: one 100-level campaign of the
// greedy policy on one worker, in simulated (game) seconds per wall-clock second against
// the goal, then the same number of shorter campaigns on one worker and on four, and the
// speed-up that the four give.
//   bench_balance_campaign [--program PATH] [--levels A-B] [--short A-B]
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#ifndef MB_BALANCE_PATH
#define MB_BALANCE_PATH "tools/balance/mb-balance"
#endif

namespace {
constexpr double kGoalSpeed = 1000.0;  // simulated seconds per wall second, one worker
constexpr int kWorkers = 4;

struct Result {
  double wall = 0, simulated = 0;
  bool ok = false;
};

// Runs the simulator and reads its closing line: "... N game seconds in W s ...".
Result Simulate(const std::string& program, const std::string& args) {
  std::string out = "/tmp/mb-bench-balance-" + std::to_string(getpid());
  std::filesystem::remove_all(out);
  std::string cmd = program + " " + args + " --out " + out + " 2>&1 >/dev/null | tail -n 1";
  Result r;
  auto start = std::chrono::steady_clock::now();
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  char line[512] = {0};
  std::string last;
  while (std::fgets(line, sizeof line, p)) last = line;
  int status = pclose(p);
  r.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const char* at = std::strstr(last.c_str(), "campaigns, ");
  if (at) r.simulated = std::atof(at + std::strlen("campaigns, "));
  r.ok = status == 0 && r.simulated > 0;
  if (!r.ok) std::fprintf(stderr, "bench: %s gave: %s", cmd.c_str(), last.c_str());
  std::filesystem::remove_all(out);
  return r;
}
}  // namespace

int main(int argc, char** argv) {
  std::string program = MB_BALANCE_PATH, levels = "1-100", shortLevels = "1-40";
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--program") == 0) program = argv[i + 1];
    if (std::strcmp(argv[i], "--levels") == 0) levels = argv[i + 1];
    if (std::strcmp(argv[i], "--short") == 0) shortLevels = argv[i + 1];
  }
  Result one = Simulate(program, "--policy greedy --levels " + levels + " -j 1");
  std::string many = "--policy greedy --campaigns " + std::to_string(kWorkers) + " --levels " + shortLevels;
  Result serial = Simulate(program, many + " -j 1");
  Result parallel = Simulate(program, many + " -j " + std::to_string(kWorkers));
  if (!one.ok || !serial.ok || !parallel.ok) return 1;
  double speed = one.simulated / one.wall;
  std::printf("figure                                   value        goal   ratio to goal\n");
  std::printf("greedy campaign, levels %-7s 1 worker %8.0fx %10.0fx %10.2f\n", levels.c_str(), speed, kGoalSpeed,
              speed / kGoalSpeed);
  std::printf("  (%.0f game seconds in %.1f s)\n", one.simulated, one.wall);
  std::printf("%d campaigns, levels %-7s 1 worker  %8.1f s\n", kWorkers, shortLevels.c_str(), serial.wall);
  std::printf("%d campaigns, levels %-7s %d workers %8.1f s   speed-up %.2fx (of %d)\n", kWorkers, shortLevels.c_str(),
              kWorkers, parallel.wall, serial.wall / parallel.wall, kWorkers);
  return 0;
}
