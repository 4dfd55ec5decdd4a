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
  // What a look-up compares and a miss reads, together at the start.
  btVector3 from{0, 0, 0}, to{0, 0, 0};
  uint64_t poseVersion = 0;  // the body's pose version (bodies the simulation moves: the pose)
  btScalar fraction = 1;
  bool hit = false;
  btVector3 normal{0, 0, 0};
  btVector3 point{0, 0, 0};
  btTransform pose = btTransform::getIdentity();
};

// What the overlap test of one query shape against the object decided, with the query
// shape (its kind, size, margin and pose) and the object's pose it was decided at. The
// decision depends on nothing else.
struct TouchMemo {
  // What a look-up compares, together at the start (the probe's origin is its centre).
  btTransform probe = btTransform::getIdentity();
  btVector3 size{0, 0, 0};
  btScalar margin = 0;
  int kind = 0;
  uint64_t poseVersion = 0;  // the body's pose version (bodies the simulation moves: the pose)
  bool touching = false;
  btTransform pose = btTransform::getIdentity();
};

// A memo entry's look-up tag: when it was last read and a digest of what it was written
// for (the ray's ends, or the query shape's centre and kind). An entry whose digest is not
// the one asked for is not read at all; one with the same digest is compared in full. The
// tags of a body's entries share a cache line or two, where the entries spread over two
// dozen.
struct MemoTag {
  static constexpr int kDigestBits = 24;
  static constexpr uint64_t kDigestMask = (uint64_t{1} << kDigestBits) - 1;
  // The world's ray or overlap count when last read (0: empty), then the digest. Past 2^40
  // queries the counts wrap, which changes only which entry is written over next.
  uint64_t word = 0;

  uint64_t used() const { return word >> kDigestBits; }
  bool Matches(uint32_t digest) const { return word != 0 && (word & kDigestMask) == digest; }
  void Write(uint64_t count, uint32_t digest) { word = count << kDigestBits | digest; }
  void Read(uint64_t count) { word = count << kDigestBits | (word & kDigestMask); }
};

struct ColliderBody {
  // What every query's look-up reads first, together at the start.
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btCollisionObject> object;  // a btRigidBody when a Rigidbody moves it
  uint64_t poseVersion = 1;    // counts the poses given to Bullet (not the simulation's moves)
  bool dynamic = false;  // moved by the simulation, not by its transform
  bool trigger = false;  // built for a trigger collider
  bool inBullet = false;
  bool convex = false;   // its shape is convex (a ray's own test of it can be remembered)
  int layer = 0;         // the layer last given to Bullet
  unsigned long colliderId = 0;  // the collider's InstanceId
  // The tags of the memo entries below: the last query shapes that met it (its own unit's
  // attack box and its neighbours'), then the last rays (its own and its neighbours').
  std::array<MemoTag, 6> touchTags;
  std::array<MemoTag, 4> rayTags;
  btRigidBody* rigid = nullptr;
  Rigidbody* rigidbody = nullptr;
  // The pose last given to Bullet.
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
  const void* parent = nullptr;  // the transform's parent when the ones above it were noted
  std::array<RayMemo, 4> rays;
  std::array<TouchMemo, 6> touches;
};

inline btVector3 ToBt(const glm::vec3& v) { return {v.x, v.y, v.z}; }
inline glm::vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
inline glm::quat ToGlm(const btQuaternion& q) { return glm::quat(q.w(), q.x(), q.y(), q.z()); }

}  // namespace engine
