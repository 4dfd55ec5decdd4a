// The per-engine physics world (Engine::Subsystem<PhysicsWorld>()): the Bullet world
// behind colliders and rigid bodies, the layer collision matrix, the queries, and the
// physics stage of the frame: sync transforms, simulate, write bodies back, then report
// new trigger contacts (OnTriggerEnter on both objects, once per contact).
// Queries sync only the colliders whose transforms changed since the last sync (the
// transforms' change list), and box and sphere overlaps take their candidates from the
// broadphase and decide each with an exact test of the two shapes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <span>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/physics/physics.h"
#include "platform/engine/pointer_table.h"

class btCollisionObject;
struct btDbvtNode;

namespace engine {

class Collider;
class Transform;
struct ColliderBody;

class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;
  static PhysicsWorld& Get();

  // One frame of physics over dt seconds (the engine's physics stage calls it).
  void Step(double dt);
  // Brings the colliders whose transforms changed up to them (force: every collider,
  // layers too); cheap when nothing moved.
  void SyncTransforms(bool force = false);

  bool Raycast(const Ray& ray, float maxDistance, int layerMask, RaycastHit& hit);
  int OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents, const glm::quat& orientation, int layerMask,
                 std::span<Collider*> results);
  int OverlapSphere(const glm::vec3& center, float radius, int layerMask, std::span<Collider*> results);

  glm::vec3 gravity() const { return _gravity; }
  void SetGravity(const glm::vec3& g);
  double fixedDeltaTime = 1.0 / 60.0;
  int maxStepsPerFrame = 8;
  bool queriesHitTriggers = true;
  // Ray casts and overlaps take an object's own test from its memo when the ray (or the
  // query shape) and the object's pose are unchanged: the same answers as testing it
  // again (off: every object is tested again).
  bool reuseObjectTests = true;
  // Overlaps of boxes and spheres are decided by exact tests of the shapes (off: every
  // pair goes to the contact solver, whose answers the exact tests give).
  bool exactShapeTests = true;

  void IgnoreLayerCollision(int a, int b, bool ignore);
  bool LayersCollide(int a, int b) const;
  int LayerCollisionMask(int layer) const;  // bit b: layer collides with layer b

  int colliderCount() const { return static_cast<int>(_colliders.size()); }
  int bulletObjectCount() const;

  // Collider side.
  void Attach(Collider* c);
  void Detach(Collider* c);
  void Release(Collider* c);
  void Rebuild(Collider* c);
  void Forget(Collider* c);
  static ColliderBody* BodyOf(const Collider* c);

 private:
  struct Impl;
  void Unlist(Collider* c, bool purgeContacts, bool transformAlive = true);
  void SyncChanged();
  bool LayersChanged() const;
  void CollectUnder(Transform* t);
  bool NoteMoves(const Transform* t);
  bool NoteMoves(const Transform* t, const std::vector<Collider*>* listed);  // listed: its colliders, if any
  void NoteAbove(const Transform* t);
  void RenoteAbove();
  void ApplyPendingForces();
  bool BuildBody(Collider* c);
  void AddToBullet(Collider* c);
  void RemoveFromBullet(Collider* c);
  bool SyncOne(Collider* c, bool checkLayer);
  void WriteBack();
  void ReportTriggers();
  template <class Shape>
  int Overlap(Shape& shape, const glm::vec3& center, const glm::quat& orientation, int layerMask,
              std::span<Collider*> results);
  bool Queryable(const Collider* c, int layerMask) const;
  int LayerOf(const Collider* c) const;

  static PhysicsWorld* s_current;
  std::unique_ptr<Impl> _impl;
  std::vector<Collider*> _colliders;  // in the world
  std::vector<Collider*> _known;      // every collider that points at this world
  PointerTable<Transform, std::vector<Collider*>> _onTransform;  // listed colliders by transform
  // Every transform above a listed collider's, with the parent it had when noted; a changed
  // transform neither listed nor noted here has no collider below it. Keys only: one left
  // by a transform gone or moved elsewhere costs a needless walk, nothing more; once they
  // outgrow what the listed colliders need, they are taken again (RenoteAbove).
  PointerTable<Transform, const Transform*> _above;
  size_t _aboveNeeded = 0;            // notes the listed colliders needed when last taken again
  std::vector<Transform*> _changed;   // scratch: transforms changed since the last sync
  std::vector<Transform*> _walk;      // scratch: the subtree walk
  std::vector<Collider*> _syncing;    // scratch: colliders to sync
  std::vector<const btDbvtNode*> _stack;               // scratch: the broadphase tree walk
  std::vector<Collider*> _touching;                    // scratch: what one trigger touches
  int _triggersListed = 0;                             // trigger colliders in the world
  int _rigidInBullet = 0;                              // rigid bodies (kinematic ones too) in Bullet
  glm::vec3 _gravity{0.0f, -9.81f, 0.0f};
  uint32_t _ignore[32] = {};          // bit b of _ignore[a]: layers a and b do not collide
  uint64_t _syncedChangeCount = ~0ull;
  uint64_t _layersSeen = 0;  // GameObject::LayerVersion when every listed body last had its object's layer
  uint64_t _rayCount = 0;
  uint64_t _overlapCount = 0;
  double _accumulator = 0.0;
  std::set<std::pair<unsigned long, unsigned long>> _contacts;  // trigger pairs touching
};

}  // namespace engine
