/*
 * Scales the object down on press and back on release, both times from the size captured in Awake,
 * so repeated presses do not add up.
 */
#include "ui/widgets/ui_button_effect.h"

#include "game/config/const.h"
#include "platform/engine/tween.h"
#include "platform/gui/selectable.h"
#include "ui/audio/audio_controller.h"

void UIButtonEffect::Awake() {
  BaseController::Awake();
  _originScale = transform()->localScale();
}

void UIButtonEffect::OnPointerDown(const engine::PointerEventData&) {
  engine::Button* button = GetComponent<engine::Button>();
  // An object without a Button component passes this check and still gets the effect.
  if (button && !button->IsInteractable()) return;
  if (AudioController::Instance) AudioController::Instance->PlayOneShot(DATA_RESOURCES::AUDIO::CLICK);
  engine::Tweens::Scale(transform(), _originScale * 0.9f, 0.1f);
}

void UIButtonEffect::OnPointerUp(const engine::PointerEventData&) {
  engine::Button* button = GetComponent<engine::Button>();
  if (button && !button->IsInteractable()) return;
  engine::Tweens::Scale(transform(), _originScale, 0.1f);
}
