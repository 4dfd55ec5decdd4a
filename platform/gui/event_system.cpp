/*
 * Turns each frame's touches into pointer and drag hooks. Process passes a touch to Press, Move or
 * Release by its phase. Press looks up what was hit and stores the receiver and the drag owner in
 * _pointers under the finger id; Move and Release work from that entry and ignore a finger that
 * has none. The ray cast queries use the same hit test as Press and leave the pointer state alone.
 */
#include "platform/gui/event_system.h"

#include <exception>

#include <glm/geometric.hpp>

#include "platform/engine/debug.h"
#include "platform/engine/engine.h"
#include "platform/gui/canvas.h"
#include "platform/gui/canvas_group.h"
#include "platform/gui/graphic.h"
#include "platform/input/input.h"

namespace engine {

const EventSystem::Current EventSystem::current{};

namespace {
GameObject* ParentOf(const GameObject* go) {
  Transform* p = go->transform()->parent();
  return p ? p->gameObject() : nullptr;
}

bool TakesPointer(const Component* c) {
  return dynamic_cast<const IPointerDownHandler*>(c) || dynamic_cast<const IPointerUpHandler*>(c) ||
         dynamic_cast<const IPointerClickHandler*>(c);
}

// Checks only that a handler is enabled, not that it is interactable: a greyed-out button is still
// the receiver and swallows the press instead of letting it reach a handler further up.
GameObject* FindReceiver(GameObject* hit) {
  for (GameObject* g = hit; g; g = ParentOf(g))
    for (auto& c : g->components())
      if (c->isActiveAndEnabled() && TakesPointer(c.get())) return g;
  return hit;
}

IDragHandler* FindDragHandler(GameObject* hit, GameObject** owner) {
  for (GameObject* g = hit; g; g = ParentOf(g))
    for (auto& c : g->components())
      if (c->isActiveAndEnabled())
        if (auto* d = dynamic_cast<IDragHandler*>(c.get())) {
          *owner = g;
          return d;
        }
  return nullptr;
}

// Calls fn on every live component of the object that takes input now; a hook that
// throws is logged and the others still run.
template <class Fn>
void ForEachReceiving(GameObject* go, const char* what, Fn&& fn) {
  if (!go) return;
  // Hooks may add, remove or destroy components, so the loop runs over its own list of references
  // and checks each one again just before its call.
  std::vector<Ref<Component>> targets;
  for (auto& c : go->components()) targets.emplace_back(c.get());
  for (auto& ref : targets) {
    Component* c = ref.Get();
    if (!c || !c->isActiveAndEnabled() || !c->IsInteractable()) continue;
    try {
      fn(*c);
    } catch (const std::exception& e) {
      Debug::LogError(std::string(what) + " failed on " + go->name() + ": " + e.what());
    } catch (...) {
      Debug::LogError(std::string(what) + " failed on " + go->name());
    }
  }
}

template <class Fn>
void CallDrag(GameObject* owner, Fn&& fn) {
  GameObject* unused = nullptr;
  if (!owner || !owner->activeInHierarchy()) return;
  // The handler is looked up again on each call, starting at the stored owner. If the owner's
  // handler was disabled during the drag, the nearest enabled one above takes over.
  if (auto* d = FindDragHandler(owner, &unused)) {
    try {
      fn(*d);
    } catch (const std::exception& e) {
      Debug::LogError(std::string("Drag failed on ") + owner->name() + ": " + e.what());
    }
  }
}
}  // namespace

EventSystem* EventSystem::Current::operator->() const { return &Engine::Get().Subsystem<EventSystem>(); }

EventSystem::EventSystem() {
  _stageHandler = Engine::Get().AddStageHandler(FrameStage::Physics, [this] { Process(); });
}

EventSystem::~EventSystem() {
  // The stage handler captures this, so it must not outlive the object; when the engine is already
  // gone there is nothing to remove it from.
  if (Engine::Exists()) Engine::Get().RemoveStageHandler(_stageHandler);
}

std::vector<RaycastResult> EventSystem::RaycastAll(const glm::vec2& p) const {
  std::vector<RaycastResult> out;
  std::vector<Graphic*> hits;
  if (!HitUiGraphics(p, &hits)) return out;
  out.reserve(hits.size());
  // The hits arrive in drawing order, back to front, so they are read in reverse to put the front
  // one first.
  for (auto it = hits.rbegin(); it != hits.rend(); ++it) out.push_back({(*it)->gameObject(), *it});
  return out;
}

GameObject* EventSystem::Raycast(const glm::vec2& p) const {
  Graphic* front = HitUiGraphics(p);
  return front ? front->gameObject() : nullptr;
}

GameObject* EventSystem::ReceiverAt(const glm::vec2& p) const {
  GameObject* hit = Raycast(p);
  if (!hit && _worldTarget) hit = _worldTarget(p);
  return hit ? FindReceiver(hit) : nullptr;
}

bool EventSystem::IsPointerOverGameObject() const {
  const auto& touches = Input::touches();
  glm::vec2 p = touches.empty() ? Input::mousePosition() : touches.front().position;
  return Raycast(p) != nullptr;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  for (auto& t : Input::touches())
    if (t.fingerId == pointerId) return Raycast(t.position) != nullptr;
  // A negative id that matches no touch means the mouse; an unknown id of zero or more is over
  // nothing.
  return pointerId < 0 && Raycast(Input::mousePosition()) != nullptr;
}

GameObject* EventSystem::ReceiverOf(GameObject* go) { return go ? FindReceiver(go) : nullptr; }

void EventSystem::SendClick(GameObject* go, const PointerEventData& data) {
  ForEachReceiving(go, "OnPointerDown", [&](Component& c) { c.OnPointerDown(data); });
  ForEachReceiving(go, "OnPointerUp", [&](Component& c) { c.OnPointerUp(data); });
  ForEachReceiving(go, "OnPointerClick", [&](Component& c) { c.OnPointerClick(data); });
}

void EventSystem::Process() {
  // A copy, so a hook that changes the input's touch list cannot disturb this loop.
  std::vector<Touch> touches = Input::touches();
  for (auto& t : touches) {
    switch (t.phase) {
      case TouchPhase::Began: Press(t.fingerId, t.position); break;
      case TouchPhase::Moved: Move(t.fingerId, t.position); break;
      case TouchPhase::Stationary: break;
      case TouchPhase::Ended: Release(t.fingerId, t.position, false); break;
      case TouchPhase::Canceled: Release(t.fingerId, t.position, true); break;
    }
  }
}

void EventSystem::Press(int id, const glm::vec2& p) {
  GameObject* hit = Raycast(p);
  // World objects are asked only when the UI was missed, so an element drawn over the board
  // shields it.
  if (!hit && _worldTarget) hit = _worldTarget(p);
  PointerState state;
  state.pressPosition = p;
  if (hit) {
    GameObject* receiver = FindReceiver(hit);
    state.pressed = receiver;
    GameObject* dragOwner = nullptr;
    // Found separately from the receiver, and it may be another object: for a button inside a
    // scroll view, the button gets the press and the scroll view gets the drag.
    if (FindDragHandler(hit, &dragOwner)) state.dragTarget = dragOwner;
  }
  _pointers[id] = state;
  PointerEventData data{p, p, id};
  ForEachReceiving(state.pressed.Get(), "OnPointerDown", [&](Component& c) { c.OnPointerDown(data); });
}

void EventSystem::Move(int id, const glm::vec2& p) {
  auto it = _pointers.find(id);
  if (it == _pointers.end()) return;
  PointerState& s = it->second;
  PointerEventData data{p, s.pressPosition, id};
  if (!s.dragging) {
    // With the threshold at 10, a press at (100, 100) moved to (106, 107) is about 9.2 pixels away
    // and sends nothing; (106, 108) is exactly 10 and begins the drag. After that the distance is
    // no longer tested, so moving back to the start does not end it.
    if (!s.dragTarget || glm::distance(p, s.pressPosition) < pixelDragThreshold) return;
    s.dragging = true;
    CallDrag(s.dragTarget.Get(), [&](IDragHandler& d) { d.OnBeginDrag(data); });
  }
  CallDrag(s.dragTarget.Get(), [&](IDragHandler& d) { d.OnDrag(data); });
}

void EventSystem::Release(int id, const glm::vec2& p, bool canceled) {
  auto it = _pointers.find(id);
  if (it == _pointers.end()) return;
  // Copied and erased before any hook runs, so the finger's entry is already gone whatever the
  // hooks do.
  PointerState s = it->second;
  _pointers.erase(it);
  PointerEventData data{p, s.pressPosition, id};
  if (s.dragging) CallDrag(s.dragTarget.Get(), [&](IDragHandler& d) { d.OnEndDrag(data); });
  GameObject* pressed = s.pressed.Get();
  if (!pressed) return;
  ForEachReceiving(pressed, "OnPointerUp", [&](Component& c) { c.OnPointerUp(data); });
  // OnPointerUp has been sent by now even for a cancelled touch or a drag; only the click is
  // withheld.
  if (canceled || s.dragging || !pressed->activeInHierarchy()) return;
  // Receivers are compared, not the graphics hit, so pressing a button's label and releasing on
  // its background still clicks.
  if (ReceiverAt(p) == pressed)
    ForEachReceiving(pressed, "OnPointerClick", [&](Component& c) { c.OnPointerClick(data); });
}

}  // namespace engine
