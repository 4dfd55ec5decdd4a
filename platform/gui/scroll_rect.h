// ScrollRect: a viewport showing part of a larger content rectangle, moved by dragging
// or by its normalized position (0..1 on each axis; vertical 1 is the top). The content
// is clamped inside the viewport, and the viewport clips what it shows (a RectMask2D is
// added to it when it has none).
#pragma once

#include <glm/vec2.hpp>

#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/gui/event_system.h"
#include "platform/gui/rect_transform.h"
#include "platform/gui/unity_event.h"

namespace engine {

class ScrollRect : public Behaviour, public IDragHandler {
 public:
  Ref<RectTransform> content;
  // Empty: this object's own rectangle.
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  UnityEvent<glm::vec2> onValueChanged;
  // Raised when a drag ends (paged views snap here).
  UnityEvent<> onEndDrag;

  void Awake() override;

  glm::vec2 normalizedPosition() const;
  void SetNormalizedPosition(const glm::vec2& p);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void SetHorizontalNormalizedPosition(float x);
  void SetVerticalNormalizedPosition(float y);
  // The viewport's rectangle in screen pixels: what the content is clipped to.
  UiRect ViewportScreenRect() const;
  UiRect ViewportCanvasRect() const;
  // Moves the content by a delta in canvas units, clamped.
  void MoveContent(const glm::vec2& delta);
  bool isDragging() const { return _dragging; }

  void OnBeginDrag(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  void OnEndDrag(const PointerEventData& data) override;

 private:
  void Clamp();
  glm::vec2 _lastPointer{0.0f};
  bool _dragging = false;
};

}  // namespace engine
