/*
 * Runs many campaigns side by side, each in a child process of the same program. RunCampaigns
 * keeps up to `workers` children going, reads their standard output through pipes to move the
 * progress bar, and collects each child's CSV file once its pipe closes. RunWorker is the child's
 * side: it plays one campaign, prints a line per level, then writes the rows and its closing
 * lines. The two sides share a small text protocol of lines starting with "level ", "seconds " or
 * "error ", so a change to one needs the same change in the other.
 */
#include "tools/balance/campaign_runner.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

namespace balance {

namespace {
struct Running {
  // Index into the jobs, and equally into the outcomes and the reported errors.
  size_t job = 0;
  pid_t pid = -1;
  int fd = -1;
  std::string pending;  // a line not yet ended
};

// A file that cannot be opened reads as an empty string; judging the content is left to
// RowsFromCsv.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

class Progress {
 public:
  explicit Progress(int total) : _total(total), _tty(isatty(2) != 0) {}
  void Step(const std::string& label) {
    ++_done;
    _label = label;
    Draw(false);
  }
  void Finish() {
    // Without a terminal the closing line is left out if the 100% line has already been printed.
    if (_tty || _lastTenth != 10) Draw(true);
  }

 private:
  // With 37 of 120 levels done it shows 30% and 9 filled places of 30; a log file gets no further
  // line until 40%.
  void Draw(bool last) {
    int percent = _total > 0 ? _done * 100 / _total : 100;
    if (!_tty) {
      // A log file gets a line per tenth, not one per level.
      if (!last && percent / 10 == _lastTenth) return;
      _lastTenth = percent / 10;
    }
    constexpr int kWidth = 30;
    int filled = _total > 0 ? _done * kWidth / _total : kWidth;
    std::string bar(filled, '#');
    bar += std::string(kWidth - filled, '.');
    std::fprintf(stderr, "%s[%s] %3d%%  %d/%d levels  %s%s", _tty ? "\r" : "", bar.c_str(), percent, _done, _total,
                 _label.c_str(), _tty ? "\033[K" : "\n");
    if (_tty && last) std::fprintf(stderr, "\n");
    std::fflush(stderr);
  }
  int _total;
  int _done = 0;
  bool _tty;
  int _lastTenth = -1;
  std::string _label;
};

std::vector<std::string> WorkerArgs(const std::string& program, const CampaignJob& job) {
  const CampaignSetup& s = job.setup;
  std::vector<std::string> a{program, "--worker", "--policy", s.policy, "--levels",
                             std::to_string(s.firstLevel) + "-" + std::to_string(s.lastLevel),
                             "--worker-seed", std::to_string(s.seed), "--max-tries", std::to_string(s.maxTries),
                             "--worker-data", s.dataDir, "--worker-out", job.csvFile};
  if (!s.tablesDir.empty()) a.insert(a.end(), {"--tables", s.tablesDir});
  if (!s.logFile.empty()) a.insert(a.end(), {"--worker-log", s.logFile});
  return a;
}

bool Spawn(const std::string& program, const CampaignJob& job, Running& r) {
  int pipefd[2];
  if (pipe(pipefd) != 0) return false;
  std::vector<std::string> args = WorkerArgs(program, job);
  std::vector<char*> argv;
  // These pointers lead into the strings of `args`, which must stay unchanged until execv. Both
  // are built before the fork, leaving the child little to do.
  for (auto& s : args) argv.push_back(s.data());
  argv.push_back(nullptr);
  pid_t pid = fork();
  if (pid < 0) {
    close(pipefd[0]);
    close(pipefd[1]);
    return false;
  }
  if (pid == 0) {
    dup2(pipefd[1], 1);
    close(pipefd[0]);
    close(pipefd[1]);
    execv(program.c_str(), argv.data());
    // Reached only if execv fails. _exit leaves out the exit handlers and the stdio buffers copied
    // from the parent, and the parent sees status 127.
    _exit(127);
  }
  // The parent must give up its copy of the write end, or the pipe would never report its end and
  // RunCampaigns would wait forever.
  close(pipefd[1]);
  r.pid = pid;
  r.fd = pipefd[0];
  return true;
}
}  // namespace

// Outcomes keep the order of the jobs, whichever worker ends first.
std::vector<CampaignOutcome> RunCampaigns(const std::string& program, const std::vector<CampaignJob>& jobs, int workers) {
  std::vector<CampaignOutcome> outcomes(jobs.size());
  std::vector<std::string> reported(jobs.size());
  int total = 0;
  for (auto& j : jobs) total += j.setup.lastLevel - j.setup.firstLevel + 1;
  Progress progress(total);
  if (workers < 1) workers = 1;
  std::vector<Running> running;
  size_t next = 0;
  while (next < jobs.size() || !running.empty()) {
    while (next < jobs.size() && static_cast<int>(running.size()) < workers) {
      Running r;
      r.job = next;
      if (!Spawn(program, jobs[next], r)) outcomes[next].error = "could not start a worker: " + std::string(std::strerror(errno));
      else running.push_back(r);
      ++next;
    }
    if (running.empty()) continue;
    std::vector<pollfd> fds;
    for (auto& r : running) fds.push_back(pollfd{r.fd, POLLIN, 0});
    // Waits without a limit. After an interrupting signal all revents are still zero, so the loop
    // below skips every worker and polls again.
    if (poll(fds.data(), fds.size(), -1) < 0 && errno != EINTR) break;
    // Goes backwards because a finished worker is erased: the entries still to be visited keep
    // their index and stay matched with `fds`.
    for (size_t i = running.size(); i-- > 0;) {
      if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      Running& r = running[i];
      char buf[4096];
      ssize_t n = read(r.fd, buf, sizeof(buf));
      if (n > 0) {
        // A read can end in the middle of a line: "level 1" followed by "2" and a line end must
        // count as level 12, so the rest waits here.
        r.pending.append(buf, static_cast<size_t>(n));
        size_t eol;
        while ((eol = r.pending.find('\n')) != std::string::npos) {
          std::string line = r.pending.substr(0, eol);
          r.pending.erase(0, eol + 1);
          if (line.rfind("level ", 0) == 0) progress.Step(jobs[r.job].label + " level " + line.substr(6));
          else if (line.rfind("error ", 0) == 0) reported[r.job] = line.substr(6);
          else if (line.rfind("seconds ", 0) == 0) outcomes[r.job].gameSeconds = std::atof(line.c_str() + 8);
        }
        continue;
      }
      close(r.fd);
      int status = 0;
      waitpid(r.pid, &status, 0);
      CampaignOutcome& out = outcomes[r.job];
      std::string error;
      if (!RowsFromCsv(ReadFile(jobs[r.job].csvFile), out.rows, error))
        out.error = "the worker left no campaign file (" + error + ")";
      // The worker's own message comes first, then a bad exit status, then an unreadable campaign
      // file. Rows that were read stay in the outcome beside the error.
      if (!reported[r.job].empty()) out.error = reported[r.job];
      else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        out.error = WIFSIGNALED(status) ? "the worker died of signal " + std::to_string(WTERMSIG(status))
                                        : "the worker exited with status " + std::to_string(WEXITSTATUS(status));
      // Levels a worker never reported still count, so the bar ends full.
      int expected = jobs[r.job].setup.lastLevel - jobs[r.job].setup.firstLevel + 1;
      for (int k = static_cast<int>(out.rows.size()); k < expected; ++k) progress.Step(jobs[r.job].label + " ended");
      running.erase(running.begin() + static_cast<long>(i));
    }
  }
  progress.Finish();
  return outcomes;
}

int RunWorker(const CampaignSetup& setup, const std::string& csvFile) {
  CampaignResult result = PlayCampaign(setup, [](const LevelRow& row) {
    std::printf("level %d\n", row.level);
    // Output to a pipe is buffered in blocks, so without the flush the parent's bar would stand
    // still until the end.
    std::fflush(stdout);
  });
  // Written for a failed campaign too, and closed before the process ends, since the parent reads
  // it once the pipe closes.
  std::ofstream out(csvFile, std::ios::binary | std::ios::trunc);
  out << RowsToCsv(result.rows);
  out.close();
  // Tested after close, so a failure while writing out the last buffer is noticed as well.
  if (!out) {
    std::printf("error cannot write %s\n", csvFile.c_str());
    return 1;
  }
  std::printf("seconds %.3f\n", result.gameSeconds);
  if (!result.error.empty()) {
    std::printf("error %s\n", result.error.c_str());
    std::fflush(stdout);
    return 1;
  }
  return 0;
}

}  // namespace balance
