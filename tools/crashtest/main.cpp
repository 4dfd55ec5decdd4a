// mb-crashtest: crash trials of the headless program's stored records (see
// docs/engine-io.md). Kills the program with SIGKILL at random moments while it plays and
// checks after each kill that the preferences store opens, passes SQLite's integrity
// check, and holds for every key the last committed value or the one being committed;
// then a full-disk trial and a read-only-folder trial. Prints trials, lost, corrupt.
//   mb-crashtest --trials 1000 --jobs 4
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/cli/command_line.h"
#include "platform/engine/debug.h"
#include "tools/crashtest/trials.h"

namespace fs = std::filesystem;

namespace {
void PrintProblems(const std::vector<std::string>& problems) {
  for (auto& p : problems) std::printf("  %s\n", p.c_str());
}

void PrintStress(const char* name, const crashtest::StressReport& r) {
  std::printf("%s: %s; %s; %d write(s) refused", name, r.passed ? "passed" : "FAILED", r.detail.c_str(), r.refusedWrites);
  if (!r.logLine.empty()) std::printf("; logged \"%s\"", r.logLine.substr(0, 160).c_str());
  std::printf("\n");
  PrintProblems(r.problems);
}
}  // namespace

int main(int argc, char** argv) {
  engine::CommandLine app{"Crash trials of the stored records: kill, full disk, read-only folder"};
  crashtest::TrialOptions o;
  o.program = MB_CRASHTEST_PROGRAM;
  std::string only = "all";
  bool keep = false;
  app.Option("--program", o.program, "the game program (default: this build's mergebattle)");
  app.Option("--trials", o.trials, "kill trials").Range(1, 1000000);
  app.Option("--jobs", o.jobs, "programs run side by side").Range(1, 64);
  app.Option("--chain", o.chainLength, "kill trials on one data folder").Range(1, 100000);
  app.Option("--levels", o.levels, "levels one run plays before it quits").Range(1, 1000);
  app.Option("--seed", o.seed, "seed of the kill times and the program's runs");
  app.Option("--work", o.workDir, "folder for the trials' data (default: a new one under the temp folder)");
  app.Option("--only", only, "kill, disk-full, read-only or all")
      .OneOf({"all", "kill", "disk-full", "read-only"});
  app.Flag("--keep", keep, "keep the work folder");
  app.Flag("--verbose", o.verbose, "a line per kill trial");
  if (auto status = app.Parse(argc, argv)) return *status;
  o.keep = keep;

  engine::Debug::SetConsoleEnabled(false);
  bool madeWork = o.workDir.empty();
  if (madeWork) {
    std::string pattern = (fs::temp_directory_path() / "mb-crashtest-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
      std::fprintf(stderr, "crashtest: cannot make a work folder\n");
      return 2;
    }
    o.workDir = pattern;
    // The read-only trial's runs may be another user's, who must reach their folders.
    fs::permissions(o.workDir, fs::perms(0755));
  }
  fs::create_directories(o.workDir);
  if (!fs::exists(o.program)) {
    std::fprintf(stderr, "crashtest: no program at %s\n", o.program.c_str());
    return 2;
  }
  std::printf("crashtest: program %s, work folder %s\n", o.program.c_str(), o.workDir.c_str());
  std::fflush(stdout);

  bool clean = true;
  if (only == "all" || only == "kill") {
    crashtest::KillReport k = crashtest::RunKillTrials(o);
    std::printf("crashtest: trials %d, lost %d, corrupt %d\n", k.trials, k.lost, k.corrupt);
    std::printf("crashtest: %d killed mid-run, %d finished before their kill, %d crash(es); %zu commits; a full run "
                "takes %.2f s; %.1f s in all with %d job(s)\n",
                k.killedMidRun, k.finishedFirst, k.crashes, k.commits, k.fullRunSeconds, k.seconds, o.jobs);
    PrintProblems(k.problems);
    clean = clean && k.lost == 0 && k.corrupt == 0 && k.crashes == 0 && k.trials == o.trials;
  }
  if (only == "all" || only == "disk-full") {
    auto r = crashtest::RunDiskFullTrial(o);
    PrintStress("disk-full", r);
    clean = clean && r.passed;
  }
  if (only == "all" || only == "read-only") {
    auto r = crashtest::RunReadOnlyTrial(o);
    PrintStress("read-only", r);
    clean = clean && r.passed;
  }
  if (madeWork && !keep && clean) fs::remove_all(o.workDir);
  std::printf("crashtest: %s\n", clean ? "clean" : "FAILED");
  return clean ? 0 : 1;
}
