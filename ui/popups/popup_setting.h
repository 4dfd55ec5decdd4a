// PopupSetting: the settings dialog — the music, sound and vibration switches (each a
// ToggleSetting that stores its setting at once) and the privacy-policy button, which
// opens the service layer's policy address in the browser.
#pragma once

#include <vector>

#include "ui/popups/popup_base.h"

class ToggleSetting;

class PopupSetting : public PopupBase {
 public:
  engine::Button* BtnRate = nullptr;  // opens the privacy policy
  std::vector<ToggleSetting*> Toggles;  // music, sound, vibration

  void Start() override;
  void Show() override;
  // Opens KXCONST::PolicyLink; an empty address is logged and opens nothing.
  void OpenPolicy();
};
