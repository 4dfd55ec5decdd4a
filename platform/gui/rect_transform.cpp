/*
 * Finds where UI objects lie by walking up the parents to the root canvas, then placing each
 * object in its parent's rectangle on the way back. No rectangle is stored between queries, so
 * each one repeats the walk and sees anchors changed just before it. The accumulated local scale
 * travels with the rectangle, because a child's offsets and size delta are multiplied by it.
 */
#include "platform/gui/rect_transform.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/engine/screen.h"
#include "platform/gui/canvas.h"
#include "platform/gui/ui_parts.h"

namespace engine {

namespace {
struct Layout {
  UiRect rect;
  glm::vec2 scale{1.0f};
};

GameObject* ParentOf(const GameObject* go) {
  Transform* p = go->transform()->parent();
  return p ? p->gameObject() : nullptr;
}

// The rectangle a child lays itself out in: its parent's, or for an element kept on the
// safe area the part of it on the safe area (canvas units).
UiRect RoomFor(const GameObject* go, const RectTransform* rt, const UiRect& parentRect) {
  if (!rt || !rt->keepInSafeArea) return parentRect;
  Canvas* c = Canvas::RootOf(go);
  return c ? parentRect.Intersect(c->SafeAreaRect()) : parentRect;
}

Layout Compute(UiParts& parts, const GameObject* go) {
  const UiPartsOfObject& own = parts.Of(go);
  Canvas* c = own.canvas;
  const RectTransform* rt = own.rect;
  // The root canvas ends the recursion: it covers its own size from the origin at scale 1, and its
  // own anchors and local scale are not read.
  if (c && c->isRootCanvas()) {
    glm::vec2 s = c->size();
    return {{0, 0, s.x, s.y}, {1.0f, 1.0f}};
  }
  GameObject* parentObject = ParentOf(go);
  // With no canvas above, the topmost object is laid out in the screen's pixels.
  Layout parent = parentObject ? Compute(parts, parentObject)
                               : Layout{{0, 0, float(Screen::width()), float(Screen::height())}, {1.0f, 1.0f}};
  Layout out;
  out.rect = RectTransform::PlaceIn(go, rt, RoomFor(go, rt, parent.rect), parent.scale, &out.scale);
  return out;
}
}  // namespace

UiRect UiRect::Intersect(const UiRect& o) const {
  float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
  float x1 = std::min(x + width, o.x + o.width), y1 = std::min(y + height, o.y + o.height);
  // Rectangles that do not meet give a width or height of zero, not a negative one.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void RectTransform::Stretch() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  sizeDelta = {0, 0};
  anchoredPosition = {0, 0};
}

glm::vec2 RectTransform::size() const {
  GameObject* parent = ParentOf(gameObject());
  UiRect p = parent ? CanvasRectOf(parent) : UiRect{0, 0, float(Screen::width()), float(Screen::height())};
  p = RoomFor(gameObject(), this, p);
  // In a parent 400 wide, anchors at 0.25 and 0.75 span 200, and a sizeDelta of -20 makes that
  // 180. The element's own local scale is left out.
  return glm::vec2(p.width, p.height) * (anchorMax - anchorMin) + sizeDelta;
}

// The anchors stay, so just the difference goes into sizeDelta: going from 180 to 200 adds 20.
void RectTransform::SetSizeWithCurrentAnchors(const glm::vec2& s) { sizeDelta += s - size(); }

UiRect RectTransform::ChildRect(const GameObject* go, const UiRect& parentRect, const glm::vec2& parentScale,
                                glm::vec2* scale) {
  const RectTransform* rt = UiParts::Get().Of(go).rect;
  return PlaceIn(go, rt, RoomFor(go, rt, parentRect), parentScale, scale);
}

UiRect RectTransform::CanvasRect() const { return CanvasRectOf(gameObject()); }
UiRect RectTransform::ScreenRect() const { return ScreenRectOf(gameObject()); }
Canvas* RectTransform::canvas() const { return Canvas::RootOf(gameObject()); }

UiRect RectTransform::CanvasRectOf(const GameObject* go) {
  if (!go) return {};
  return Compute(UiParts::Get(), go).rect;
}

UiRect RectTransform::ScreenRectOf(const GameObject* go) {
  if (!go) return {};
  Canvas* c = Canvas::RootOf(go);
  return CanvasRectOf(go).Scaled(c ? c->scaleFactor() : 1.0f);
}

}  // namespace engine
