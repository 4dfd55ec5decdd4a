// Runs an automation script in the headless program: JSON lines, one command each,
// one JSON result per line on standard output. Blank lines and lines starting with '#'
// are skipped. A malformed line or an unknown command stops the run with status 2.
#pragma once

#include <istream>
#include <ostream>

namespace app {

// Returns the exit status: 0 when every command succeeded, 1 when one failed, 2 for a
// malformed line or an unknown command.
int RunScript(std::istream& script, std::ostream& out, std::ostream& err);

}  // namespace app
