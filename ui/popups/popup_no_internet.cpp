/*
 * Keeps GameInfo::IsPopupNoInternetShow in line with the popup: set once it is shown, cleared when
 * it is hidden or disabled.
 */
#include "ui/popups/popup_no_internet.h"

#include "game/config/game_info.h"
#include "platform/gui/selectable.h"
#include "shell/level_scene_manager.h"
#include "shell/main_controller.h"

void PopupNoInternet::Show() {
  PopupBase::Show();
  GameInfo::IsPopupNoInternetShow = true;
}

void PopupNoInternet::Hide() {
  PopupBase::Hide();
  GameInfo::IsPopupNoInternetShow = false;
}

// However the popup goes away (HideAll deactivates objects directly), the connectivity
// watch must not stay paused.
void PopupNoInternet::OnDisable() {
  PopupBase::OnDisable();
  GameInfo::IsPopupNoInternetShow = false;
}

void PopupNoInternet::OnOkClicked() {
  // Hiding comes first because the check may show this popup again. In the other order, Hide would
  // close the fresh showing and clear its flag.
  Hide();
  ::MainController* main = BaseController::MainController();
  if (main && main->LevelSceneManager) main->LevelSceneManager->CheckInternet();
}

void PopupNoInternet::Start() {
  PopupBase::Start();
  engine::Ref<PopupNoInternet> self(this);
  if (BtnOk) BtnOk->onClick.AddListener([self] {
    if (self) self->OnOkClicked();
  });
}
