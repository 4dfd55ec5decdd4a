/*
 * Brings the game's shell up on the test engine and gives tests short ways to its parts. The
 * content is registered after an engine is created, both at set-up and after a restart.
 * StartShell() then steps frames through the service layer, the "Game" scene and the first level.
 * Main(), Levels() and Popups() follow the MainController instance without a check, so they need a
 * StartShell() that succeeded.
 */
#include "tests/support/shell_fixture.h"

#include "content/content.h"
#include "game/data/level_manager.h"
#include "platform/engine/scene.h"
#include "services/bootstrap/kx_mod.h"
#include "services/remote_config/kx_remote_config.h"
#include "shell/level_scene_manager.h"
#include "shell/main_controller.h"
#include "ui/popups/popup_controller.h"

namespace testing_support {

void ShellTest::SetUp() {
  EngineTest::SetUp();
  content::RegisterAll();
}

void ShellTest::RestartProgram() {
  Restart();
  content::RegisterAll();
}

void ShellTest::SetLevelCount(int n) {
  std::vector<LevelDOB> rows;
  for (int i = 1; i <= n; ++i) {
    LevelDOB row;
    // Levels count from 1: n = 3 gives rows 1, 2 and 3, and n = 0 leaves the table empty.
    row.Lv = i;
    row.R1_3 = "M0";
    rows.push_back(row);
  }
  LevelManager::Instance().Levels = rows;
}

std::string ShellTest::ActiveScene() {
  engine::Scene* scene = engine::SceneManager::GetActiveScene();
  return scene ? scene->name() : "";
}

bool ShellTest::StepUntilScene(const std::string& name, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (ActiveScene() == name) return true;
    Step();
  }
  // The loop looks before it steps, so the frame run by its last Step() is judged here.
  return ActiveScene() == name;
}

void ShellTest::StartShell() {
  // As the loading scene does: the service layer first, the shell once the fetch is done.
  MainController::StartServiceLayer();
  for (int i = 0; i < 600 && !(KXMOD::RemoteConfig() && KXMOD::RemoteConfig()->IsFetchDone); ++i) Step();
  // A failed ASSERT leaves StartShell() but not the test that called it, which goes on unless it
  // checks HasFatalFailure().
  ASSERT_TRUE(engine::SceneManager::LoadScene("Game"));
  // Until the first level is in and the remote fetch (on the embedded defaults) is done.
  for (int i = 0; i < 600; ++i) {
    Step();
    ::MainController* main = MainController::Instance;
    KXRemoteConfig* remote = KXMOD::RemoteConfig();
    if (main && main->LevelSceneManager && ActiveScene() == main->LevelSceneManager->LoadedScene() && remote &&
        remote->IsFetchDone)
      break;
  }
  // The loop can also end by using up its 600 frames, so the state is checked again, pointers
  // before they are followed.
  ASSERT_NE(MainController::Instance, nullptr);
  ASSERT_TRUE(MainController::Instance->LevelSceneManager);
  ASSERT_EQ(ActiveScene(), MainController::Instance->LevelSceneManager->LoadedScene());
  Step();  // the level's own start
}

MainController& ShellTest::Main() { return *MainController::Instance; }
LevelSceneManager& ShellTest::Levels() { return *MainController::Instance->LevelSceneManager; }
PopupController& ShellTest::Popups() { return *MainController::Instance->Popup; }

}  // namespace testing_support
