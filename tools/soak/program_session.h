// ProgramSession: the headless program run on a script read from its standard input, one
// command at a time: Send writes a command line and reads the answer line. Its standard
// error (the log, and any sanitizer report) goes to a file.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace soak {

class ProgramSession {
 public:
  using Json = nlohmann::ordered_json;

  ~ProgramSession();
  // Starts program with the given arguments (after "--headless --script -").
  bool Start(const std::string& program, const std::vector<std::string>& args, const std::string& stderrFile,
             std::string& error);
  // The answer to one command; a discarded value when the program has gone.
  Json Send(const Json& command);
  // Closes its input and waits for it; the exit status, or 128 + the signal that ended it.
  int Finish();
  bool running() const { return _pid > 0; }

 private:
  pid_t _pid = -1;
  FILE* _in = nullptr;   // the program's standard input
  FILE* _out = nullptr;  // its standard output
};

}  // namespace soak
