// Starting the real program from a test: a command line run to its end, its standard
// output collected, and the headless program's answers read as one JSON value a line.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace testing_support {

// Runs `command` through the shell and returns what it wrote on standard output; the
// exit status goes to `status` (-1 when the program did not exit normally).
std::string RunCommand(const std::string& command, int* status = nullptr);

// The program's answers, one parsed value a line (a discarded value for a line that is
// not JSON, so a test sees it).
std::vector<nlohmann::json> JsonLines(const std::string& output);

}  // namespace testing_support
