// PopupQuit: "quit the game?", shown by the back key from level 5 on. Yes quits, No hides.
#pragma once

#include "ui/popups/popup_base.h"

class PopupQuit : public PopupBase {
 public:
  engine::Button* BtnYes = nullptr;
  engine::Button* BtnNo = nullptr;

  void Start() override;
};
