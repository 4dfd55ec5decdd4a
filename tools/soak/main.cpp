// mb-soak: plays many levels of the real game in one headless program (built with the
// sanitizers, in build-asan/, for the figures in docs/performance.md) and checks that
// memory stays flat: the peak resident size after the last level within 10% of the one
// after level 100, and no object pool growing. Prints progress, the memory figures and
// the time taken.
//   build-asan/tools/soak/mb-soak --levels 1000
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/cli/command_line.h"
#include "tools/soak/level_player.h"
#include "tools/soak/program_session.h"
#include "tools/soak/soak_report.h"

namespace fs = std::filesystem;

namespace {
using Json = soak::ProgramSession::Json;
using Clock = std::chrono::steady_clock;

// Asks the running program for its memory figures and stamps them with the number of levels played
// so far, not the shell's zero-based index. The clock is read before the command goes out, so the
// wait for the answer isn't counted.
soak::MemorySample Sample(soak::ProgramSession& session, int level, Clock::time_point start) {
  soak::MemorySample s;
  s.level = level;
  s.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  Json m = session.Send({{"do", "memory"}});
  if (!m.is_object() || !m.value("ok", false)) return s;
  s.rssKb = m.value("rssKb", 0L);
  s.peakRssKb = m.value("peakRssKb", 0L);
  s.heapKb = m.value("heapKb", 0L);
  s.objects = m.value("objects", 0L);
  s.tweens = m.value("tweens", 0);
  // Copies in use and copies waiting are added up, so a copy that only moves between the two
  // doesn't look like growth: 3 spawned and 5 available count as 8, and still do when all 8 are
  // spawned.
  for (auto& [name, p] : m["pools"].items())
    s.pools[name] = {p.value("spawned", 0) + p.value("available", 0), p.value("entries", 0)};
  return s;
}

// The progress line adds all the pools together, while the verdict looks at each pool by itself,
// so a steady total here doesn't rule out a problem at the end.
void Print(const soak::MemorySample& s, int levels, int won) {
  int held = 0, entries = 0;
  for (auto& [name, p] : s.pools) {
    held += p.held;
    entries += p.entries;
  }
  std::printf("soak: level %d of %d (%d won): resident %.1f MB, peak %.1f MB, heap %.1f MB, %ld objects, %d tweens, "
              "pools %d copies / %d entries, %.0f s\n",
              s.level, levels, won, s.rssKb / 1024.0, s.peakRssKb / 1024.0, s.heapKb / 1024.0, s.objects, s.tweens,
              held, entries, s.seconds);
  // Output sent to a file or pipe is held back in a large buffer; flushing lets someone follow a
  // long run as it goes.
  std::fflush(stdout);
}
}  // namespace

int main(int argc, char** argv) {
  engine::CommandLine app{"Plays many levels in one program and checks that memory stays flat"};
  std::string program = MB_SOAK_PROGRAM;
  std::string dataDir;
  int levels = 1000, baseline = 100, every = 50;
  double tolerance = 0.10;
  unsigned seed = 1;
  app.Option("--program", program, "the game program (default: this build's mergebattle)");
  app.Option("--levels", levels, "levels to play").Range(1, 1000000);
  app.Option("--baseline", baseline, "the level whose peak memory the last is compared with")
      .Range(1, 1000000);
  app.Option("--every", every, "a memory sample every N levels").Range(1, 1000000);
  app.Option("--tolerance", tolerance, "allowed growth after the baseline (0.10 = 10%)").Range(0.0, 10.0);
  app.Option("--seed", seed, "the program's seed");
  app.Option("--data-dir", dataDir, "the program's data folder (default: a new one, removed after)");
  if (auto status = app.Parse(argc, argv)) return *status;
  // The verdict needs a sample later than the baseline, so a short run moves the baseline to a
  // tenth of its length: with 50 levels the default of 100 becomes 5, and with 5 levels it becomes
  // 1.
  if (baseline >= levels) baseline = std::max(1, levels / 10);

  // Noted before dataDir is filled in, because only a folder made here may be deleted at the end,
  // not one the user named.
  bool madeData = dataDir.empty();
  if (madeData) {
    std::string pattern = (fs::temp_directory_path() / "mb-soak-XXXXXX").string();
    // mkdtemp writes the unique name over the X's in place, so afterwards pattern holds the real
    // folder.
    if (!::mkdtemp(pattern.data())) {
      std::fprintf(stderr, "soak: cannot make a data folder\n");
      return 2;
    }
    dataDir = pattern;
  }
  std::error_code ec;
  // The folder has to exist before Start, which opens the log inside it. With an error code passed
  // nothing is thrown here; a folder that couldn't be made shows up as Start failing to open the
  // log.
  fs::create_directories(dataDir, ec);
  std::string log = (fs::path(dataDir) / "soak-stderr.txt").string();
  soak::ProgramSession session;
  std::string error;
  if (!session.Start(program, {"--seed", std::to_string(seed), "--data-dir", dataDir, "--skip-tutorials"}, log, error)) {
    std::fprintf(stderr, "soak: %s\n", error.c_str());
    return 2;
  }
  std::printf("soak: %s, %d levels, baseline level %d, data folder %s\n", program.c_str(), levels, baseline,
              dataDir.c_str());
  Clock::time_point start = Clock::now();
  session.Send({{"do", "seconds"}, {"s", 2}});

  soak::LevelPlayer player(session);
  std::vector<soak::MemorySample> samples;
  samples.push_back(Sample(session, 0, start));
  int played = 0, won = 0;
  bool failed = false;
  while (played < levels) {
    soak::LevelOutcome outcome = player.PlayOne();
    if (!outcome.error.empty()) {
      std::printf("soak: stopped after %d levels: %s (log: %s)\n", played, outcome.error.c_str(), log.c_str());
      failed = true;
      break;
    }
    ++played;
    if (outcome.won) ++won;
    // Now and then the app goes to the background and back, as a phone does (a save).
    if (played % 10 == 0) {
      session.Send({{"do", "pause"}});
      session.Send({{"do", "resume"}});
    }
    // The baseline and the last level get a sample even when they fall between the regular ones:
    // 1020 levels with a sample every 50 give one at 1000 and one at 1020. A single condition
    // keeps a level that matches twice from being sampled twice.
    if (played % every == 0 || played == baseline || played == levels) {
      samples.push_back(Sample(session, played, start));
      Print(samples.back(), levels, won);
    }
  }
  session.Send({{"do", "quit"}});
  int status = session.Finish();
  double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  // Finish reports a signal as 128 plus its number, so an abort (signal 6) arrives here as 134.
  if (status > 1) {
    std::printf("soak: the program ended with status %d (a crash or a sanitizer report: see %s)\n", status, log.c_str());
    failed = true;
  }
  // A run that broke off isn't judged, since its samples stop short of the planned last level.
  std::vector<std::string> problems = failed ? std::vector<std::string>{} : soak::Judge(samples, baseline, tolerance);
  if (!failed) {
    const soak::MemorySample* base = nullptr;
    // Samples are in rising order of level, so the last match is the closest one at or before the
    // baseline, the same choice Judge makes.
    for (auto& s : samples)
      if (s.level <= baseline) base = &s;
    const soak::MemorySample& last = samples.back();
    if (base)
      std::printf("soak: peak resident %.1f MB after level %d, %.1f MB after level %d (%+.1f%%); %d commands; "
                  "%d levels (%d won) in %.0f s (%.2f s a level)\n",
                  base->peakRssKb / 1024.0, base->level, last.peakRssKb / 1024.0, last.level,
                  100.0 * (last.peakRssKb - base->peakRssKb) / std::max(1L, base->peakRssKb), player.commands(),
                  played, won, seconds, seconds / std::max(1, played));
  }
  for (auto& p : problems) std::printf("soak: %s\n", p.c_str());
  bool clean = !failed && problems.empty();
  std::printf("soak: %s\n", clean ? "flat" : "FAILED");
  // After a failure the folder stays, because it holds the log that the messages point to.
  if (clean && madeData) fs::remove_all(dataDir);
  return clean ? 0 : 1;
}
