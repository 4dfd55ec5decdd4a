// RunProgram: starts the headless program on a script and a data folder, with the commit
// log switched on, and ends it as a trial asks: let it finish, SIGKILL it after a delay,
// or call a hook at a moment of its run (to make its folder read-only). Its standard error
// is kept in a file read through a pipe, so a file-size limit on the program never
// touches the log the trial reads.
#pragma once

#include <functional>
#include <string>
#include <sys/types.h>

namespace crashtest {

struct RunOptions {
  std::string program;
  std::string script;
  std::string dataDir;
  std::string commitLog;   // MB_PREFS_COMMIT_LOG of the run
  std::string stderrFile;  // what the program logged
  unsigned seed = 1;
  double killAfterSeconds = -1;      // >= 0: SIGKILL after this long
  long fileSizeLimit = -1;           // >= 0: RLIMIT_FSIZE of the program (SIGXFSZ ignored)
  uid_t runAs = 0;                   // non-zero: the program runs as this user (and group)
  double hookAfterSeconds = -1;      // >= 0: hook runs once after this long
  std::function<void()> hook;
};

struct RunResult {
  bool started = false;
  bool killed = false;    // ended by our SIGKILL
  int exitCode = -1;      // when it exited by itself
  int signal = 0;         // a signal that ended it, other than our kill
  double seconds = 0;     // how long it ran
  std::string error;      // why it could not start

  // Ended on its own with 0 (every command succeeded) or 1 (a command failed, as
  // scripts that press buttons which may not be shown expect), or was killed by us.
  bool fine() const { return started && (killed || exitCode == 0 || exitCode == 1); }
  std::string Describe() const;
};

RunResult RunProgram(const RunOptions& options);

}  // namespace crashtest
