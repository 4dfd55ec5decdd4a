/*
 * Forks and execs the program once and turns the way it ended into a RunResult. Arguments and
 * environment are built before the fork; the child only redirects, limits itself and switches user
 * before the exec. The parent then polls for its end while a second thread copies its standard
 * error to a file. The caller is blocked until the child is reaped and that thread joined.
 */
#include "tools/crashtest/child_run.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <thread>
#include <vector>

#include "platform/engine/prefs.h"

extern char** environ;

namespace crashtest {

namespace {
using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// Copies what the program writes on its standard error to the file until it closes.
void Drain(int fd, std::string file) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  char buffer[16384];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    // Reading goes on even if the file cannot be written, so the child does not block on a full
    // pipe.
    out.write(buffer, n);
  }
  ::close(fd);
}
}  // namespace

std::string RunResult::Describe() const {
  if (!started) return "did not start: " + error;
  if (killed) return "killed after " + std::to_string(seconds) + " s";
  if (signal) return std::string("ended by signal ") + strsignal(signal);
  return "exited with " + std::to_string(exitCode);
}

RunResult RunProgram(const RunOptions& o) {
  RunResult result;
  int pipeFds[2];
  if (::pipe2(pipeFds, O_CLOEXEC) != 0) {
    result.error = std::string("pipe: ") + std::strerror(errno);
    return result;
  }
  std::vector<std::string> args = {o.program, "--headless", "--skip-tutorials", "--seed", std::to_string(o.seed),
                                   "--script", o.script, "--data-dir", o.dataDir};
  std::vector<char*> argv;
  // These pointers lead into the strings of args, so args must not change from here until the
  // exec.
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  // The environment is built here: after fork only async-signal-safe calls are made.
  std::string logVariable = std::string(engine::PlayerPrefs::CommitLogVariable) + "=" + o.commitLog;
  // The "=" spares longer names that merely begin alike. An inherited setting of this variable is
  // dropped so the child sees one value.
  std::string prefix = std::string(engine::PlayerPrefs::CommitLogVariable) + "=";
  std::vector<char*> envp;
  for (char** e = environ; *e; ++e)
    if (std::strncmp(*e, prefix.c_str(), prefix.size()) != 0) envp.push_back(*e);
  envp.push_back(logVariable.data());
  envp.push_back(nullptr);

  Clock::time_point start = Clock::now();
  pid_t pid = ::fork();
  if (pid < 0) {
    result.error = std::string("fork: ") + std::strerror(errno);
    ::close(pipeFds[0]);
    ::close(pipeFds[1]);
    return result;
  }
  if (pid == 0) {
    // The child: only async-signal-safe calls until exec.
    ::setpgid(0, 0);
    int devNull = ::open("/dev/null", O_RDWR);
    ::dup2(devNull, 0);
    ::dup2(devNull, 1);
    ::dup2(pipeFds[1], 2);
    if (o.fileSizeLimit >= 0) {
      ::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails with EFBIG instead
      struct rlimit limit = {static_cast<rlim_t>(o.fileSizeLimit), static_cast<rlim_t>(o.fileSizeLimit)};
      ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The group goes first: once setuid has given up root, setgid would be refused.
    if (o.runAs != 0 && (::setgid(o.runAs) != 0 || ::setuid(o.runAs) != 0)) ::_exit(125);
    ::execve(argv[0], argv.data(), envp.data());
    // Why, for the trial's report (strerror is not safe here: the number alone).
    int e = errno;
    char message[] = "crashtest: execve failed, errno 000\n";
    // The array ends in three digits, a newline and the NUL, so the hundreds sit at size - 5;
    // errno 13 gives 013.
    message[sizeof message - 5] = static_cast<char>('0' + e / 100 % 10);
    message[sizeof message - 4] = static_cast<char>('0' + e / 10 % 10);
    message[sizeof message - 3] = static_cast<char>('0' + e % 10);
    (void)!::write(2, message, sizeof message - 1);
    ::_exit(127);
  }
  ::close(pipeFds[1]);
  std::thread drain(Drain, pipeFds[0], o.stderrFile);
  result.started = true;

  bool hookDone = !o.hook || o.hookAfterSeconds < 0;
  int status = 0;
  for (;;) {
    pid_t done = ::waitpid(pid, &status, WNOHANG);
    if (done == pid) break;
    double t = Since(start);
    if (!hookDone && t >= o.hookAfterSeconds) {
      o.hook();
      hookDone = true;
    }
    // The loop goes on after the kill because waitpid must still reap the child; until then its
    // pid cannot pass to another process.
    if (o.killAfterSeconds >= 0 && t >= o.killAfterSeconds && !result.killed) {
      ::kill(pid, SIGKILL);
      result.killed = true;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  result.seconds = Since(start);
  // The drain ends at end of file, which can come only because the parent closed its own write end
  // above.
  drain.join();
  if (WIFEXITED(status)) {
    result.exitCode = WEXITSTATUS(status);
    result.killed = false;  // it finished before the kill landed
    if (result.exitCode == 125 || result.exitCode == 127) {
      result.started = false;
      result.error = result.exitCode == 125 ? "cannot switch to the trial user" : "cannot run " + o.program;
    }
  } else if (WIFSIGNALED(status)) {
    // A SIGSEGV that ends the child just before our kill lands is reported as signal 11, with
    // killed cleared.
    if (!(result.killed && WTERMSIG(status) == SIGKILL)) {
      result.signal = WTERMSIG(status);
      result.killed = false;
    }
  }
  return result;
}

}  // namespace crashtest
