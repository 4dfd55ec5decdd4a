#include "tools/crashtest/trials.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>
#include <sstream>
#include <thread>

#include "tools/crashtest/child_run.h"
#include "tools/crashtest/commit_history.h"
#include "tools/crashtest/play_script.h"
#include "tools/crashtest/store_check.h"

namespace fs = std::filesystem;

namespace crashtest {

namespace {
using Clock = std::chrono::steady_clock;

// The preferences store is one per process: checks take turns.
std::mutex g_checkMutex;
constexpr size_t kProblemsKept = 12;

// The user trials run as when started by root, so permission bits bind them ("nobody").
constexpr uid_t kNobody = 65534;

std::string WriteScript(const std::string& dir, int levels) {
  fs::create_directories(dir);
  std::string path = (fs::path(dir) / "play.jsonl").string();
  std::ofstream(path, std::ios::binary | std::ios::trunc) << PlayScript(levels);
  return path;
}

RunOptions BaseRun(const TrialOptions& o, const std::string& script, const fs::path& chain, int run, unsigned seed) {
  RunOptions r;
  r.program = o.program;
  r.script = script;
  r.dataDir = (chain / "data").string();
  r.commitLog = (chain / ("commits-" + std::to_string(run) + ".log")).string();
  r.stderrFile = (chain / ("stderr-" + std::to_string(run) + ".txt")).string();
  r.seed = seed;
  return r;
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The program's first error line about storing, else its first error line at all.
std::string FirstStoreError(const std::string& stderrFile) {
  std::istringstream lines(ReadAll(stderrFile));
  std::string line, first;
  while (std::getline(lines, line)) {
    if (line.rfind("E ", 0) != 0) continue;
    if (line.find("Preferences") != std::string::npos) return line;
    if (first.empty()) first = line;
  }
  return first;
}

void Keep(std::vector<std::string>& problems, const std::string& problem) {
  if (problems.size() < kProblemsKept) problems.push_back(problem);
}

StoreVerdict Check(const std::string& dataDir, const std::string& scratch, const CommitHistory& history) {
  std::lock_guard<std::mutex> lock(g_checkMutex);
  return CheckStore(dataDir, scratch, history);
}

void Report(const StoreVerdict& v, const std::string& where, std::vector<std::string>& problems) {
  for (auto& l : v.lost) Keep(problems, where + ": lost " + l);
  for (auto& c : v.corrupt) Keep(problems, where + ": corrupt " + c);
}

// Every file and folder below root (root too) owned by uid, for trials that run as it.
void ChownTree(const fs::path& root, uid_t uid) {
  std::error_code ec;
  if (::chown(root.c_str(), uid, uid) != 0) return;
  for (auto& entry : fs::recursive_directory_iterator(root, ec)) (void)::chown(entry.path().c_str(), uid, uid);
}

void SetWritable(const fs::path& dir, bool writable) {
  std::error_code ec;
  auto filePerms = writable ? fs::perms(0644) : fs::perms(0444);
  for (auto& entry : fs::directory_iterator(dir, ec)) fs::permissions(entry.path(), filePerms, ec);
  fs::permissions(dir, writable ? fs::perms(0755) : fs::perms(0555), ec);
}

}  // namespace

KillReport RunKillTrials(const TrialOptions& o) {
  KillReport report;
  Clock::time_point start = Clock::now();
  fs::path root = fs::path(o.workDir) / "kill";
  std::string script = WriteScript(root.string(), o.levels);

  // A full run first: how long one takes sets the range of kill times.
  {
    fs::path chain = root / "calibration";
    RunOptions r = BaseRun(o, script, chain, 0, o.seed);
    fs::create_directories(chain);
    RunResult result = RunProgram(r);
    if (!result.fine() || result.killed) {
      Keep(report.problems, "the calibration run " + result.Describe() + " (see " + r.stderrFile + ")");
      ++report.crashes;
      return report;
    }
    report.fullRunSeconds = result.seconds;
  }

  const int chains = (o.trials + o.chainLength - 1) / std::max(1, o.chainLength);
  std::atomic<int> nextChain{0};
  std::mutex tally;
  auto worker = [&](int workerIndex) {
    std::string scratch = (root / ("scratch-" + std::to_string(workerIndex))).string();
    for (int c = nextChain++; c < chains; c = nextChain++) {
      fs::path chain = root / ("chain-" + std::to_string(c));
      fs::remove_all(chain);
      fs::create_directories(chain);
      std::mt19937 random(o.seed * 7919u + static_cast<unsigned>(c));
      std::uniform_real_distribution<double> when(0.0, report.fullRunSeconds * 1.05);
      CommitHistory history;
      int runs = std::min(o.chainLength, o.trials - c * o.chainLength);
      for (int t = 0; t < runs; ++t) {
        RunOptions r = BaseRun(o, script, chain, t, o.seed * 100003u + static_cast<unsigned>(c * 1000 + t));
        r.killAfterSeconds = when(random);
        RunResult result = RunProgram(r);
        history.ReadFile(r.commitLog);
        StoreVerdict verdict = Check(r.dataDir, scratch, history);
        std::string where = "chain " + std::to_string(c) + " run " + std::to_string(t);
        std::lock_guard<std::mutex> lock(tally);
        ++report.trials;
        if (result.killed) ++report.killedMidRun;
        else ++report.finishedFirst;
        if (!result.fine()) {
          ++report.crashes;
          Keep(report.problems, where + ": the program " + result.Describe() + " (see " + r.stderrFile + ")");
        }
        if (!verdict.lost.empty()) ++report.lost;
        if (!verdict.corrupt.empty() || !verdict.opened) ++report.corrupt;
        Report(verdict, where, report.problems);
        if (o.verbose)
          std::printf("crashtest: %s: %s, %zu keys, %s\n", where.c_str(), result.Describe().c_str(), verdict.keys,
                      verdict.sound() ? "sound" : "NOT SOUND");
        else if (report.trials % 50 == 0)
          std::printf("crashtest: %d of %d trials, lost %d, corrupt %d\n", report.trials, o.trials, report.lost,
                      report.corrupt);
        std::fflush(stdout);
      }
      bool sound = false;
      {
        std::lock_guard<std::mutex> lock(tally);
        report.commits += history.commits();
        sound = report.lost == 0 && report.corrupt == 0 && report.crashes == 0;
      }
      if (!o.keep && sound) fs::remove_all(chain);
    }
    fs::remove_all(scratch);
  };
  std::vector<std::thread> workers;
  for (int j = 0; j < std::max(1, o.jobs); ++j) workers.emplace_back(worker, j);
  for (auto& w : workers) w.join();
  report.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  return report;
}

StressReport RunDiskFullTrial(const TrialOptions& o) {
  StressReport report;
  fs::path chain = fs::path(o.workDir) / "disk-full";
  fs::remove_all(chain);
  fs::create_directories(chain);
  std::string script = WriteScript(chain.string(), o.levels);
  std::string scratch = (chain / "scratch").string();
  CommitHistory history;

  // 1. A normal run leaves records to lose.
  RunOptions first = BaseRun(o, script, chain, 0, o.seed);
  RunResult r0 = RunProgram(first);
  history.ReadFile(first.commitLog);
  if (!r0.fine()) Keep(report.problems, "the first run " + r0.Describe());

  // 2. The same play with every file of the program held to a little more than the
  // store's file: its write-ahead log (kept by the first run's quit) is past the limit or
  // reaches it after a few saves. Larger files of the folder (the analytics store) are
  // refused writes at once.
  std::error_code ec;
  uintmax_t storeSize = fs::file_size(fs::path(first.dataDir) / "prefs.sqlite", ec);
  uintmax_t limit = std::max<uintmax_t>(ec ? 0 : storeSize, 16 * 1024) + 24 * 1024;
  RunOptions full = BaseRun(o, script, chain, 1, o.seed + 1);
  full.fileSizeLimit = static_cast<long>(limit);
  RunResult r1 = RunProgram(full);
  size_t failuresBefore = history.failures();
  history.ReadFile(full.commitLog);
  report.refusedWrites = static_cast<int>(history.failures() - failuresBefore);
  report.logLine = FirstStoreError(full.stderrFile);
  report.detail = "files limited to " + std::to_string(limit / 1024) + " KB (RLIMIT_FSIZE)";
  if (!r1.fine()) Keep(report.problems, "the run on a full disk " + r1.Describe() + " (see " + full.stderrFile + ")");
  if (report.refusedWrites == 0) Keep(report.problems, "no write was refused: the limit was never reached");
  if (report.refusedWrites > 0 && report.logLine.find("Preferences") == std::string::npos)
    Keep(report.problems, "a refused write left no log line of the store");
  StoreVerdict v1 = Check(first.dataDir, scratch, history);
  Report(v1, "after the full disk", report.problems);

  // 3. Room again: the next run opens everything and saves as before.
  RunOptions after = BaseRun(o, script, chain, 2, o.seed + 2);
  RunResult r2 = RunProgram(after);
  size_t commitsBefore = history.commits();
  history.ReadFile(after.commitLog);
  if (!r2.fine()) Keep(report.problems, "the run after the full disk " + r2.Describe());
  if (history.commits() == commitsBefore) Keep(report.problems, "the run after the full disk stored nothing");
  StoreVerdict v2 = Check(first.dataDir, scratch, history);
  Report(v2, "after room came back", report.problems);

  report.passed = report.problems.empty();
  if (report.passed && !o.keep) fs::remove_all(chain);
  return report;
}

StressReport RunReadOnlyTrial(const TrialOptions& o) {
  StressReport report;
  fs::path chain = fs::path(o.workDir) / "read-only";
  fs::remove_all(chain);
  fs::create_directories(chain);
  std::string script = WriteScript(chain.string(), o.levels);
  std::string scratch = (fs::path(o.workDir) / "read-only-scratch").string();
  CommitHistory history;
  // Root writes through any permission bits: the runs of this trial are "nobody" then.
  uid_t runAs = ::geteuid() == 0 ? kNobody : 0;
  report.detail = runAs ? "runs as uid 65534 (the trial was started by root)" : "runs as the calling user";

  RunOptions first = BaseRun(o, script, chain, 0, o.seed);
  first.runAs = runAs;
  fs::create_directories(first.dataDir);
  if (runAs) {
    fs::permissions(chain, fs::perms(0755));
    ChownTree(chain, runAs);
  }
  RunResult r0 = RunProgram(first);
  history.ReadFile(first.commitLog);
  if (!r0.fine()) Keep(report.problems, "the first run " + r0.Describe() + " (see " + first.stderrFile + ")");

  // 2. Mid-run the folder and its files turn read-only. Linux checks permissions when a
  // file is opened, so the store's open files still take writes; every file the program
  // opens from then on is refused.
  RunOptions mid = BaseRun(o, script, chain, 1, o.seed + 1);
  mid.runAs = runAs;
  mid.hookAfterSeconds = std::max(0.05, r0.seconds * 0.5);
  bool turnedMidRun = false;
  mid.hook = [dir = fs::path(mid.dataDir), &turnedMidRun] {
    SetWritable(dir, false);
    turnedMidRun = true;
  };
  if (runAs) ChownTree(chain, runAs);
  RunResult r1 = RunProgram(mid);
  // A run quicker than half the first one (a busy machine slowed the first) ended before
  // its hook: the next run must still find the folder read-only.
  if (!turnedMidRun) SetWritable(mid.dataDir, false);
  history.ReadFile(mid.commitLog);
  if (!r1.fine()) Keep(report.problems, "the run that saw its folder turn read-only " + r1.Describe() + " (see " + mid.stderrFile + ")");

  // 3. A start on the read-only folder: the store cannot write; the game goes on.
  RunOptions ro = BaseRun(o, script, chain, 2, o.seed + 2);
  ro.runAs = runAs;
  // The run's own files beside the folder stay writable for it.
  if (runAs) {
    std::ofstream(ro.commitLog).close();
    (void)::chown(ro.commitLog.c_str(), runAs, runAs);
  }
  RunResult r2 = RunProgram(ro);
  size_t failuresBefore = history.failures();
  history.ReadFile(ro.commitLog);
  report.refusedWrites = static_cast<int>(history.failures() - failuresBefore);
  report.logLine = FirstStoreError(ro.stderrFile);
  if (!r2.fine()) Keep(report.problems, "the run on the read-only folder " + r2.Describe() + " (see " + ro.stderrFile + ")");
  if (report.logLine.empty()) Keep(report.problems, "the run on the read-only folder logged no error");
  StoreVerdict v2 = Check(first.dataDir, scratch, history);
  Report(v2, "on the read-only folder", report.problems);

  // 4. Writable again: everything opens and saves.
  SetWritable(first.dataDir, true);
  RunOptions after = BaseRun(o, script, chain, 3, o.seed + 3);
  after.runAs = runAs;
  if (runAs) ChownTree(chain, runAs);
  RunResult r3 = RunProgram(after);
  size_t commitsBefore = history.commits();
  history.ReadFile(after.commitLog);
  if (!r3.fine()) Keep(report.problems, "the run after the folder was writable again " + r3.Describe());
  if (history.commits() == commitsBefore) Keep(report.problems, "the run after the folder was writable again stored nothing");
  StoreVerdict v3 = Check(first.dataDir, scratch, history);
  Report(v3, "after the folder was writable again", report.problems);

  fs::remove_all(scratch);
  report.passed = report.problems.empty();
  if (report.passed && !o.keep) fs::remove_all(chain);
  return report;
}

}  // namespace crashtest
