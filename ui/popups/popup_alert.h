// PopupAlert: a short message with an OK button ("Not enough money", "No more space left").
#pragma once

#include <string>

#include "ui/popups/popup_base.h"

namespace engine {
class Text;
}

class PopupAlert : public PopupBase {
 public:
  engine::Text* DescText = nullptr;
  engine::Button* BtnOk = nullptr;

  PopupAlert() { showInterWhenClose = false; }
  using PopupBase::Show;
  // Puts the message in DescText and shows the popup.
  void Show(const std::string& msg);
  void Start() override;
};
