/*
 * Runs a child program with pipes on its standard input and output and talks to it in lines of
 * JSON. Start forks it and wraps the parent's pipe ends as streams, Send writes one line and
 * blocks until the answering line is in, and Finish closes the input, drains the output and reaps
 * the child. The process id is above zero only while a child is still to be reaped, which tells
 * the destructor whether to kill one.
 */
#include "tools/soak/program_session.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace soak {

ProgramSession::~ProgramSession() {
  if (_pid > 0) {
    ::kill(_pid, SIGKILL);
    Finish();
  }
}

bool ProgramSession::Start(const std::string& program, const std::vector<std::string>& args,
                           const std::string& stderrFile, std::string& error) {
  int toChild[2], fromChild[2];
  // Close-on-exec drops the child's copies of these ends at execv. If it kept the write end of its
  // own input, it would never see end of file there. The descriptors made by dup2 don't inherit
  // the flag, so 0, 1 and 2 stay open.
  if (::pipe2(toChild, O_CLOEXEC) != 0 || ::pipe2(fromChild, O_CLOEXEC) != 0) {
    error = std::string("pipe: ") + std::strerror(errno);
    return false;
  }
  std::vector<std::string> all = {program, "--headless", "--script", "-"};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  int errFd = ::open(stderrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (errFd < 0) {
    error = "cannot write " + stderrFile + ": " + std::strerror(errno);
    return false;
  }
  _pid = ::fork();
  if (_pid < 0) {
    error = std::string("fork: ") + std::strerror(errno);
    return false;
  }
  if (_pid == 0) {
    ::dup2(toChild[0], 0);
    ::dup2(fromChild[1], 1);
    ::dup2(errFd, 2);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(toChild[0]);
  ::close(fromChild[1]);
  ::close(errFd);
  _in = ::fdopen(toChild[1], "w");
  _out = ::fdopen(fromChild[0], "r");
  return _in && _out;
}

ProgramSession::Json ProgramSession::Send(const Json& command) {
  if (!_in || !_out) return Json(Json::value_t::discarded);
  std::string line = command.dump() + "\n";
  if (std::fwrite(line.data(), 1, line.size(), _in) != line.size() || std::fflush(_in) != 0)
    return Json(Json::value_t::discarded);
  std::string answer;
  char buffer[65536];
  // An answer longer than the buffer comes in several pieces, joined until one ends in a newline.
  while (std::fgets(buffer, sizeof buffer, _out)) {
    answer += buffer;
    if (!answer.empty() && answer.back() == '\n') break;
  }
  if (answer.empty()) return Json(Json::value_t::discarded);
  return Json::parse(answer, nullptr, false);
}

int ProgramSession::Finish() {
  if (_in) std::fclose(_in);
  _in = nullptr;
  // Whatever it still writes is read to the end, so it never dies of a closed pipe.
  if (_out) {
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, _out)) {
    }
    std::fclose(_out);
  }
  _out = nullptr;
  if (_pid <= 0) return -1;
  int status = 0;
  // A signal can interrupt the wait before the child has ended, so it is tried again.
  while (::waitpid(_pid, &status, 0) < 0 && errno == EINTR) {
  }
  _pid = -1;
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

}  // namespace soak
