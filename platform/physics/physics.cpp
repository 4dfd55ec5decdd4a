/*
 * Forwards static query and settings calls to the PhysicsWorld of the running engine. Without an
 * engine, queries find nothing, setters do nothing and getters return fixed defaults, so callers
 * need no check of their own.
 */
#include "platform/physics/physics.h"

#include "platform/engine/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"

namespace engine {

namespace {
// PhysicsWorld::Get returns a reference and may go through Engine::Get(), so the case of no engine
// is settled before calling it.
PhysicsWorld* World() { return Engine::Exists() ? &PhysicsWorld::Get() : nullptr; }
}  // namespace

Transform* RaycastHit::transform() const { return collider ? collider->transform() : nullptr; }
Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask) {
  return Raycast(Ray{origin, direction}, hit, maxDistance, layerMask);
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, int layerMask) {
  RaycastHit hit;
  return Raycast(Ray{origin, direction}, hit, maxDistance, layerMask);
}

// The direction need not be unit length; the world normalises it, and hit.distance is in world
// units. On a miss, hit keeps its old contents.
bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
  PhysicsWorld* w = World();
  return w && w->Raycast(ray, maxDistance, layerMask, hit);
}

int Physics::OverlapBoxNonAlloc(const glm::vec3& center, const glm::vec3& halfExtents, std::span<Collider*> results,
                                const glm::quat& orientation, int layerMask) {
  PhysicsWorld* w = World();
  // Colliders arrive in broadphase order, not nearest first, so a short buffer keeps whichever
  // were met first.
  return w ? w->OverlapBox(center, halfExtents, orientation, layerMask, results) : 0;
}

std::vector<Collider*> Physics::OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                                           const glm::quat& orientation, int layerMask) {
  PhysicsWorld* w = World();
  if (!w) return {};
  // Each collider is reported at most once, so this leaves room for all of them, and resize trims
  // the rest. At least one slot is needed because the world returns early on an empty buffer,
  // before syncing transforms.
  std::vector<Collider*> out(static_cast<size_t>(std::max(w->colliderCount(), 1)));
  out.resize(static_cast<size_t>(w->OverlapBox(center, halfExtents, orientation, layerMask, out)));
  return out;
}

int Physics::OverlapSphereNonAlloc(const glm::vec3& center, float radius, std::span<Collider*> results, int layerMask) {
  PhysicsWorld* w = World();
  return w ? w->OverlapSphere(center, radius, layerMask, results) : 0;
}

std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& center, float radius, int layerMask) {
  PhysicsWorld* w = World();
  if (!w) return {};
  std::vector<Collider*> out(static_cast<size_t>(std::max(w->colliderCount(), 1)));
  out.resize(static_cast<size_t>(w->OverlapSphere(center, radius, layerMask, out)));
  return out;
}

glm::vec3 Physics::gravity() { return World() ? World()->gravity() : glm::vec3(0, -9.81f, 0); }
void Physics::SetGravity(const glm::vec3& g) {
  if (auto* w = World()) w->SetGravity(g);
}
float Physics::fixedDeltaTime() { return World() ? static_cast<float>(World()->fixedDeltaTime) : 1.0f / 60.0f; }
void Physics::SetFixedDeltaTime(float seconds) {
  // Step subtracts this value from its accumulated time on each pass, so zero or less would never
  // use that time up. NaN fails the test too.
  if (auto* w = World(); w && seconds > 0) w->fixedDeltaTime = seconds;
}
bool Physics::queriesHitTriggers() { return World() ? World()->queriesHitTriggers : true; }
void Physics::SetQueriesHitTriggers(bool hit) {
  if (auto* w = World()) w->queriesHitTriggers = hit;
}
void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
  // Sets both directions, then takes every listed collider out of Bullet and back in, so the cost
  // grows with their number. Overlap and ray queries go by their layerMask and ignore this matrix.
  if (auto* w = World()) w->IgnoreLayerCollision(a, b, ignore);
}
// Layers out of range count as colliding, so this gives false for them.
bool Physics::GetIgnoreLayerCollision(int a, int b) { return World() ? !World()->LayersCollide(a, b) : false; }
int Physics::LayerCollisionMask(int layer) { return World() ? World()->LayerCollisionMask(layer) : AllLayers; }
void Physics::SyncTransforms() {
  // True visits every listed collider and also picks up layer changes, which the sync made by a
  // query does not.
  if (auto* w = World()) w->SyncTransforms(true);
}

}  // namespace engine
