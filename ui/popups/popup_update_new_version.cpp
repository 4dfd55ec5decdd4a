/*
 * The update button opens the store through the main controller, or by the plain store link when
 * there is none; the handler does not hide the popup.
 */
#include "ui/popups/popup_update_new_version.h"

#include "platform/engine/application.h"
#include "platform/gui/selectable.h"
#include "shell/main_controller.h"

void PopupUpdateNewVersion::Start() {
  PopupBase::Start();
  if (!BtnUpdate) return;
  engine::Ref<PopupUpdateNewVersion> self(this);
  BtnUpdate->onClick.AddListener([self] {
    if (!self) return;
    if (::MainController* main = MainController()) main->OpenAppInStore();
    else engine::Application::OpenURL(MainController::StoreLink());
  });
}
