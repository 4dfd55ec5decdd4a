// PopupNoInternet: shown by the connectivity watch from level 5 on. While it is open the
// watch pauses (GameInfo::IsPopupNoInternetShow); OK hides it and checks again at once,
// which shows it again when the network is still unreachable.
#pragma once

#include "ui/popups/popup_base.h"

class PopupNoInternet : public PopupBase {
 public:
  engine::Button* BtnOk = nullptr;

  void Show() override;
  void Hide() override;
  void OnOkClicked();
  void Start() override;
  void OnDisable() override;
};
