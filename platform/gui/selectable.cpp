/*
 * Holds the value logic of the controls. Pointer presses, clicks and drags are checked against
 * IsInteractable and then become a press, a click or a new value; the value is stored first, then
 * the graphics follow, then the listeners run. Setters called from code skip that check, and the
 * WithoutNotify ones leave the listeners out.
 */
#include "platform/gui/selectable.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/gui/canvas_group.h"
#include "platform/gui/graphic.h"
#include "platform/gui/rect_transform.h"

namespace engine {

bool Selectable::IsInteractable() const {
  return interactable && isActiveAndEnabled() && CanvasGroup::InteractableOf(gameObject());
}

void Selectable::OnPointerDown(const PointerEventData&) {
  if (IsInteractable()) _pressed = true;
}

// Clears without asking IsInteractable, so a control switched off during a press does not stay
// pressed.
void Selectable::OnPointerUp(const PointerEventData&) { _pressed = false; }

void Button::OnPointerClick(const PointerEventData&) {
  if (!IsInteractable()) return;
  onClick.Invoke();
}

void Toggle::SetIsOn(bool on) {
  // Stopping on an unchanged value lets two toggles that set each other settle instead of looping.
  if (on == _isOn) return;
  _isOn = on;
  ShowGraphic();
  onValueChanged.Invoke(_isOn);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  _isOn = on;
  ShowGraphic();
}

void Toggle::OnPointerClick(const PointerEventData&) {
  if (!IsInteractable()) return;
  SetIsOn(!_isOn);
}

void Toggle::ShowGraphic() {
  if (auto* g = graphic.Get()) g->SetEnabled(_isOn);
}

float Slider::Clamp(float v) const {
  // Sorted because std::clamp needs the lower bound first, and minValue may be the larger one.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) {
  // Limited before the comparison, so dragging past an end, or within one whole step, raises no
  // repeated event.
  v = Clamp(v);
  if (v == _value) return;
  _value = v;
  UpdateVisuals();
  onValueChanged.Invoke(_value);
}

void Slider::SetValueWithoutNotify(float v) {
  _value = Clamp(v);
  UpdateVisuals();
}

float Slider::normalizedValue() const {
  if (maxValue == minValue) return 0.0f;
  return (_value - minValue) / (maxValue - minValue);
}

void Slider::SetNormalizedValue(float n) { SetValue(minValue + (maxValue - minValue) * std::clamp(n, 0.0f, 1.0f)); }

void Slider::UpdateVisuals() {
  float n = normalizedValue();
  if (auto* fill = fillRect.Get()) {
    fill->anchorMin.x = 0.0f;
    fill->anchorMax.x = n;
  }
  if (auto* handle = handleRect.Get()) handle->anchorMin.x = handle->anchorMax.x = n;
}

void Slider::SetFromPointer(const glm::vec2& screen) {
  UiRect r = RectTransform::ScreenRectOf(gameObject());
  if (r.width <= 0) return;
  // A pointer at 100 on a slider from 50 to 250 gives 50 / 200 = 0.25.
  SetNormalizedValue((screen.x - r.x) / r.width);
}

void Slider::OnPointerDown(const PointerEventData& data) {
  Selectable::OnPointerDown(data);
  if (IsInteractable()) SetFromPointer(data.position);
}

void Slider::OnDrag(const PointerEventData& data) {
  if (IsInteractable()) SetFromPointer(data.position);
}

}  // namespace engine
