#include "platform/gui/canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"
#include "platform/engine/screen.h"
#include "platform/gui/canvas_group.h"
#include "platform/gui/event_system.h"
#include "platform/gui/graphic.h"
#include "platform/gui/ui_parts.h"

namespace engine {

namespace {
// Every canvas alive, so finding the root canvases walks the canvases, not every object
// (the event system does it for each pointer hit test).
std::vector<Canvas*>& LiveCanvases() {
  static std::vector<Canvas*> canvases;
  return canvases;
}

GameObject* ParentOf(const GameObject* go) {
  Transform* p = go->transform()->parent();
  return p ? p->gameObject() : nullptr;
}

// What a subtree inherits while the draw list is walked top-down.
struct Inherited {
  UiRect rect;  // canvas units
  glm::vec2 scale{1.0f};
  UiRect clip;  // screen pixels
  bool clipped = false;
  float alpha = 1.0f;
  bool blocks = true;
};

// Walks one root canvas's tree in drawing order. Each child's rectangle is laid out in
// its parent's (or, kept in the safe area, in the part of it on the root canvas's safe
// area), as RectTransform::ChildRect does. The sink takes each enabled graphic in turn
// (Take) and may pass over a subtree that cannot matter to it (Skip).
template <class Sink>
struct Walker {
  UiParts& parts;
  Canvas* canvas;
  float factor;
  Sink& sink;
  UiRect safeArea{};  // the root canvas's, canvas units
  bool safeAreaKnown = false;

  const UiRect& SafeArea() {
    if (!safeAreaKnown) {
      safeArea = canvas->SafeAreaRect();
      safeAreaKnown = true;
    }
    return safeArea;
  }

  static bool Shown(const GameObject* go) { return go->activeInHierarchy() && !go->IsDestroyPending(); }

  // go is shown (Shown).
  void Visit(GameObject* go, const UiPartsOfObject& parts, Inherited in) {
    if (sink.Skip(in)) return;
    for (auto* group : parts.groups) {
      if (!group->enabled()) continue;
      if (group->ignoreParentGroups) {
        in.alpha = 1.0f;
        in.blocks = true;
      }
      in.alpha *= group->alpha;
      in.blocks = in.blocks && group->blocksRaycasts;
    }
    const UiRect screen = in.rect.Scaled(factor);
    for (auto* g : parts.graphics)
      if (g->enabled()) sink.Take(g, screen, in, canvas);
    if (parts.mask && parts.mask->enabled()) {
      in.clip = in.clipped ? in.clip.Intersect(screen) : screen;
      in.clipped = true;
    }
    for (auto* child : go->transform()->children()) {
      GameObject* childObject = child->gameObject();
      if (!Shown(childObject)) continue;  // hidden popups and pages: nothing to place
      const UiPartsOfObject& childParts = this->parts.Of(childObject);
      const RectTransform* rt = childParts.rect;
      const UiRect room = rt && rt->keepInSafeArea ? in.rect.Intersect(SafeArea()) : in.rect;
      Inherited next = in;
      next.rect = RectTransform::PlaceIn(childObject, rt, room, in.scale, &next.scale);
      Visit(childObject, childParts, next);
    }
  }
};

// Every graphic, for drawing.
struct DrawSink {
  std::vector<UiDrawItem>& out;
  static bool Skip(const Inherited&) { return false; }
  void Take(Graphic* g, const UiRect& screen, const Inherited& in, Canvas* canvas) {
    out.push_back({g, screen, in.clip, in.clipped, g->color.a * in.alpha, in.blocks, canvas});
  }
};

// The graphics a pointer at a point hits, back to front: the draw list's items that are
// ray cast targets, contain the point, are not masked away from it and take pointers.
// Masks only ever narrow what lies below them, so a subtree masked away from the point
// is passed over whole.
struct HitSink {
  glm::vec2 point;
  std::vector<Graphic*>* all = nullptr;  // null: only the front hit is kept
  Graphic* front = nullptr;
  bool Skip(const Inherited& in) const { return in.clipped && !in.clip.Contains(point); }
  void Take(Graphic* g, const UiRect& screen, const Inherited& in, Canvas*) {
    if (!g->raycastTarget || !in.blocks || !screen.Contains(point)) return;
    front = g;
    if (all) all->push_back(g);
  }
};

template <class Sink>
void WalkCanvases(Sink& sink) {
  // Kept from walk to walk (a walk calls out to nothing that could start another).
  static std::vector<Canvas*> roots;
  Canvas::RootCanvases(roots);
  if (roots.empty()) return;
  UiParts& parts = UiParts::Get();
  UiParts::Walk walk(parts);
  for (Canvas* c : roots) {  // each shown (RootCanvases)
    Inherited root;
    glm::vec2 size = c->size();
    root.rect = {0, 0, size.x, size.y};
    Walker<Sink> walker{parts, c, c->scaleFactor(), sink};
    walker.Visit(c->gameObject(), parts.Of(c->gameObject()), root);
  }
}
}  // namespace

void Canvas::Awake() {
  // Any engine that shows UI takes touches on it.
  Engine::Get().Subsystem<EventSystem>();
}

float Canvas::scaleFactor() const {
  if (!scaleWithScreenSize || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.0f;
  const Scaling now{Screen::width(), Screen::height(), referenceResolution, matchWidthOrHeight, expand};
  if (_scalingKnown && now == _scaling) return _scaleFactor;
  float w = static_cast<float>(std::max(now.screenWidth, 1)), h = static_cast<float>(std::max(now.screenHeight, 1));
  if (expand) {
    _scaleFactor = std::min(w / referenceResolution.x, h / referenceResolution.y);
  } else {
    float logW = std::log2(w / referenceResolution.x), logH = std::log2(h / referenceResolution.y);
    float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    _scaleFactor = std::pow(2.0f, logW + (logH - logW) * match);
  }
  _scaling = now;
  _scalingKnown = true;
  return _scaleFactor;
}

glm::vec2 Canvas::size() const {
  return glm::vec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())) / scaleFactor();
}

UiRect Canvas::SafeAreaRect() const {
  glm::vec4 a = Screen::safeArea();
  return UiRect{a.x, a.y, a.z, a.w}.Scaled(1.0f / scaleFactor());
}

bool Canvas::isRootCanvas() const { return RootOf(gameObject()) == this; }
Canvas* Canvas::rootCanvas() const { return RootOf(gameObject()); }

Canvas* Canvas::RootOf(const GameObject* go) {
  if (!go) return nullptr;
  UiParts& parts = UiParts::Get();
  Canvas* found = nullptr;
  for (const GameObject* g = go; g; g = ParentOf(g))
    if (Canvas* c = parts.Of(g).canvas) found = c;
  return found;
}

Canvas::Canvas() { LiveCanvases().push_back(this); }

Canvas::~Canvas() { std::erase(LiveCanvases(), this); }

std::vector<Canvas*> Canvas::RootCanvases() {
  std::vector<Canvas*> out;
  RootCanvases(out);
  return out;
}

void Canvas::RootCanvases(std::vector<Canvas*>& out) {
  out.clear();
  if (LiveCanvases().empty()) return;
  UiParts& parts = UiParts::Get();
  for (Canvas* c : LiveCanvases()) {
    GameObject* go = c->gameObject();
    if (!go || go->IsDestroyPending() || !go->activeInHierarchy()) continue;
    // One canvas per object: the first, as GetComponent finds it.
    if (c->enabled() && parts.Of(go).canvas == c && c->isRootCanvas()) out.push_back(c);
  }
  // By sorting order, then in the objects' creation order (their instance ids rise).
  std::sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) {
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    return a->gameObject()->InstanceId() < b->gameObject()->InstanceId();
  });
}

std::vector<UiDrawItem> CollectUiDrawList() {
  std::vector<UiDrawItem> out;
  CollectUiDrawList(out);
  return out;
}

void CollectUiDrawList(std::vector<UiDrawItem>& out) {
  out.clear();
  DrawSink sink{out};
  WalkCanvases(sink);
}

Graphic* HitUiGraphics(const glm::vec2& screenPoint, std::vector<Graphic*>* out) {
  if (out) out->clear();
  HitSink sink{screenPoint, out};
  WalkCanvases(sink);
  return sink.front;
}

}  // namespace engine
