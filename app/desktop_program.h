// The desktop side of the program: the window, the "screenshot" command, and the loop that
// plays frames on the real clock until the window closes or --frames is reached. It runs
// from the shared module mergebattle-desktop.so beside the program (desktop_loader.cpp).
#pragma once

#include "app/program.h"

namespace app {

// Loads the window module and runs the game in a window. Returns the exit status; 3 when
// no window could be opened (or the module could not be loaded).
int RunDesktop(const ProgramOptions& options, int screenWidth, int screenHeight);

// The window program itself, in the module (and in programs that link the window side).
int RunDesktopWindow(const ProgramOptions& options, int screenWidth, int screenHeight);

}  // namespace app

// The module's entry point, looked up by name when the module is loaded.
extern "C" int MergeBattleRunDesktop(const app::ProgramOptions* options, int screenWidth, int screenHeight);
