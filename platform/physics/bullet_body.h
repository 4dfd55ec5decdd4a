// What a collider holds in Bullet (internal to platform/physics).
#pragma once

#include <memory>

#include <btBulletDynamicsCommon.h>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

class Rigidbody;

struct ColliderBody {
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btCollisionObject> object;  // a btRigidBody when a Rigidbody moves it
  btRigidBody* rigid = nullptr;
  Rigidbody* rigidbody = nullptr;
  bool dynamic = false;  // moved by the simulation, not by its transform
  bool inBullet = false;
  // The pose and layer last given to Bullet.
  glm::vec3 position{0.0f};
  glm::quat rotation{1, 0, 0, 0};
  glm::vec3 scale{1.0f};
  uint64_t syncedVersion = 0;  // the transform's hierarchy version the pose above was read at
  int layer = 0;
};

inline btVector3 ToBt(const glm::vec3& v) { return {v.x, v.y, v.z}; }
inline glm::vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
inline glm::quat ToGlm(const btQuaternion& q) { return glm::quat(q.w(), q.x(), q.y(), q.z()); }

}  // namespace engine
