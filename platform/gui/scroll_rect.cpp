/*
 * Moves a content rectangle behind a viewport. Drags and normalized positions both become a delta
 * in canvas units for MoveContent, which shifts the content, clamps it and reports a change.
 * Positions are worked out from the two current rectangles, so no scroll offset is stored apart
 * from the content's own anchored position.
 */
#include "platform/gui/scroll_rect.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/gui/canvas.h"

namespace engine {

namespace {
GameObject* ViewportObject(const ScrollRect& s) { return s.viewport ? s.viewport->gameObject() : s.gameObject(); }
}  // namespace

void ScrollRect::Awake() {
  GameObject* v = ViewportObject(*this);
  if (!v->GetComponent<RectMask2D>()) v->AddComponent<RectMask2D>();
}

UiRect ScrollRect::ViewportCanvasRect() const { return RectTransform::CanvasRectOf(ViewportObject(*this)); }
UiRect ScrollRect::ViewportScreenRect() const { return RectTransform::ScreenRectOf(ViewportObject(*this)); }

glm::vec2 ScrollRect::normalizedPosition() const {
  if (!content) return {0, 0};
  UiRect v = ViewportCanvasRect(), c = content->CanvasRect();
  float hiddenW = c.width - v.width, hiddenH = c.height - v.height;
  // Zero when nothing is hidden. Content 300 wide in a viewport of 100 hides 200, so a left edge
  // 50 beyond the viewport's gives 0.25.
  float x = hiddenW > 0 ? (v.x - c.x) / hiddenW : 0.0f;
  float y = hiddenH > 0 ? (v.y - c.y) / hiddenH : 0.0f;
  return {x, y};
}

void ScrollRect::SetNormalizedPosition(const glm::vec2& p) {
  if (!content) return;
  UiRect v = ViewportCanvasRect(), c = content->CanvasRect();
  // The inverse of normalizedPosition: where the content's lower-left corner must go, with p held
  // to 0..1.
  glm::vec2 target(v.x - std::clamp(p.x, 0.0f, 1.0f) * std::max(0.0f, c.width - v.width),
                   v.y - std::clamp(p.y, 0.0f, 1.0f) * std::max(0.0f, c.height - v.height));
  glm::vec2 delta = target - c.min();
  if (!horizontal) delta.x = 0;
  if (!vertical) delta.y = 0;
  MoveContent(delta);
}

void ScrollRect::SetHorizontalNormalizedPosition(float x) {
  // The flag is raised for the length of the call, since SetNormalizedPosition and Clamp both skip
  // an axis that is switched off. Code can thus place an axis the user may not drag.
  bool keep = horizontal;
  horizontal = true;
  SetNormalizedPosition({x, normalizedPosition().y});
  horizontal = keep;
}

void ScrollRect::SetVerticalNormalizedPosition(float y) {
  bool keep = vertical;
  vertical = true;
  SetNormalizedPosition({normalizedPosition().x, y});
  vertical = keep;
}

void ScrollRect::MoveContent(const glm::vec2& delta) {
  if (!content) return;
  // Canvas units to the content's own units (a scaled parent shrinks them).
  UiRect c = content->CanvasRect();
  glm::vec2 own = content->size();
  glm::vec2 scale(own.x > 0 ? c.width / own.x : 1.0f, own.y > 0 ? c.height / own.y : 1.0f);
  // Taken before the move, so a push against an end that Clamp takes back raises no event.
  glm::vec2 before = normalizedPosition();
  content->anchoredPosition += delta / glm::max(scale, glm::vec2(1e-6f));
  Clamp();
  if (normalizedPosition() != before) onValueChanged.Invoke(normalizedPosition());
}

// Needs a content, which MoveContent has checked. Larger content must keep covering the viewport:
// 300 wide in a viewport from 0 to 100, its left edge may lie from -200 to 0.
void ScrollRect::Clamp() {
  UiRect v = ViewportCanvasRect(), c = content->CanvasRect();
  glm::vec2 shift(0.0f);
  if (horizontal) {
    if (c.width <= v.width) shift.x = v.x - c.x;  // too small to scroll: pinned left
    else shift.x = std::clamp(c.x, v.x + v.width - c.width, v.x) - c.x;
  }
  if (vertical) {
    if (c.height <= v.height) shift.y = (v.y + v.height) - (c.y + c.height);  // pinned to the top
    else shift.y = std::clamp(c.y, v.y + v.height - c.height, v.y) - c.y;
  }
  content->anchoredPosition += shift;
}

void ScrollRect::OnBeginDrag(const PointerEventData& data) {
  _dragging = true;
  // The drag starts where the finger went down, so the first pixels are not lost.
  _lastPointer = data.pressPosition;
}

void ScrollRect::OnDrag(const PointerEventData& data) {
  Canvas* canvas = Canvas::RootOf(gameObject());
  float factor = canvas ? canvas->scaleFactor() : 1.0f;
  // Pointer positions are screen pixels: 30 of them at a scale factor of 1.5 make 20 canvas units.
  glm::vec2 delta = (data.position - _lastPointer) / factor;
  _lastPointer = data.position;
  if (!horizontal) delta.x = 0;
  if (!vertical) delta.y = 0;
  MoveContent(delta);
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
  _dragging = false;
  onEndDrag.Invoke();
}

}  // namespace engine
