// The per-engine physics world (Engine::Subsystem<PhysicsWorld>()): the Bullet world
// behind colliders and rigid bodies, the layer collision matrix, the queries, and the
// physics stage of the frame: sync transforms, simulate, write bodies back, then report
// new trigger contacts (OnTriggerEnter on both objects, once per contact).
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

namespace engine {

class Collider;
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
  // Brings every collider up to its transform; cheap when nothing moved.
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

  void IgnoreLayerCollision(int a, int b, bool ignore);
  bool LayersCollide(int a, int b) const;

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
  void Unlist(Collider* c, bool purgeContacts);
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

  std::unique_ptr<Impl> _impl;
  std::vector<Collider*> _colliders;  // in the world
  std::vector<Collider*> _known;      // every collider that points at this world
  glm::vec3 _gravity{0.0f, -9.81f, 0.0f};
  uint32_t _ignore[32] = {};          // bit b of _ignore[a]: layers a and b do not collide
  uint64_t _syncedChangeCount = ~0ull;
  bool _dirty = true;
  double _accumulator = 0.0;
  std::set<std::pair<unsigned long, unsigned long>> _contacts;  // trigger pairs touching
};

}  // namespace engine
