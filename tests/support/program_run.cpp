/*
 * Collects a child's standard output through a pipe and splits such output into JSON values by
 * line.
 */
#include "tests/support/program_run.h"

#include <array>
#include <cstdio>
#include <sstream>

#include <sys/wait.h>

namespace testing_support {

std::string RunCommand(const std::string& command, int* status) {
  std::string out;
  FILE* p = popen(command.c_str(), "r");
  if (!p) {
    if (status) *status = -1;
    return out;
  }
  std::array<char, 8192> buf{};
  while (fgets(buf.data(), buf.size(), p)) out += buf.data();
  int st = pclose(p);
  // pclose returns a wait status, not an exit code; WEXITSTATUS takes the code out, and a death by
  // signal gives -1.
  if (status) *status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return out;
}

std::vector<nlohmann::json> JsonLines(const std::string& output) {
  std::vector<nlohmann::json> results;
  std::istringstream lines(output);
  // The false turns parse exceptions off, so a bad line keeps its place in the vector.
  for (std::string line; std::getline(lines, line);) results.push_back(nlohmann::json::parse(line, nullptr, false));
  return results;
}

}  // namespace testing_support
