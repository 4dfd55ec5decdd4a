// PopupRate: the rating prompt. Showing it darkens the five stars and reports "rate_show";
// the rate button marks the game rated (never asked again), opens the store page whatever
// the number of stars, reports "rate_submit" with the stars lit and hides; closing reports
// "rate_notnow".
#pragma once

#include "ui/popups/popup_base.h"

class Box5Star;

class PopupRate : public PopupBase {
 public:
  ::Box5Star* Box5Star = nullptr;
  engine::Button* BtnRate = nullptr;

  void Start() override;
  void Show() override;
  void Rate();

 protected:
  void OnCloseClicked() override;
};
