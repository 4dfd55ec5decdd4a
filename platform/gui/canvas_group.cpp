/*
 * Folds the canvas groups on an object and its ancestors into one value, walking the tree afresh
 * on each call: alphas multiply, and a single false switch makes the result false.
 */
#include "platform/gui/canvas_group.h"

#include "platform/engine/game_object.h"

namespace engine {

namespace {
// Calls fn on every enabled group from the object up, until one ignores its parents.
template <class Fn>
void WalkGroups(const GameObject* go, Fn&& fn) {
  for (const GameObject* g = go; g;) {
    bool stop = false;
    for (auto* group : g->GetComponents<CanvasGroup>()) {
      if (!group->enabled()) continue;
      fn(*group);
      // Only noted here, so the object's other groups still count. Alphas 0.5 here and 0.5 on the
      // parent give 0.25, or 0.5 with this flag set.
      stop = stop || group->ignoreParentGroups;
    }
    if (stop) return;
    Transform* p = g->transform()->parent();
    g = p ? p->gameObject() : nullptr;
  }
}
}  // namespace

float CanvasGroup::AlphaOf(const GameObject* go) {
  float a = 1.0f;
  WalkGroups(go, [&](const CanvasGroup& g) { a *= g.alpha; });
  return a;
}

bool CanvasGroup::InteractableOf(const GameObject* go) {
  bool ok = true;
  WalkGroups(go, [&](const CanvasGroup& g) { ok = ok && g.interactable; });
  return ok;
}

bool CanvasGroup::BlocksRaycastsOf(const GameObject* go) {
  bool ok = true;
  WalkGroups(go, [&](const CanvasGroup& g) { ok = ok && g.blocksRaycasts; });
  return ok;
}

}  // namespace engine
