/*
 * Puts a message in a popup before showing it, and lets the OK button hide it.
 */
#include "ui/popups/popup_alert.h"

#include "platform/gui/graphic.h"
#include "platform/gui/selectable.h"

void PopupAlert::Show(const std::string& msg) {
  if (DescText) DescText->text = msg;
  Show();
}

void PopupAlert::Start() {
  PopupBase::Start();
  engine::Ref<PopupAlert> self(this);
  if (BtnOk) BtnOk->onClick.AddListener([self] {
    if (self) self->Hide();
  });
}
