/*
 * Keeps each object's local pose and its place in the tree, and works out world values when they
 * are read. A change stamps the transform with a fresh number from one global counter; the largest
 * stamp along the parent chain tells whether a cached matrix or rotation is still right. Changes
 * also put the transform on lists that other systems collect with TakeChanged. A transform may
 * instead wait for a placer, which Settle runs before its position is used.
 */
#include "platform/engine/transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"

namespace engine {

// A list still holding this transform gets a null in its slot, since removing the entry would
// shift the slots other transforms remember in _listedAt.
Transform::~Transform() {
  for (int l = 0; l < kChangeLists; ++l)
    if (_listedAt[l] >= 0 && _listedAt[l] < static_cast<int>(s_changed[l].size())) s_changed[l][_listedAt[l]] = nullptr;
}

void Transform::List(int list) {
  _listedAt[list] = static_cast<int>(s_changed[list].size());
  s_changed[list].push_back(this);
}

// Entries are null where a transform was destroyed after being listed. Resetting _listedAt lets
// the next change list a transform again; the swap leaves the caller's old storage to the new
// list.
void Transform::TakeChanged(ChangeList list, std::vector<Transform*>& out) {
  out.clear();
  out.swap(s_changed[list]);
  for (Transform* t : out)
    if (t) t->_listedAt[list] = -1;
}

void Transform::PlaceOnRead(TransformPlacer& placer, const Object& owner) {
  if (&placer != _placer || _placerLife.expired()) {  // another placer, or a new one in its place
    _placer = &placer;
    _placerLife = owner.LifeToken();
  }
  if (_children.empty() && _watchers[PhysicsChanges] == 0 && _watchers[SpatialChanges] == 0) _placePending = true;
  else PlacePending();
}

void Transform::StopPlacingOnRead() {
  _placePending = false;
  _placer = nullptr;
  _placerLife.reset();
}

void Transform::PlacePending() const {
  // Cleared before the call, so the reads and writes the placer makes on this transform do not
  // start the placing again.
  _placePending = false;
  if (!_placer || _placerLife.expired()) return;
  // A read of a const transform that has yet to be placed: the placer moves it as a
  // change would (its versions move).
  _placer->PlaceTransform(const_cast<Transform&>(*this));
}

glm::vec3 Transform::localEulerAngles() const {
  Settle();
  return glm::degrees(glm::eulerAngles(_localRotation));
}
void Transform::SetLocalEulerAngles(const glm::vec3& d) {
  _localRotation = glm::quat(glm::radians(d));
  Touch();
}

const glm::mat4& Transform::WorldMatrix() const {
  // This call also settles a pending placement, so it has to come before the local fields are
  // read.
  uint64_t version = HierarchyVersion();
  if (version == _cachedVersion) return _cachedWorld;
  glm::mat4 local = glm::translate(glm::mat4(1.0f), _localPosition) * glm::toMat4(_localRotation) *
                    glm::scale(glm::mat4(1.0f), _localScale);
  _cachedWorld = _parent ? _parent->WorldMatrix() * local : local;
  _cachedVersion = version;
  return _cachedWorld;
}

const glm::mat4& Transform::InverseWorldMatrix() const {
  uint64_t version = HierarchyVersion();
  if (version != _inverseVersion) {
    _cachedInverse = glm::inverse(WorldMatrix());
    _inverseVersion = version;
  }
  return _cachedInverse;
}

glm::mat4 Transform::localToWorldMatrix() const { return WorldMatrix(); }
glm::mat4 Transform::worldToLocalMatrix() const { return InverseWorldMatrix(); }

// Gives the same point as the last column of WorldMatrix without building this transform's own
// matrix.
glm::vec3 Transform::PositionUnderParent() const {
  const glm::mat4& parentWorld = _parent->WorldMatrix();
  return glm::vec3(parentWorld[3]) + glm::mat3(parentWorld) * _localPosition;
}

glm::quat Transform::rotation() const {
  Settle();
  if (!_parent) return _localRotation;
  uint64_t version = HierarchyVersion();
  if (version != _rotationVersion) {
    _cachedRotation = _parent->rotation() * _localRotation;
    _rotationVersion = version;
  }
  return _cachedRotation;
}

glm::vec3 Transform::lossyScale() const {
  Settle();
  return _parent ? _parent->lossyScale() * _localScale : _localScale;
}

void Transform::SetPosition(const glm::vec3& p) {
  // A pending placement runs first; left waiting, it would replace the new position at the next
  // read.
  Settle();
  Touch();
  _localPosition = _parent ? glm::vec3(_parent->InverseWorldMatrix() * glm::vec4(p, 1.0f)) : p;
}

void Transform::SetRotation(const glm::quat& r) {
  Touch();
  _localRotation = _parent ? glm::inverse(_parent->rotation()) * r : r;
}

glm::vec3 Transform::eulerAngles() const { return glm::degrees(glm::eulerAngles(rotation())); }
void Transform::SetEulerAngles(const glm::vec3& d) { SetRotation(glm::quat(glm::radians(d))); }

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
  return glm::vec3(WorldMatrix() * glm::vec4(p, 1.0f));
}
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
  return glm::vec3(InverseWorldMatrix() * glm::vec4(p, 1.0f));
}
glm::vec3 Transform::TransformDirection(const glm::vec3& d) const { return rotation() * d; }

glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::right() const { return rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0, 1, 0); }

void Transform::LookAt(const glm::vec3& worldPoint, const glm::vec3& worldUp) {
  glm::vec3 dir = worldPoint - position();
  if (glm::length(dir) < 1e-6f) return;
  dir = glm::normalize(dir);
  glm::vec3 up = worldUp;
  if (std::abs(glm::dot(dir, glm::normalize(up))) > 0.9999f) up = glm::vec3(0, 0, 1);
  // A left-handed look rotation: +Z faces the target, +Y stays up.
  glm::vec3 right = glm::normalize(glm::cross(up, dir));
  // With the target along +Z and up +Y, right is +X and newUp is +Y again, so the result is no
  // rotation.
  glm::vec3 newUp = glm::cross(dir, right);
  glm::mat3 m(right, newUp, dir);
  SetRotation(glm::quat_cast(m));
}

void Transform::Translate(const glm::vec3& delta) { SetPosition(position() + delta); }
void Transform::Rotate(const glm::vec3& d) {
  _localRotation = _localRotation * glm::quat(glm::radians(d));
  Touch();
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return _children[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
  if (!_parent) return 0;
  auto& s = _parent->_children;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!_parent) return;
  auto& s = _parent->_children;
  const auto at = std::find(s.begin(), s.end(), this);
  // The index counts after removal: in A, B, C, moving A to 1 gives B, A, C. Clamping is what lets
  // SetAsLastSibling pass a huge number.
  index = std::clamp(index, 0, static_cast<int>(s.size()) - 1);
  if (index == at - s.begin()) return;  // already there: nothing to tell the searches
  s.erase(at);
  s.insert(s.begin() + index, this);
  Engine::TreeChanged();
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

// Each part is looked up among direct children, so a lone name does not search deeper. The first
// match in sibling order is followed without going back: if two children are called a and only the
// second has b, a/b finds nothing. An empty path gives this transform.
Transform* Transform::Find(const std::string& path) const {
  const Transform* t = this;
  size_t start = 0;
  while (start < path.size()) {
    size_t slash = path.find('/', start);
    if (slash == std::string::npos) slash = path.size();
    std::string part = path.substr(start, slash - start);
    const Transform* next = nullptr;
    for (auto* c : t->_children)
      if (c->gameObject()->name() == part && !c->gameObject()->IsDestroyPending()) { next = c; break; }
    if (!next) return nullptr;
    t = next;
    start = slash + 1;
  }
  return const_cast<Transform*>(t);
}

// Counts a transform as its own child, which lets SetParent refuse itself as parent with the same
// test.
bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->_parent)
    if (t == other) return true;
  return false;
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->_parent) t = t->_parent;
  return t;
}

void Transform::DetachFromParent() {
  if (!_parent) return;
  auto& s = _parent->_children;
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
  _parent = nullptr;
  Touch();
  Engine::TreeChanged();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == _parent) return;
  if (parent && parent->IsChildOf(this)) return;  // would make a cycle
  if (parent) parent->Settle();  // a parent is never left to be placed on read
  // Read before detaching, while the old parent still defines them.
  glm::vec3 wp = position();
  glm::quat wr = rotation();
  glm::vec3 ws = lossyScale();
  DetachFromParent();
  if (parent) {
    _parent = parent;
    parent->_children.push_back(this);
    gameObject()->SetSceneRecursive(parent->gameObject()->scene());
    Engine::TreeChanged();
  }
  if (worldPositionStays) {
    SetPosition(wp);
    SetRotation(wr);
    glm::vec3 ps = _parent ? _parent->lossyScale() : glm::vec3(1.0f);
    // A world scale of 2 under a parent scaled by 4 becomes 0.5. On an axis where the parent's
    // scale is 0 there is nothing to divide by, and the world scale is kept as the local one.
    _localScale = glm::vec3(ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y, ps.z != 0 ? ws.z / ps.z : ws.z);
  }
  Touch();  // after every field is set: cached world values of the old place are stale
  gameObject()->RefreshActiveInHierarchy();
}

}  // namespace engine
