/*
 * Shared behaviour of the full-screen popups. Opening resets the content before the appear
 * animation starts, and both delayed calls name this popup as their tween target, so killing the
 * tweens of this target cancels them as well.
 */
#include "ui/popups/popup_full_screen.h"

#include "platform/anim/animator.h"
#include "platform/engine/tween.h"
#include "shell/main_controller.h"
#include "ui/popups/popup_controller.h"

void PopupFullScreen::Awake() {
  PopupBase::Awake();
  _animator = gameObject()->GetComponentInChildren<engine::Animator>(true);
}

void PopupFullScreen::Show() {
  PopupBase::Show();
  ResetComponent();
  if (_animator) _animator->Play("PopupAppear");
}

void PopupFullScreen::AddGem(int64_t gem) {
  if (::MainController* main = BaseController::MainController()) main->AddGem(gem);
  // The popup is hidden before ProcessNext, so the next step does not start with this one still
  // open. Without a main controller no gems are added, but the flow still moves on.
  Hide();
  if (PopupController* popups = PopupController::Current()) popups->ProcessNext();
}

void PopupFullScreen::DelayAddGem(float delay, int64_t gem) {
  engine::Ref<PopupFullScreen> self(this);
  engine::Tweens::DelayedCall(delay, [self, gem] {
    if (self) self->AddGem(gem);
  }, false)->SetTarget(this);
}

void PopupFullScreen::DelayPlayNextAction(float delay) {
  engine::Tweens::DelayedCall(delay, [] {
    if (PopupController* popups = PopupController::Current()) popups->ProcessNext();
  }, false)->SetTarget(this);
}
