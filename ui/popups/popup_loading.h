// PopupLoading: the busy popup of the game, with an optional ad icon. It hides itself
// 10 s of game time after its last Show.
#pragma once

#include "platform/engine/coroutine.h"
#include "ui/popups/popup_base.h"

class PopupLoading : public PopupBase {
 public:
  static constexpr float kAutoHideSeconds = 10.0f;
  engine::GameObject* IconAd = nullptr;

  // The ad icon is shown exactly when isLoadingAd; then Show().
  void Show(bool isLoadingAd);
  void Show() override;
  void Hide() override;

 private:
  engine::Coroutine AutoHide(float seconds);
  engine::CoroutineHandle _autoHide;
};
