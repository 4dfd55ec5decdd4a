// What a collider holds in Bullet (internal to platform/physics).
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include <btBulletDynamicsCommon.h>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

class Rigidbody;

// What Bullet's ray test of one object gave for one ray (its ends in world space) with the
// object at one pose. The test depends on nothing else, so a query that meets the same
// object at the same pose with the same ray takes the answer from here.
struct RayMemo {
  // What a look-up compares first, together at the start.
  uint64_t used = 0;  // the world's ray count when last read; 0: empty
  btVector3 from{0, 0, 0}, to{0, 0, 0};
  btTransform pose = btTransform::getIdentity();
  uint64_t poseVersion = 0;  // the body's pose version (bodies the simulation moves: the pose)
  bool hit = false;
  btScalar fraction = 1;
  btVector3 normal{0, 0, 0};
  btVector3 point{0, 0, 0};
};

// What the overlap test of one query shape against the object decided, with the query
// shape (its kind, size, margin and pose) and the object's pose it was decided at. The
// decision depends on nothing else.
struct TouchMemo {
  // What a look-up compares first, together at the start.
  uint64_t used = 0;  // the world's overlap count when last read; 0: empty
  int kind = 0;
  btScalar margin = 0;
  btVector3 at{0, 0, 0};  // the query shape's centre
  btVector3 size{0, 0, 0};
  btTransform probe = btTransform::getIdentity();
  btTransform pose = btTransform::getIdentity();
  uint64_t poseVersion = 0;  // the body's pose version (bodies the simulation moves: the pose)
  bool touching = false;
};

struct ColliderBody {
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btCollisionObject> object;  // a btRigidBody when a Rigidbody moves it
  btRigidBody* rigid = nullptr;
  Rigidbody* rigidbody = nullptr;
  bool dynamic = false;  // moved by the simulation, not by its transform
  bool trigger = false;  // built for a trigger collider
  bool inBullet = false;
  // The pose and layer last given to Bullet.
  glm::vec3 position{0.0f};
  glm::quat rotation{1, 0, 0, 0};
  glm::vec3 scale{1.0f};
  uint64_t syncedVersion = 0;  // the transform's hierarchy version the pose above was read at
  // What that pose was read from: the transform's own pose, its parent and the parent's
  // hierarchy version.
  glm::vec3 localPosition{0.0f};
  glm::quat localRotation{1, 0, 0, 0};
  glm::vec3 localScale{1.0f};
  const void* syncedParent = nullptr;
  uint64_t parentVersion = 0;
  uint64_t poseVersion = 1;    // counts the poses given to Bullet (not the simulation's moves)
  int layer = 0;
  const void* parent = nullptr;  // the transform's parent when the ones above it were noted
  // The last rays that met it: its own and those of its neighbours.
  std::array<RayMemo, 4> rays;
  // The last query shapes that met it: its own unit's attack box and its neighbours'.
  std::array<TouchMemo, 6> touches;
};

inline btVector3 ToBt(const glm::vec3& v) { return {v.x, v.y, v.z}; }
inline glm::vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
inline glm::quat ToGlm(const btQuaternion& q) { return glm::quat(q.w(), q.x(), q.y(), q.z()); }

}  // namespace engine
