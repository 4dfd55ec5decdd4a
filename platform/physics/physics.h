// Physics queries and settings as game code calls them: the nearest ray hit on masked
// layers, oriented box (and sphere) overlaps into a caller's buffer, gravity and the
// layer collision matrix. Everything acts on this engine's PhysicsWorld; transforms
// are synced before every query, so objects moved this frame are found where they are.
#pragma once

#include <limits>
#include <optional>
#include <span>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/render/ray.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  float distance = 0.0f;
  Collider* collider = nullptr;
  Transform* transform() const;
  Rigidbody* rigidbody() const;
};

class Physics {
 public:
  static constexpr int AllLayers = ~0;
  static constexpr int IgnoreRaycastLayer = 1 << 2;
  static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
  static constexpr float Infinity = std::numeric_limits<float>::infinity();

  // The nearest collider on a layer of layerMask along the ray, within maxDistance.
  static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                      float maxDistance = Infinity, int layerMask = DefaultRaycastLayers);
  static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance = Infinity,
                      int layerMask = DefaultRaycastLayers);
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                      int layerMask = DefaultRaycastLayers);

  // Colliders overlapping the box (centre, half-sizes, turned by orientation), each once,
  // written to results; never more than results.size(). Returns how many were written.
  static int OverlapBoxNonAlloc(const glm::vec3& center, const glm::vec3& halfExtents, std::span<Collider*> results,
                                const glm::quat& orientation = glm::quat(1, 0, 0, 0), int layerMask = AllLayers);
  static std::vector<Collider*> OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                                           const glm::quat& orientation = glm::quat(1, 0, 0, 0),
                                           int layerMask = AllLayers);
  static int OverlapSphereNonAlloc(const glm::vec3& center, float radius, std::span<Collider*> results,
                                   int layerMask = AllLayers);
  static std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius, int layerMask = AllLayers);

  static glm::vec3 gravity();
  static void SetGravity(const glm::vec3& g);
  // Seconds of one simulation step; the frame's time is cut into such steps.
  static float fixedDeltaTime();
  static void SetFixedDeltaTime(float seconds);
  // Whether queries see trigger colliders (they do unless told otherwise).
  static bool queriesHitTriggers();
  static void SetQueriesHitTriggers(bool hit);

  static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layer1, int layer2);
  // The layers `layer` collides with, as a layer mask (all of them for a layer out of range).
  static int LayerCollisionMask(int layer);

  static void SyncTransforms();
};

}  // namespace engine
