/*
 * Wires a boss prompt's play button to the boss level and records the level when the prompt is
 * closed.
 */
#include "ui/popups/popup_boss.h"

#include <algorithm>

#include "game/save/data_manager.h"
#include "platform/gui/selectable.h"
#include "shell/level_scene_manager.h"
#include "shell/main_controller.h"

void PopupBoss::Awake() {
  PopupBase::Awake();
  if (_wired) return;
  _wired = true;
  if (btnPlay) btnPlay->onClick.AddListener([this] { OnPlay(); });
  CloseCallback.AddListener([] {
    std::vector<int32_t>& closed = DataManager::Instance().SaveGameData.bossPopupClosed;
    const int32_t level = DataManager::Instance().UserData.CurrentLevel() + 1;
    // The search keeps each level in the saved list once.
    if (std::find(closed.begin(), closed.end(), level) == closed.end()) closed.push_back(level);
  });
}

void PopupBoss::OnPlay() {
  if (::MainController* main = BaseController::MainController())
    if (main->LevelSceneManager) main->LevelSceneManager->LoadBossLevel();
  // Hide does not run CloseCallback, so playing adds nothing to the closed list here.
  Hide();
}
