// EventSystem: pointer input for the UI. Each frame (after LateUpdate) it reads the
// touches of engine::Input, ray-casts them against every UI element front to back and
// sends pointer down, up and click to the element that takes them, through the Component
// hooks; a drag past a few pixels goes to the nearest drag handler (scroll views,
// sliders) and cancels the click. One exists per engine; EventSystem::current reaches it.
//
// Ray cast rules: an element is hit when it is an active, enabled graphic with
// raycastTarget on, the point is inside its rectangle and its masks, and no canvas group
// above has blocksRaycasts off. Alpha does not matter. The first hit front to back wins.
// The receiver is the nearest object from the hit upwards carrying a pointer handler
// (Button, Toggle, Slider, ScrollRect, or any component deriving IPointer*Handler); when
// there is none, the hit object itself. Every enabled component of the receiver that
// reports IsInteractable() gets the hooks. A click needs the release over the same
// receiver and no drag.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/engine/component.h"
#include "platform/engine/object.h"

namespace engine {

class Graphic;

// Markers of components that take pointer events (the hooks are Component's).
struct IPointerDownHandler { virtual ~IPointerDownHandler() = default; };
struct IPointerUpHandler { virtual ~IPointerUpHandler() = default; };
struct IPointerClickHandler { virtual ~IPointerClickHandler() = default; };
struct IDragHandler {
  virtual ~IDragHandler() = default;
  virtual void OnBeginDrag(const PointerEventData&) {}
  virtual void OnDrag(const PointerEventData&) {}
  virtual void OnEndDrag(const PointerEventData&) {}
};

struct RaycastResult {
  GameObject* gameObject = nullptr;
  Graphic* graphic = nullptr;
};

class EventSystem {
 public:
  EventSystem();
  ~EventSystem();
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;

  // EventSystem::current->IsPointerOverGameObject(): the running engine's event system,
  // created on first use.
  struct Current {
    EventSystem* operator->() const;
    EventSystem& operator*() const { return *operator->(); }
  };
  static const Current current;

  // Pixels a pointer moves before a press becomes a drag.
  float pixelDragThreshold = 10.0f;

  // Whether the pointer (the first touch, else the mouse) is over any UI element.
  bool IsPointerOverGameObject() const;
  bool IsPointerOverGameObject(int pointerId) const;
  // Every element under a screen point (pixels, origin bottom-left), front first.
  std::vector<RaycastResult> RaycastAll(const glm::vec2& screenPoint) const;
  // The front element under the point, or null.
  GameObject* Raycast(const glm::vec2& screenPoint) const;
  // The object that would receive a press at the point (see the rules above).
  GameObject* ReceiverAt(const glm::vec2& screenPoint) const;

  // Objects outside the UI that take touches (board pieces): asked when no UI element
  // is hit; returns the object under the point or null.
  void SetWorldPointerTarget(std::function<GameObject*(const glm::vec2&)> finder) { _worldTarget = std::move(finder); }

  // The object a press on go reaches: go or the nearest ancestor with a pointer handler.
  static GameObject* ReceiverOf(GameObject* go);
  // Sends down, up and click to the object's components (the automation "click").
  static void SendClick(GameObject* go, const PointerEventData& data);

  // Reads this frame's touches and dispatches them; the frame stage calls it.
  void Process();

 private:
  struct PointerState {
    Ref<GameObject> pressed;
    Ref<GameObject> dragTarget;
    glm::vec2 pressPosition{0.0f};
    bool dragging = false;
  };
  void Press(int id, const glm::vec2& p);
  void Move(int id, const glm::vec2& p);
  void Release(int id, const glm::vec2& p, bool canceled);

  std::map<int, PointerState> _pointers;
  std::function<GameObject*(const glm::vec2&)> _worldTarget;
  int _stageHandler = -1;
};

}  // namespace engine
