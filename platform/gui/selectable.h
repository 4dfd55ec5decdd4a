// The controls: Button (onClick), Toggle (isOn, onValueChanged) and Slider (value,
// onValueChanged). Each is interactable only while its own flag and every canvas group
// above allow it; the event system then gives no pointer events to it, and its
// listeners never run. A pressed state is kept for renderers.
#pragma once

#include <glm/vec2.hpp>

#include "platform/engine/component.h"
#include "platform/engine/live_list.h"
#include "platform/engine/object.h"
#include "platform/engine/texture.h"
#include "platform/gui/event_system.h"
#include "platform/gui/unity_event.h"

namespace engine {

class Graphic;
class RectTransform;

class Selectable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
 public:
  bool interactable = true;
  // The graphic a renderer tints for the pressed and disabled looks.
  Ref<Graphic> targetGraphic;
  // When set, a pressed target image shows this sprite instead of a darker tint, and
  // the control's other graphics (labels, icons) sink by pressedSink canvas units.
  SpritePtr pressedSprite;
  float pressedSink = 0.0f;

  // Own flag, enabled, and every canvas group above.
  bool IsInteractable() const override;
  bool IsPressed() const { return _pressed && IsInteractable(); }

  void OnPointerDown(const PointerEventData& data) override;
  void OnPointerUp(const PointerEventData& data) override;
  void OnDisable() override { _pressed = false; }

 protected:
  bool _pressed = false;
};

class Button : public Selectable, public IPointerClickHandler {
 public:
  using LiveListOwner = Button;  // found through _live, not by walking the objects
  UnityEvent<> onClick;
  void OnPointerClick(const PointerEventData& data) override;

 private:
  LiveList<Button> _live{this};
};

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  UnityEvent<bool> onValueChanged;
  // Shown while on (the check mark).
  Ref<Graphic> graphic;

  bool isOn() const { return _isOn; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  void OnPointerClick(const PointerEventData& data) override;

 private:
  void ShowGraphic();
  bool _isOn = true;
};

// A left-to-right slider; pressing or dragging it sets the value from the pointer.
class Slider : public Selectable, public IDragHandler {
 public:
  UnityEvent<float> onValueChanged;
  float minValue = 0.0f;
  float maxValue = 1.0f;
  bool wholeNumbers = false;
  // Stretched from the left edge to the value (the bar's fill).
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;

  float value() const { return _value; }
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float normalizedValue() const;
  void SetNormalizedValue(float n);

  void OnPointerDown(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;

 private:
  float Clamp(float v) const;
  void UpdateVisuals();
  void SetFromPointer(const glm::vec2& screen);
  float _value = 0.0f;
};

}  // namespace engine
