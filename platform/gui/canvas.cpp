#include "platform/gui/canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"
#include "platform/engine/screen.h"
#include "platform/gui/canvas_group.h"
#include "platform/gui/event_system.h"
#include "platform/gui/graphic.h"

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

void Visit(GameObject* go, Canvas* canvas, float factor, Inherited in, std::vector<UiDrawItem>& out) {
  if (!go->activeInHierarchy() || go->IsDestroyPending()) return;
  for (auto* group : go->GetComponents<CanvasGroup>()) {
    if (!group->enabled()) continue;
    if (group->ignoreParentGroups) {
      in.alpha = 1.0f;
      in.blocks = true;
    }
    in.alpha *= group->alpha;
    in.blocks = in.blocks && group->blocksRaycasts;
  }
  UiRect screen = in.rect.Scaled(factor);
  for (auto* g : go->GetComponents<Graphic>()) {
    if (!g->enabled()) continue;
    out.push_back({g, screen, in.clip, in.clipped, g->color.a * in.alpha, in.blocks, canvas});
  }
  if (auto* mask = go->GetComponent<RectMask2D>(); mask && mask->enabled()) {
    in.clip = in.clipped ? in.clip.Intersect(screen) : screen;
    in.clipped = true;
  }
  for (auto* child : go->transform()->children()) {
    Inherited next = in;
    next.rect = RectTransform::ChildRect(child->gameObject(), in.rect, in.scale, &next.scale);
    Visit(child->gameObject(), canvas, factor, next, out);
  }
}
}  // namespace

void Canvas::Awake() {
  // Any engine that shows UI takes touches on it.
  Engine::Get().Subsystem<EventSystem>();
}

float Canvas::scaleFactor() const {
  if (!scaleWithScreenSize || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.0f;
  float w = static_cast<float>(std::max(Screen::width(), 1)), h = static_cast<float>(std::max(Screen::height(), 1));
  if (expand) return std::min(w / referenceResolution.x, h / referenceResolution.y);
  float logW = std::log2(w / referenceResolution.x), logH = std::log2(h / referenceResolution.y);
  float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  return std::pow(2.0f, logW + (logH - logW) * match);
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
  Canvas* found = nullptr;
  for (const GameObject* g = go; g; g = ParentOf(g))
    if (auto* c = g->GetComponent<Canvas>()) found = c;
  return found;
}

Canvas::Canvas() { LiveCanvases().push_back(this); }

Canvas::~Canvas() { std::erase(LiveCanvases(), this); }

std::vector<Canvas*> Canvas::RootCanvases() {
  std::vector<Canvas*> out;
  for (Canvas* c : LiveCanvases()) {
    GameObject* go = c->gameObject();
    if (!go || go->IsDestroyPending() || !go->activeInHierarchy()) continue;
    // One canvas per object: the first, as GetComponent finds it.
    if (c->enabled() && c->isRootCanvas() && go->GetComponent<Canvas>() == c) out.push_back(c);
  }
  // By sorting order, then in the objects' creation order (their instance ids rise).
  std::sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) {
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    return a->gameObject()->InstanceId() < b->gameObject()->InstanceId();
  });
  return out;
}

std::vector<UiDrawItem> CollectUiDrawList() {
  std::vector<UiDrawItem> out;
  for (Canvas* c : Canvas::RootCanvases()) {
    Inherited root;
    glm::vec2 size = c->size();
    root.rect = {0, 0, size.x, size.y};
    Visit(c->gameObject(), c, c->scaleFactor(), root, out);
  }
  return out;
}

}  // namespace engine
