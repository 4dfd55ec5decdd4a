/*
 * Wires the two answers in Start; either button may be absent, and the Yes handler needs nothing
 * from the popup.
 */
#include "ui/popups/popup_quit.h"

#include "platform/engine/application.h"
#include "platform/gui/selectable.h"

void PopupQuit::Start() {
  PopupBase::Start();
  engine::Ref<PopupQuit> self(this);
  if (BtnYes) BtnYes->onClick.AddListener([] { engine::Application::Quit(); });
  if (BtnNo) BtnNo->onClick.AddListener([self] {
    if (self) self->Hide();
  });
}
