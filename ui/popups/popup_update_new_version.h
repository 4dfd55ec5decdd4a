// PopupUpdateNewVersion: tells the player a newer version is out; the update button opens
// the game's store page.
#pragma once

#include "ui/popups/popup_base.h"

class PopupUpdateNewVersion : public PopupBase {
 public:
  engine::Button* BtnUpdate = nullptr;

  void Start() override;
};
