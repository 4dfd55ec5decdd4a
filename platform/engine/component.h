// Component: the unit of behaviour attached to a GameObject, with the life-cycle hooks
// the engine calls in its frame order (see docs/architecture.md). Behaviour adds the
// enabled switch. Game components derive from Behaviour.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/engine/coroutine.h"
#include "platform/engine/object.h"

namespace engine {

class GameObject;
class Transform;
class Collider;

// What a pointer handler receives: the screen point (origin bottom-left) and the finger.
struct PointerEventData {
  glm::vec2 position{0.0f};
  glm::vec2 pressPosition{0.0f};
  int pointerId = 0;
};

class Component : public Object {
 public:
  ~Component() override;

  GameObject* gameObject() const { return _gameObject; }
  Transform* transform() const { return _transform; }
  const std::string& name() const;
  const std::string& tag() const;
  bool CompareTag(const std::string& tag) const;

  // Enabled and on an object that is active in the hierarchy, and awake.
  bool isActiveAndEnabled() const;
  bool enabled() const { return _enabled; }
  // Marked by Destroy: gone at the end of this frame, and no look-up finds it meanwhile.
  bool destroyPending() const { return _destroyPending; }

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  // Coroutines run on this component until they end, are stopped, or the object is
  // deactivated or destroyed.
  CoroutineHandle StartCoroutine(Coroutine routine);
  void StopCoroutine(CoroutineHandle handle);
  void StopAllCoroutines();

  // Life-cycle hooks, in the order the engine calls them. The per-frame ones are empty
  // here and note that they are: the engine stops walking a component through a frame
  // hook it does not override (an override must not call these).
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() { _noUpdate = true; }
  virtual void LateUpdate() { _noLateUpdate = true; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}

  // Pointer handlers for objects that receive touches (UI elements, board pieces).
  virtual void OnPointerDown(const PointerEventData& /*data*/) {}
  virtual void OnPointerUp(const PointerEventData& /*data*/) {}
  virtual void OnPointerClick(const PointerEventData& /*data*/) {}

  // Whether this component swallows pointer input right now (a disabled button says no).
  virtual bool IsInteractable() const { return true; }

 private:
  friend class GameObject;
  friend class Engine;
  friend class Behaviour;
  // The engine's bookkeeping of what this component may run (engine.h, "frame lists"). Its
  // flags come first, near the hooks' table, so that a frame's walk reads one line where
  // it can: what it reads of each component is these flags and the table it calls through.
  uint8_t _hookListed[2] = {};  // Update, LateUpdate: 0 not listed, 1 listed, 2 listed, not to run
  bool _noUpdate = false;       // Update is the empty one above
  bool _noLateUpdate = false;   // LateUpdate is the empty one above
  bool _startListed = false;    // on the list of components that may be ready to start
  bool _awoken = false;
  bool _started = false;
  bool _destroyPending = false;
  bool _onEnableCalled = false;
  bool _dead = false;

 protected:
  bool _enabled = true;

 private:
  GameObject* _gameObject = nullptr;
  Transform* _transform = nullptr;  // the object's, read often: kept here as well
  uint64_t _order = 0;              // place in the order components were added; 0: not tracked
  uint8_t* _emptyHooks = nullptr;   // what the engine has learnt of this class's hooks
};

class Behaviour : public Component {
 public:
  void SetEnabled(bool enabled);
};

}  // namespace engine
