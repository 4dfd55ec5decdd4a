// A whole level in the headless program, start-up included, measured from outside: the
// program is started on a fresh data folder and driven through its standard input (the
// automation protocol) as a script plays the first level: it waits for the level to load,
// follows the tutorial's hand (buy, merge, fight), asks for the state once a game second
// until the fight is over, then runs on to a minute of game time and quits. Every answer
// is checked: a refused command fails the run. Prints the start-up time (spawn to the first
// answer), the simulated seconds per wall-clock second of the whole run, and both as ratios
// to their goals, the median of several runs.
//   bench_headless_level [--program PATH] [--runs N] [--script-out FILE]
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

// The text after the first member of that name: a state answer names the battle's
// "playing" before any other (the music's comes later).
std::string FirstValue(const std::string& line, const char* name) {
  std::string key = std::string("\"") + name + "\":";
  size_t at = line.find(key);
  if (at == std::string::npos) return "";
  size_t from = at + key.size();
  return line.substr(from, line.find_first_of(",}", from) - from);
}

// Every answer starts {"do":"...","ok":true or false: the name is written escaped, so the
// first "ok" member after it is the answer's own (a field further on may hold one too).
bool Ok(const std::string& answer) {
  size_t at = answer.find(",\"ok\":");
  return at != std::string::npos && answer.compare(at + 6, 4, "true") == 0;
}

struct Run {
  double startup = 0, wall = 0, simulated = 0;
  bool ok = false;
  std::string why;  // what failed
  std::vector<std::string> commands;  // what was sent, in order
};

Run OneLevel(const std::string& program, int index) {
  Run r;
  std::string dir = "/tmp/mb-bench-headless-" + std::to_string(getpid()) + "-" + std::to_string(index);
  std::filesystem::remove_all(dir);
  auto start = Clock::now();
  Child c;
  if (!c.Start(program, dir)) return r;
  std::string refused;  // the first command the program refused, with its answer
  auto ask = [&](const std::string& command) {
    r.commands.push_back(command);
    std::string answer = c.Ask(command);
    if (!Ok(answer) && refused.empty()) refused = command + " was refused: " + answer.substr(0, 300);
    return answer;
  };
  auto fail = [&](const std::string& why) {
    r.why = refused.empty() || refused == why ? why : refused + "; then " + why;
    c.Finish();
    std::filesystem::remove_all(dir);
    return r;
  };
  std::string state = ask("{\"do\":\"state\"}");
  r.startup = std::chrono::duration<double>(Clock::now() - start).count();
  if (!Ok(state)) return fail("the first state answer: " + state);
  // The shell loads the first level and its tutorial starts: a look every tenth of a game
  // second.
  auto tutorialRunning = [](const std::string& answer) {
    return answer.find("\"tutorial\":{\"running\":true") != std::string::npos;
  };
  for (int i = 0; FirstValue(state, "playing") == "null" || !tutorialRunning(state); ++i) {
    if (i == 100) return fail("no level and tutorial after 10 game seconds");
    ask("{\"do\":\"seconds\",\"s\":0.1}");
    state = ask("{\"do\":\"state\"}");
  }
  // A new player's first level is its tutorial: the hand shows the buy, the merge and the
  // fight button, one step at a time.
  for (int step = 0;; ++step) {
    if (step == 20) return fail("the tutorial did not end in 20 steps");
    std::string answer = ask("{\"do\":\"tutorial_step\"}");
    if (!Ok(answer)) return fail("tutorial_step: " + answer);
    ask("{\"do\":\"seconds\",\"s\":0.5}");
    if (FirstValue(answer, "running") == "false") break;
  }
  for (int s = 0;; ++s) {
    if (s == 600) return fail("the fight did not end in 600 game seconds");
    ask("{\"do\":\"seconds\",\"s\":1}");
    state = ask("{\"do\":\"state\"}");
    if (FirstValue(state, "playing") == "false") break;
  }
  // The result screen and what follows, up to a minute of game time in all.
  double now = Field(state, "time");
  if (now < kLevelSeconds) ask("{\"do\":\"seconds\",\"s\":" + std::to_string(kLevelSeconds - now) + "}");
  state = ask("{\"do\":\"state\"}");
  if (!Ok(state) || state.find("\"popups\":[\"PopupVictory\"]") == std::string::npos)
    return fail("no victory popup at the end: " + state.substr(0, 300));
  if (!refused.empty()) return fail(refused);
  r.simulated = Field(state, "time");
  ask("{\"do\":\"quit\"}");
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
  std::string scriptOut;  // the commands of the first run, one a line (for callgrind)
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--program") == 0) program = argv[i + 1];
    if (std::strcmp(argv[i], "--runs") == 0) runs = std::max(1, std::atoi(argv[i + 1]));
    if (std::strcmp(argv[i], "--script-out") == 0) scriptOut = argv[i + 1];
  }
  signal(SIGPIPE, SIG_IGN);
  std::vector<double> startups, speeds;
  double simulated = 0;
  for (int i = 0; i < runs; ++i) {
    Run r = OneLevel(program, i);
    if (!r.ok) {
      std::fprintf(stderr, "run %d failed (program %s): %s\n", i, program.c_str(), r.why.c_str());
      return 1;
    }
    if (i == 0 && !scriptOut.empty()) {
      if (FILE* f = std::fopen(scriptOut.c_str(), "w")) {
        for (auto& command : r.commands) std::fprintf(f, "%s\n", command.c_str());
        std::fclose(f);
      }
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
