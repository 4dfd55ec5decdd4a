// PopupGDPR: the consent popup of the loading scene. While it is open game time stands
// still (so the loading waits); Accept stores the consent, reports it and lets time run;
// the privacy-policy button opens the policy page.
#pragma once

#include "ui/popups/popup_base.h"

class PopupGDPR : public PopupBase {
 public:
  engine::Button* BtnAccpet = nullptr;
  engine::Button* BtnPrivacyPolicy = nullptr;

  PopupGDPR() { showInterWhenClose = true; }
  void Show() override;
  void Start() override;
  void OnAccept();
  void OnPrivacyPolicy();
};
