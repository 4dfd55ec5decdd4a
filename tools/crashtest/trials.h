// The crash trials of mb-crashtest over one program: kill trials (the program playing is
// killed with SIGKILL at random moments, chains of runs on one data folder, each kill
// followed by a check of the store), a full-disk trial (the program's files may not grow
// past a small limit during saves) and a read-only trial (the data folder turns
// read-only while the program plays). Results are counts and the first problems seen.
#pragma once

#include <string>
#include <vector>

namespace crashtest {

struct TrialOptions {
  std::string program;
  std::string workDir;     // every trial's folders go below it
  int trials = 100;        // kill trials
  int jobs = 4;            // programs run side by side
  int chainLength = 10;    // kill trials on one data folder before a fresh one
  int levels = 12;         // levels a run plays before it quits
  unsigned seed = 1;
  bool verbose = false;
  bool keep = false;       // keep every trial's folders, passed or not
};

struct KillReport {
  int trials = 0;
  int killedMidRun = 0;  // the kill landed while the program ran
  int finishedFirst = 0; // the program had quit before its kill time
  int lost = 0;
  int corrupt = 0;
  int crashes = 0;       // ended by another signal, or an exit status above 1
  size_t commits = 0;    // commits the logs recorded
  double fullRunSeconds = 0;
  double seconds = 0;
  std::vector<std::string> problems;  // the first few, for the report
};

struct StressReport {
  bool passed = false;
  int refusedWrites = 0;     // writes the store reported failed
  std::string logLine;       // the program's first log line about it
  std::vector<std::string> problems;
  std::string detail;        // how the trial was set up
};

KillReport RunKillTrials(const TrialOptions& options);
StressReport RunDiskFullTrial(const TrialOptions& options);
StressReport RunReadOnlyTrial(const TrialOptions& options);

}  // namespace crashtest
