// What both programs share: the engine options from the command line, the content, the
// automation commands and the start scene.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/engine.h"

namespace app {

struct ProgramOptions {
  bool headless = false;
  std::string script;      // headless: a file, or "-" for standard input
  std::string dataDir;
  std::string scene;       // start scene; empty: the game's own
  std::string screen;      // "WxH"
  engine::SafeAreaInsets safeArea;  // from "--safe-area T,R,B,L"
  unsigned seed = 0;
  int frames = -1;         // quit after this many frames
  std::string now;         // "YYYY-MM-DDTHH:MM:SS": the local wall time the run starts at
  bool skipTutorials = false;  // tutorials do not run (scripts that play the first levels freely)
  std::string record;      // the window: the session is recorded into this file
  // Runs once the engine exists, before the start scene loads (a replay restores the
  // recorded profile here); false stops the start with `error`.
  std::function<bool(std::string& error)> beforeStartScene;
};

// Parses "WxH"; false when it is not two positive numbers.
bool ParseScreen(const std::string& text, int& width, int& height);
// Parses "T,R,B,L", the pixels a notch or rounded corners take from the top, right,
// bottom and left of a width x height screen; false unless they are four numbers of at
// least 0 that leave some of the screen on both axes.
bool ParseSafeArea(const std::string& text, int width, int height, engine::SafeAreaInsets& insets);

// Creates the engine, registers content and commands, loads the start scene.
bool StartProgram(const ProgramOptions& options, engine::EngineOptions engineOptions);

}  // namespace app
