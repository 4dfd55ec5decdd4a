// RectTransform: the rectangle of a UI element inside its parent's rectangle (anchors,
// pivot, size delta, anchored position), in canvas units. The root is the canvas, which
// covers the screen. An object under a canvas without a RectTransform fills its parent.
// The object's Transform adds to this: its local position (x, y) moves the rectangle
// (so position tweens and punches work on UI) and its local scale (x, y) scales it about
// the pivot, children included. Rotation is not applied to rectangles.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"

namespace engine {

class Canvas;

// x, y (bottom-left), width, height.
struct UiRect {
  float x = 0, y = 0, width = 0, height = 0;
  glm::vec2 min() const { return {x, y}; }
  glm::vec2 max() const { return {x + width, y + height}; }
  glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  bool Contains(const glm::vec2& p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  UiRect Intersect(const UiRect& o) const;
  UiRect Scaled(float factor) const { return {x * factor, y * factor, width * factor, height * factor}; }
};

class RectTransform : public Component {
 public:
  glm::vec2 anchorMin{0.5f, 0.5f};
  glm::vec2 anchorMax{0.5f, 0.5f};
  glm::vec2 pivot{0.5f, 0.5f};
  glm::vec2 sizeDelta{100.0f, 100.0f};
  glm::vec2 anchoredPosition{0.0f, 0.0f};
  // Laid out in the part of its parent's rectangle that lies on the screen's safe area
  // (clear of a notch, rounded corners and the home bar) instead of the whole of it: a
  // button anchored to an edge keeps clear of what covers that edge.
  bool keepInSafeArea = false;

  // Anchors at both corners of the parent with no inset: fills the parent.
  void Stretch();
  // Width and height at the current anchors (sizeDelta when both anchors meet).
  void SetSizeWithCurrentAnchors(const glm::vec2& size);
  glm::vec2 size() const;

  // The rectangle in canvas units and in screen pixels (origin bottom-left).
  UiRect CanvasRect() const;
  UiRect ScreenRect() const;
  // The root canvas this element draws on; null when it is on none.
  Canvas* canvas() const;

  // Rectangles of any object: a missing RectTransform fills its parent.
  static UiRect CanvasRectOf(const GameObject* go);
  static UiRect ScreenRectOf(const GameObject* go);
  // One step of the layout: go's rectangle inside its parent's rectangle, where the
  // parent's accumulated local scale is parentScale; *scale receives go's own.
  static UiRect ChildRect(const GameObject* go, const UiRect& parentRect, const glm::vec2& parentScale, glm::vec2* scale);
  // The same step for a walk that knows go's RectTransform (null: none) and the room it
  // lays out in: the parent's rectangle, or for keepInSafeArea its part on the safe area.
  // Inline: the UI walks call it for every object they lay out.
  static UiRect PlaceIn(const GameObject* go, const RectTransform* rt, const UiRect& room, const glm::vec2& parentScale,
                        glm::vec2* scale);
};

inline UiRect RectTransform::PlaceIn(const GameObject* go, const RectTransform* rt, const UiRect& room,
                              const glm::vec2& parentScale, glm::vec2* scale) {
  const glm::vec3& ls3 = go->transform()->localScale();
  const glm::vec3& lp3 = go->transform()->localPosition();
  glm::vec2 ls(ls3.x, ls3.y), lp(lp3.x, lp3.y);
  glm::vec2 anchorMin = rt ? rt->anchorMin : glm::vec2(0.0f);
  glm::vec2 anchorMax = rt ? rt->anchorMax : glm::vec2(1.0f);
  glm::vec2 pivot = rt ? rt->pivot : glm::vec2(0.5f);
  glm::vec2 sizeDelta = rt ? rt->sizeDelta : glm::vec2(0.0f);
  glm::vec2 anchored = rt ? rt->anchoredPosition : glm::vec2(0.0f);

  glm::vec2 pmin = room.min(), psize(room.width, room.height);
  glm::vec2 aMin = pmin + psize * anchorMin, aMax = pmin + psize * anchorMax;
  glm::vec2 size = (aMax - aMin) + sizeDelta * parentScale;
  glm::vec2 pivotPos = aMin + (aMax - aMin) * pivot + (anchored + lp) * parentScale;
  glm::vec2 scaled = size * ls;
  glm::vec2 min = pivotPos - scaled * pivot;
  if (scale) *scale = parentScale * ls;
  return {min.x, min.y, scaled.x, scaled.y};
}

}  // namespace engine
