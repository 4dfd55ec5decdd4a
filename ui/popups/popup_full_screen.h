// PopupFullScreen: a popup over the whole screen (the results, the rewards). On Show it
// resets its content and plays the "PopupAppear" state of its animator when it has one;
// it pays gems and hands over to the popup controller's next step.
#pragma once

#include <cstdint>

#include "ui/popups/popup_base.h"

namespace engine {
class Animator;
}

class PopupFullScreen : public PopupBase {
 public:
  void Show() override;
  // Puts the content back as it is before the popup opens; empty here.
  virtual void ResetComponent() {}
  // After delay seconds of game time, PopupController::ProcessNext().
  void DelayPlayNextAction(float delay);
  // After delay seconds of game time, AddGem(gem).
  void DelayAddGem(float delay, int64_t gem);
  // MainController::AddGem(gem), Hide(), then PopupController::ProcessNext().
  void AddGem(int64_t gem);

  void Awake() override;

 protected:
  engine::Animator* _animator = nullptr;
};
