// Canvas: the root of a UI tree, drawn over the 3D scene in screen space. The canvas is
// laid out at a reference resolution (1080x1920) and scaled to the screen, matching its
// width, its height or a blend (matchWidthOrHeight 0 = width, 1 = height). Canvases draw
// by sortingOrder, then in creation order; inside one, in hierarchy order (later
// siblings on top). A canvas below another canvas is part of that one.
#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "platform/engine/component.h"
#include "platform/gui/rect_transform.h"

namespace engine {

class Graphic;

class Canvas : public Behaviour {
 public:
  glm::vec2 referenceResolution{1080.0f, 1920.0f};
  float matchWidthOrHeight = 0.0f;
  // Expand: the whole reference rectangle fits the screen (the smaller of the width and
  // height scales), so a 9:16 layout stays whole on wide windows; matchWidthOrHeight is
  // then unused.
  bool expand = false;
  // false: one canvas unit is one pixel.
  bool scaleWithScreenSize = true;
  int sortingOrder = 0;

  Canvas();
  ~Canvas() override;
  void Awake() override;

  // Screen pixels per canvas unit.
  float scaleFactor() const;
  // The canvas's own size in canvas units (the screen divided by the scale factor).
  glm::vec2 size() const;
  // The screen's safe area in canvas units.
  UiRect SafeAreaRect() const;
  glm::vec2 ScreenToCanvasPoint(const glm::vec2& screen) const { return screen / scaleFactor(); }
  bool isRootCanvas() const;
  Canvas* rootCanvas() const;
  // The topmost canvas at or above an object; null when it is on none.
  static Canvas* RootOf(const GameObject* go);

  // Active root canvases, back to front.
  static std::vector<Canvas*> RootCanvases();
  static void RootCanvases(std::vector<Canvas*>& out);

 private:
  // The scale factor as last worked out, and what from (every UI walk asks for it).
  struct Scaling {
    int screenWidth = 0, screenHeight = 0;
    glm::vec2 referenceResolution{0.0f};
    float matchWidthOrHeight = 0.0f;
    bool expand = false;
    bool operator==(const Scaling&) const = default;
  };
  mutable Scaling _scaling;
  mutable bool _scalingKnown = false;
  mutable float _scaleFactor = 1.0f;
};

// One element to draw or hit: its graphic, screen rectangle, clip rectangle (masks),
// and alpha after canvas groups.
struct UiDrawItem {
  Graphic* graphic = nullptr;
  UiRect screenRect;
  UiRect clipRect;
  bool clipped = false;
  float alpha = 1.0f;
  // false when a canvas group above lets pointers pass through.
  bool blocksRaycasts = true;
  Canvas* canvas = nullptr;
};

// Every active, enabled graphic on every root canvas, back to front (the renderer's
// drawing order and, reversed, the ray cast order).
std::vector<UiDrawItem> CollectUiDrawList();
// The same into out (emptied first), reusing its room from frame to frame.
void CollectUiDrawList(std::vector<UiDrawItem>& out);

// The graphics a pointer at a screen point hits, by the event system's ray cast rules
// (raycastTarget on, inside the rectangle and its masks, no canvas group above letting
// pointers pass), in drawing order: the front one is returned (null: none) and, when out
// is given, all of them, back to front. Walks the canvases as the draw list does but
// builds no list, and passes over subtrees masked away from the point.
Graphic* HitUiGraphics(const glm::vec2& screenPoint, std::vector<Graphic*>* out = nullptr);

// RectMask2D: children are drawn and hit only inside this object's rectangle.
class RectMask2D : public Behaviour {};

}  // namespace engine
