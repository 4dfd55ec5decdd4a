#include "ui/popups/popup_setting.h"

#include "platform/engine/application.h"
#include "platform/engine/debug.h"
#include "platform/gui/selectable.h"
#include "services/common/kx_const.h"
#include "ui/widgets/toggle_setting.h"

void PopupSetting::Start() {
  PopupBase::Start();
  if (!BtnRate) return;
  engine::Ref<PopupSetting> self(this);
  BtnRate->onClick.AddListener([self] {
    if (self) self->OpenPolicy();
  });
}

void PopupSetting::Show() {
  PopupBase::Show();
  // The switches show what is stored now (a restart or another screen may have changed it).
  for (ToggleSetting* toggle : Toggles)
    if (toggle) toggle->SetDefault();
}

void PopupSetting::OpenPolicy() {
  if (KXCONST::PolicyLink.empty()) {
    engine::Debug::LogWarning("No privacy policy address is configured (PolicyLink)");
    return;
  }
  engine::Application::OpenURL(KXCONST::PolicyLink);
}
