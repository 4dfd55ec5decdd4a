// The desktop side of the program: the window, the "screenshot" command, and the loop that
// plays frames on the real clock until the window closes or --frames is reached.
#pragma once

#include "app/program.h"

namespace app {

// Runs the game in a window. Returns the exit status; 3 when no window could be opened.
int RunDesktop(const ProgramOptions& options, int screenWidth, int screenHeight);

}  // namespace app
