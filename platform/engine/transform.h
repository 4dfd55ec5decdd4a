// Transform: local position, rotation and scale of a GameObject within its parent,
// with world values derived on demand. Parent/child links of the hierarchy live here.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "platform/engine/component.h"

namespace engine {

class Transform;

// Works out where a transform placed on read belongs (Transform::PlaceOnRead).
class TransformPlacer {
 public:
  virtual void PlaceTransform(Transform& transform) = 0;

 protected:
  ~TransformPlacer() = default;
};

class Transform final : public Component {
 public:
  ~Transform() override;
  // Local values, relative to the parent.
  const glm::vec3& localPosition() const { Settle(); return _localPosition; }
  const glm::quat& localRotation() const { Settle(); return _localRotation; }
  const glm::vec3& localScale() const { Settle(); return _localScale; }
  void SetLocalPosition(const glm::vec3& p) { Settle(); _localPosition = p; Touch(); }
  void SetLocalRotation(const glm::quat& r) { _localRotation = r; Touch(); }
  void SetLocalScale(const glm::vec3& s) { _localScale = s; Touch(); }
  glm::vec3 localEulerAngles() const;  // degrees
  void SetLocalEulerAngles(const glm::vec3& degrees);

  // World values.
  glm::vec3 position() const {
    Settle();
    return _parent ? PositionUnderParent() : _localPosition;
  }
  glm::quat rotation() const;
  glm::vec3 lossyScale() const;
  void SetPosition(const glm::vec3& p);
  void SetRotation(const glm::quat& r);
  glm::vec3 eulerAngles() const;  // degrees
  void SetEulerAngles(const glm::vec3& degrees);

  glm::mat4 localToWorldMatrix() const;
  glm::mat4 worldToLocalMatrix() const;
  glm::vec3 TransformPoint(const glm::vec3& p) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& p) const;
  glm::vec3 TransformDirection(const glm::vec3& d) const;

  glm::vec3 forward() const;  // +Z
  glm::vec3 right() const;    // +X
  glm::vec3 up() const;       // +Y
  void LookAt(const glm::vec3& worldPoint, const glm::vec3& worldUp = {0, 1, 0});
  void Translate(const glm::vec3& delta);  // world space
  void Rotate(const glm::vec3& eulerDegrees);  // local space

  // Hierarchy.
  Transform* parent() const { return _parent; }
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(_children.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return _children; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  // Finds a descendant by name or by a "a/b/c" path of names.
  Transform* Find(const std::string& path) const;
  bool IsChildOf(const Transform* other) const;
  Transform* root();

  // Grows with every change to any transform, so caches of world poses (the physics
  // world) can tell cheaply that nothing has moved since they last looked.
  static uint64_t ChangeCount() { return s_changeCount; }
  // The change count of the last change to this transform or any of its parents: a cached
  // world pose taken at version v is still right while this stays at v.
  uint64_t HierarchyVersion() const {
    Settle();
    uint64_t v = _version;
    for (const Transform* p = _parent; p; p = p->_parent) v = std::max(v, p->_version);
    return v;
  }

  // Change lists for caches that must visit only what moved (the physics world, spatial
  // indexes of the game): while a list is open, a transform watched on it (something of
  // that cache sits on it) or with children is listed once on it when it changes;
  // TakeChanged hands the list over and starts a new one. Listed transforms destroyed
  // meanwhile are left out. Each list has one owner at a time.
  enum ChangeList { PhysicsChanges = 0, SpatialChanges = 1, kChangeLists = 2 };
  static void Listen(ChangeList list, bool on) { s_listeners[list] += on ? 1 : -1; }
  static void TakeChanged(ChangeList list, std::vector<Transform*>& out);
  // A transform watched for its changes is never left waiting to be placed on read: the
  // caches that watch it visit only what the lists hand them.
  void Watch(ChangeList list, bool on) {
    if (on) Settle();
    _watchers[list] += on ? 1 : -1;
  }
  bool watched(ChangeList list) const { return _watchers[list] > 0; }

  // Placed on read: a transform whose place (its position; rotation and scale are not
  // the placer's) a component works out only when something looks (a level number over a
  // health bar, where no frame is drawn). The next read of any of its values or its
  // version, or a change of its place or parent, first calls
  // placer->PlaceTransform(*this), once; a turn or a new scale leaves it waiting. A placer
  // whose owner (the object it lives as long as) is gone or destroyed by then is passed
  // over. Its children would read its version unplaced, and the caches that watch a
  // transform visit only listed ones, so a transform with children or watched on a change
  // list is placed at once. StopPlacingOnRead forgets the placer.
  void PlaceOnRead(TransformPlacer& placer, const Object& owner);
  void StopPlacingOnRead();
  bool placePending() const { return _placePending; }

 private:
  friend class GameObject;
  friend class Engine;
  void DetachFromParent();
  glm::vec3 PositionUnderParent() const;
  // The kept world matrix and its inverse, brought up to date, without a copy.
  const glm::mat4& WorldMatrix() const;
  const glm::mat4& InverseWorldMatrix() const;
  void Touch() {
    _version = ++s_changeCount;
    for (int l = 0; l < kChangeLists; ++l)
      if (s_listeners[l] > 0 && _listedAt[l] < 0 && (_watchers[l] > 0 || !_children.empty())) List(l);
  }
  void List(int list);
  void Settle() const {
    if (_placePending) [[unlikely]] PlacePending();
  }
  void PlacePending() const;

  glm::vec3 _localPosition{0.0f};
  glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 _localScale{1.0f};
  Transform* _parent = nullptr;
  std::vector<Transform*> _children;
  uint64_t _version = 0;
  int _watchers[kChangeLists] = {};
  int _listedAt[kChangeLists] = {-1, -1};  // place in each change list, -1 when not listed
  // Whether it waits to be placed on read: beside the version, which every read looks at too.
  mutable bool _placePending = false;
  // The world matrix as of _cachedVersion (a HierarchyVersion); read often, changed rarely.
  mutable glm::mat4 _cachedWorld{1.0f};
  mutable uint64_t _cachedVersion = UINT64_MAX;
  // Its inverse as of _inverseVersion: placing a child in world space asks for it.
  mutable glm::mat4 _cachedInverse{1.0f};
  mutable uint64_t _inverseVersion = UINT64_MAX;
  mutable glm::quat _cachedRotation{1.0f, 0.0f, 0.0f, 0.0f};  // the world rotation, likewise
  mutable uint64_t _rotationVersion = UINT64_MAX;
  // Who places it on read and the placer's owner's life.
  TransformPlacer* _placer = nullptr;
  std::weak_ptr<const void> _placerLife;
  static inline uint64_t s_changeCount = 0;
  static inline int s_listeners[kChangeLists] = {};
  static inline std::vector<Transform*> s_changed[kChangeLists];
};

}  // namespace engine
