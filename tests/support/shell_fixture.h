// The game shell on the virtual clock: the real content, the shell scene "Game" with its
// main controller, popups and level scene manager, and a level table of a chosen length.
// StartShell() runs frames until the first level scene is in.
#pragma once

#include <string>

#include "tests/support/engine_fixture.h"

class MainController;
class LevelSceneManager;
class PopupController;

namespace testing_support {

class ShellTest : public EngineTest {
 protected:
  void SetUp() override;
  // A restart of the program on the same data folder (content registered again).
  void RestartProgram();
  // A level table of n rows, each one enemy "M0".
  static void SetLevelCount(int n);
  // Starts the service layer and waits for the remote fetch (as the loading scene does),
  // then loads "Game" and runs frames until the level scene manager's first scene is active.
  void StartShell();
  // Runs frames (at most maxFrames) until the active scene is name; false when it never was.
  bool StepUntilScene(const std::string& name, int maxFrames = 600);

  static std::string ActiveScene();
  static MainController& Main();
  static LevelSceneManager& Levels();
  static PopupController& Popups();
};

}  // namespace testing_support
