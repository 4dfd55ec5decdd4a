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

// The shown objects under each root canvas, flattened in drawing order with the UI parts
// the walk reads. What is shown, the parent-child order and the parts of each object change
// only when the engine's search version moves (an object made, destroyed, given another
// parent or place, its activity changed, a component added or marked), so the tree is
// flattened once per version and every walk in between runs down an array. What may change
// without it (rectangles, transforms, groups' and graphics' switches, canvases' settings and
// enabled flags) is read by every walk.
struct FlatNode {
  GameObject* object = nullptr;
  const RectTransform* rect = nullptr;
  RectMask2D* mask = nullptr;
  uint32_t parent = 0;  // its parent's node (a root's own index)
  uint32_t end = 0;     // one past the last node of its subtree
  uint32_t firstGroup = 0, groupCount = 0;
  uint32_t firstGraphic = 0, graphicCount = 0;
};

struct FlatRoot {
  Canvas* canvas = nullptr;
  uint32_t first = 0, end = 0;
};

struct FlatTree {
  uint64_t version = 0;
  std::vector<FlatRoot> roots;  // candidates: root canvases shown, in any order
  std::vector<FlatNode> nodes;
  std::vector<CanvasGroup*> groups;
  std::vector<Graphic*> graphics;
  std::vector<const FlatRoot*> order;  // a walk's roots, back to front
  std::vector<Inherited> given; // what each node hands its children, during a walk
  std::vector<uint8_t> needed;  // nodes the sink must reach, during a walk
};

bool Shown(const GameObject* go) { return go->activeInHierarchy() && !go->IsDestroyPending(); }

void Flatten(FlatTree& tree, UiParts& parts, GameObject* go, uint32_t parent) {
  const UiPartsOfObject& of = parts.Of(go);
  const auto index = static_cast<uint32_t>(tree.nodes.size());
  FlatNode node;
  node.object = go;
  node.rect = of.rect;
  node.mask = of.mask;
  node.parent = parent == UINT32_MAX ? index : parent;
  node.firstGroup = static_cast<uint32_t>(tree.groups.size());
  node.groupCount = static_cast<uint32_t>(of.groups.size());
  tree.groups.insert(tree.groups.end(), of.groups.begin(), of.groups.end());
  node.firstGraphic = static_cast<uint32_t>(tree.graphics.size());
  node.graphicCount = static_cast<uint32_t>(of.graphics.size());
  tree.graphics.insert(tree.graphics.end(), of.graphics.begin(), of.graphics.end());
  tree.nodes.push_back(node);
  for (auto* child : go->transform()->children())
    if (Shown(child->gameObject())) Flatten(tree, parts, child->gameObject(), index);  // hidden popups and pages: nothing to place
  tree.nodes[index].end = static_cast<uint32_t>(tree.nodes.size());
}

// The tree as of now (kept from walk to walk: a walk calls out to nothing that could start
// another).
FlatTree& CurrentTree() {
  static FlatTree tree;
  const uint64_t version = Engine::SearchVersion();
  if (tree.version == version) return tree;
  tree.roots.clear();
  tree.nodes.clear();
  tree.groups.clear();
  tree.graphics.clear();
  UiParts& parts = UiParts::Get();
  UiParts::Walk walk(parts);
  for (Canvas* c : LiveCanvases()) {
    GameObject* go = c->gameObject();
    if (!go || !Shown(go)) continue;
    // One canvas per object: the first, as GetComponent finds it.
    if (parts.Of(go).canvas != c || !c->isRootCanvas()) continue;
    FlatRoot root{c, static_cast<uint32_t>(tree.nodes.size()), 0};
    Flatten(tree, parts, go, UINT32_MAX);
    root.end = static_cast<uint32_t>(tree.nodes.size());
    tree.roots.push_back(root);
  }
  tree.version = version;
  return tree;
}

// By sorting order, then in the objects' creation order (their instance ids rise).
bool DrawsBefore(const Canvas* a, const Canvas* b) {
  if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
  return a->gameObject()->InstanceId() < b->gameObject()->InstanceId();
}

// Walks one root canvas's tree in drawing order. Each child's rectangle is laid out in
// its parent's (or, kept in the safe area, in the part of it on the root canvas's safe
// area), as RectTransform::ChildRect does. The sink takes each enabled graphic in turn
// (Take) and may pass over a subtree that cannot matter to it (Skip); a sink that says
// which graphics it wants (Wants) is not led into subtrees without one.
template <class Sink>
struct Walker {
  FlatTree& tree;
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

  // Marks the nodes that hold a graphic the sink wants or lie above one.
  void MarkNeeded(const FlatRoot& root) {
    auto& needed = tree.needed;
    std::fill(needed.begin() + root.first, needed.begin() + root.end, uint8_t{0});
    for (uint32_t i = root.end; i-- > root.first;) {
      const FlatNode& node = tree.nodes[i];
      if (!needed[i])
        for (uint32_t k = 0; k < node.graphicCount; ++k)
          if (sink.Wants(*tree.graphics[node.firstGraphic + k])) {
            needed[i] = 1;
            break;
          }
      if (needed[i]) needed[node.parent] = 1;
    }
  }

  void Walk(const FlatRoot& root, const Inherited& top) {
    if constexpr (Sink::kSelective) {
      MarkNeeded(root);
      if (!tree.needed[root.first]) return;
    }
    for (uint32_t i = root.first; i < root.end; ++i) {
      const FlatNode& node = tree.nodes[i];
      if constexpr (Sink::kSelective)
        if (!tree.needed[i]) {
          i = node.end - 1;
          continue;
        }
      Inherited in;
      if (i == root.first) {
        in = top;
      } else {
        const Inherited& up = tree.given[node.parent];
        const RectTransform* rt = node.rect;
        const UiRect room = rt && rt->keepInSafeArea ? up.rect.Intersect(SafeArea()) : up.rect;
        in = up;
        in.rect = RectTransform::PlaceIn(node.object, rt, room, up.scale, &in.scale);
      }
      if (sink.Skip(in)) {
        i = node.end - 1;
        continue;
      }
      for (uint32_t k = 0; k < node.groupCount; ++k) {
        CanvasGroup* group = tree.groups[node.firstGroup + k];
        if (!group->enabled()) continue;
        if (group->ignoreParentGroups) {
          in.alpha = 1.0f;
          in.blocks = true;
        }
        in.alpha *= group->alpha;
        in.blocks = in.blocks && group->blocksRaycasts;
      }
      // On screen only where a graphic or a mask reads it (most parents hold neither).
      const bool masks = node.mask && node.mask->enabled();
      if (node.graphicCount > 0 || masks) {
        const UiRect screen = in.rect.Scaled(factor);
        for (uint32_t k = 0; k < node.graphicCount; ++k) {
          Graphic* g = tree.graphics[node.firstGraphic + k];
          if (g->enabled()) sink.Take(g, screen, in, canvas);
        }
        if (masks) {
          in.clip = in.clipped ? in.clip.Intersect(screen) : screen;
          in.clipped = true;
        }
      }
      if (node.end > i + 1) tree.given[i] = in;  // only parents hand anything down
    }
  }
};

// Every graphic, for drawing.
struct DrawSink {
  static constexpr bool kSelective = false;
  std::vector<UiDrawItem>& out;
  static bool Wants(const Graphic&) { return true; }
  static bool Skip(const Inherited&) { return false; }
  void Take(Graphic* g, const UiRect& screen, const Inherited& in, Canvas* canvas) {
    out.push_back({g, screen, in.clip, in.clipped, g->color.a * in.alpha, in.blocks, canvas});
  }
};

// The graphics a pointer at a point hits, back to front: the draw list's items that are
// ray cast targets, contain the point, are not masked away from it and take pointers.
// Masks only ever narrow what lies below them, so a subtree masked away from the point
// is passed over whole, and so is one holding no enabled ray cast target.
struct HitSink {
  static constexpr bool kSelective = true;
  glm::vec2 point;
  std::vector<Graphic*>* all = nullptr;  // null: only the front hit is kept
  Graphic* front = nullptr;
  static bool Wants(const Graphic& g) { return g.raycastTarget && g.enabled(); }
  bool Skip(const Inherited& in) const { return in.clipped && !in.clip.Contains(point); }
  void Take(Graphic* g, const UiRect& screen, const Inherited& in, Canvas*) {
    if (!g->raycastTarget || !in.blocks || !screen.Contains(point)) return;
    front = g;
    if (all) all->push_back(g);
  }
};

template <class Sink>
void WalkCanvases(Sink& sink) {
  FlatTree& tree = CurrentTree();
  if (tree.roots.empty()) return;
  auto& order = tree.order;
  order.clear();
  for (const FlatRoot& root : tree.roots)
    if (root.canvas->enabled()) order.push_back(&root);
  std::sort(order.begin(), order.end(), [](const FlatRoot* a, const FlatRoot* b) { return DrawsBefore(a->canvas, b->canvas); });
  tree.given.resize(tree.nodes.size());
  tree.needed.resize(tree.nodes.size());
  for (const FlatRoot* root : order) {
    Canvas* c = root->canvas;
    const float factor = c->scaleFactor();
    const glm::vec2 size = c->size();
    Inherited top;
    top.rect = {0, 0, size.x, size.y};
    Walker<Sink> walker{tree, c, factor, sink};
    walker.Walk(*root, top);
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
  std::sort(out.begin(), out.end(), DrawsBefore);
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
