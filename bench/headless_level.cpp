// A whole level in the headless program, start-up included, measured from outside: the
// program is started on a fresh data folder and driven through its standard input (the
// automation protocol): buy units, fight, run whole seconds until the fight is over,
// then on to a minute of game time, quit. Prints the start-up time (spawn to the first answer), the simulated seconds per
// wall-clock second of the whole run, and both as ratios to their goals, the median of
// several runs.
//   bench_headless_level [--program PATH] [--runs N]
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#ifndef MB_PROGRAM_PATH
#define MB_PROGRAM_PATH "app/mergebattle"
#endif

namespace {
using Clock = std::chrono::steady_clock;

constexpr double kGoalSpeed = 2000.0;       // simulated seconds per wall second
constexpr double kLevelSeconds = 60.0;      // game time of one run: the fight, the result, the rest idle
constexpr double kBaselineStartup = 0.055;  // seconds, before the start-up work: the goal is half

struct Child {
  pid_t pid = -1;
  FILE* in = nullptr;   // its standard input
  FILE* out = nullptr;  // its standard output

  bool Start(const std::string& program, const std::string& dataDir) {
    int toChild[2], fromChild[2];
    if (pipe(toChild) != 0 || pipe(fromChild) != 0) return false;
    pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
      dup2(toChild[0], 0);
      dup2(fromChild[1], 1);
      int devnull = open("/dev/null", 1);
      if (devnull >= 0) dup2(devnull, 2);
      close(toChild[1]);
      close(fromChild[0]);
      execl(program.c_str(), program.c_str(), "--headless", "--script", "-", "--data-dir", dataDir.c_str(), "--seed",
            "7", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(toChild[0]);
    close(fromChild[1]);
    in = fdopen(toChild[1], "w");
    out = fdopen(fromChild[0], "r");
    return in && out;
  }
  // Sends one command and returns its answer line ("" when the program is gone).
  std::string Ask(const std::string& command) {
    std::fputs((command + "\n").c_str(), in);
    std::fflush(in);
    std::string line;
    char buf[4096];
    while (std::fgets(buf, sizeof buf, out)) {
      line += buf;
      if (!line.empty() && line.back() == '\n') break;
    }
    return line;
  }
  int Finish() {
    if (in) std::fclose(in);
    if (out) std::fclose(out);
    int status = 0;
    if (pid > 0) waitpid(pid, &status, 0);
    return status;
  }
};

double Field(const std::string& line, const char* name) {
  std::string key = std::string("\"") + name + "\":";
  size_t at = line.find(key);
  return at == std::string::npos ? -1.0 : std::atof(line.c_str() + at + key.size());
}

struct Run {
  double startup = 0, wall = 0, simulated = 0;
  bool ok = false;
};

Run OneLevel(const std::string& program, int index) {
  Run r;
  std::string dir = "/tmp/mb-bench-headless-" + std::to_string(getpid()) + "-" + std::to_string(index);
  std::filesystem::remove_all(dir);
  auto start = Clock::now();
  Child c;
  if (!c.Start(program, dir)) return r;
  std::string first = c.Ask("{\"do\":\"state\"}");
  r.startup = std::chrono::duration<double>(Clock::now() - start).count();
  if (first.find("\"ok\":true") == std::string::npos) {
    c.Finish();
    return r;
  }
  for (const char* race : {"Melee", "Melee", "Ranger", "Melee", "Ranger"})
    c.Ask(std::string("{\"do\":\"buy\",\"race\":\"") + race + "\"}");
  c.Ask("{\"do\":\"fight\"}");
  std::string state;
  for (int s = 0; s < 600; ++s) {
    c.Ask("{\"do\":\"seconds\",\"s\":1}");
    state = c.Ask("{\"do\":\"state\"}");
    if (state.find("\"playing\":false") != std::string::npos) break;
  }
  // The result screen and what follows, up to a minute of game time in all.
  double now = Field(state, "time");
  if (now < kLevelSeconds) c.Ask("{\"do\":\"seconds\",\"s\":" + std::to_string(kLevelSeconds - now) + "}");
  state = c.Ask("{\"do\":\"state\"}");
  r.simulated = Field(state, "time");
  c.Ask("{\"do\":\"quit\"}");
  c.Finish();
  r.wall = std::chrono::duration<double>(Clock::now() - start).count();
  r.ok = r.simulated > 0;
  std::filesystem::remove_all(dir);
  return r;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0.0 : v[v.size() / 2];
}
}  // namespace

int main(int argc, char** argv) {
  std::string program = MB_PROGRAM_PATH;
  int runs = 5;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--program") == 0) program = argv[i + 1];
    if (std::strcmp(argv[i], "--runs") == 0) runs = std::max(1, std::atoi(argv[i + 1]));
  }
  signal(SIGPIPE, SIG_IGN);
  std::vector<double> startups, speeds;
  double simulated = 0;
  for (int i = 0; i < runs; ++i) {
    Run r = OneLevel(program, i);
    if (!r.ok) {
      std::fprintf(stderr, "run %d failed (program %s)\n", i, program.c_str());
      return 1;
    }
    startups.push_back(r.startup);
    speeds.push_back(r.simulated / r.wall);
    simulated = r.simulated;
    std::printf("run %d: start-up %.1f ms, %.1f simulated s in %.3f wall s\n", i, r.startup * 1e3, r.simulated, r.wall);
  }
  double startup = Median(startups), speed = Median(speeds);
  std::printf("\nfigure                          value        goal      ratio to goal\n");
  std::printf("start-up to the first answer %8.1f ms %8.1f ms %8.2f\n", startup * 1e3, kBaselineStartup * 500,
              startup / (kBaselineStartup * 0.5));
  std::printf("whole level (%.0f s), speed   %8.0f x  %8.0f x  %8.2f\n", simulated, speed, kGoalSpeed, kGoalSpeed / speed);
  return 0;
}
