#include "platform/physics/physics_world.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <initializer_list>
#include <optional>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/engine/debug.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/physics/bullet_body.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace engine {

namespace {
constexpr float kMaxRayLength = 1e5f;

bool Finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

Collider* ColliderOf(const btCollisionObject* obj) {
  return obj ? static_cast<Collider*>(obj->getUserPointer()) : nullptr;
}

Collider* ColliderOf(const btBroadphaseProxy* proxy) {
  return ColliderOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

btTransform ShapePose(const Collider* c, const glm::vec3& pos, const glm::quat& rot, const glm::vec3& scale) {
  return btTransform(ToBt(rot), ToBt(pos + rot * (c->localCenter() * scale)));
}

// Two listed colliders' ids, read from their bodies (which a trigger's test reads anyway).
std::pair<unsigned long, unsigned long> PairKey(const ColliderBody& a, const ColliderBody& b) {
  return std::minmax(a.colliderId, b.colliderId);
}

void SendTriggerEnter(GameObject* go, Collider& other) {
  std::vector<Ref<Component>> targets;
  for (auto& c : go->components()) targets.emplace_back(c.get());
  for (auto& ref : targets) {
    Component* c = ref.Get();
    if (!c || !c->isActiveAndEnabled()) continue;
    try {
      c->OnTriggerEnter(other);
    } catch (const std::exception& e) {
      Debug::LogError("Exception in OnTriggerEnter of '" + go->name() + "': " + e.what());
    } catch (...) {
      Debug::LogError("Exception in OnTriggerEnter of '" + go->name() + "'");
    }
  }
}

// Colliders touching (or inside) a query object; each collider once.
struct TouchCallback : btCollisionWorld::ContactResultCallback {
  std::function<bool(const Collider*)> accept;
  const btCollisionObject* self = nullptr;
  std::vector<Collider*> found;
  size_t limit = SIZE_MAX;

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    Collider* c = ColliderOf(proxy);
    return c && static_cast<const btCollisionObject*>(proxy->m_clientObject) != self && accept(c);
  }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                           const btCollisionObjectWrapper* w1, int, int) override {
    if (cp.getDistance() > 0 || found.size() >= limit) return 0;
    const btCollisionObject* other = w0->getCollisionObject() == self ? w1->getCollisionObject() : w0->getCollisionObject();
    Collider* c = ColliderOf(other);
    if (c && std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
    return 0;
  }
};

// Whether two boxes meet, as btDbvt's own test (Intersect, its portable form) decides it:
// every axis's lows no higher than the other's highs, a NaN meeting nothing. All six
// comparisons are made at once, so the walk below takes no branch on a box.
inline bool Meets(const btDbvtVolume& a, const btDbvtVolume& b) {
  const btVector3 &ami = a.Mins(), &amx = a.Maxs(), &bmi = b.Mins(), &bmx = b.Maxs();
#if defined(__SSE2__)
  const __m128 lowsBelow = _mm_cmple_ps(_mm_loadu_ps(ami.m_floats), _mm_loadu_ps(bmx.m_floats));
  const __m128 highsAbove = _mm_cmple_ps(_mm_loadu_ps(bmi.m_floats), _mm_loadu_ps(amx.m_floats));
  return (_mm_movemask_ps(_mm_and_ps(lowsBelow, highsAbove)) & 7) == 7;
#else
  return (ami.x() <= bmx.x()) & (amx.x() >= bmi.x()) & (ami.y() <= bmx.y()) & (amx.y() >= bmi.y()) &
         (ami.z() <= bmx.z()) & (amx.z() >= bmi.z());
#endif
}

// The leaves of a broadphase tree whose boxes meet `volume`, in the order Bullet's own walk
// (btDbvt::collideTV) gives them: depth first, the second child before the first. A child
// is tested before it is stacked rather than after it is taken off, which visits the same
// leaves in the same order; the stack is the caller's, kept between walks, and a child is
// always written to it and counted only when it meets the box.
template <class Leaf>
void WalkTree(const btDbvtNode* root, const btDbvtVolume& volume, std::vector<const btDbvtNode*>& stack, Leaf&& leaf) {
  if (!root || !Meets(root->volume, volume)) return;
  if (stack.size() < 64) stack.resize(64);
  const btDbvtNode** top = stack.data();
  size_t n = 0;
  top[n++] = root;
  do {
    const btDbvtNode* node = top[--n];
    if (node->isleaf()) {
      leaf(node);
      continue;
    }
    if (n + 2 > stack.size()) {
      stack.resize(stack.size() * 2);
      top = stack.data();
    }
    const btDbvtNode* first = node->childs[0];
    const btDbvtNode* second = node->childs[1];
    top[n] = first;
    n += Meets(first->volume, volume);
    top[n] = second;
    n += Meets(second->volume, volume);
  } while (n > 0);
}

// The leaves a box walk of the broadphase found (CollectCandidates), with the box and the
// trees' version they were found at. While the trees are unchanged, the leaves a walk with
// a box inside that one would find are these, those that meet the smaller box, in this
// order: a leaf meeting it meets the larger box, and so do all the nodes above it.
struct TreeWalk {
  std::vector<const btDbvtNode*> leaves;
  btVector3 lo{0, 0, 0}, hi{0, 0, 0};
  uint64_t version = 0;  // 0: nothing found yet

  bool Covers(const btDbvtVolume& box, uint64_t treeVersion) const {
    const btVector3 &blo = box.Mins(), &bhi = box.Maxs();
    return version == treeVersion && lo.x() <= blo.x() && lo.y() <= blo.y() && lo.z() <= blo.z() &&
           bhi.x() <= hi.x() && bhi.y() <= hi.y() && bhi.z() <= hi.z();
  }
};

const btCollisionObject* ObjectOf(const btDbvtNode* leaf) {
  return static_cast<const btCollisionObject*>(static_cast<const btBroadphaseProxy*>(leaf->data)->m_clientObject);
}

// Every broadphase leaf whose box meets the query box grown by `grow` on every side, in the
// order the broadphase's box test (btDbvtBroadphase::aabbTest: its dynamic tree, then its
// fixed one) reports them; the leaves meeting the query box itself are those of these that
// meet it, in this order (see TreeWalk). A box query walks a little wider than it asks, so
// that a ray along its middle (a unit's look ahead after its attack box), whose own box
// reaches a hair past the query's, finds its leaves among these.
constexpr btScalar kWalkGrowth = 0.02f;
void CollectCandidates(btDbvtBroadphase& broadphase, const btVector3& lo, const btVector3& hi, btScalar grow,
                       std::vector<const btDbvtNode*>& stack, TreeWalk& out, uint64_t treeVersion) {
  out.leaves.clear();
  const btVector3 g(grow, grow, grow);
  out.lo = lo - g;
  out.hi = hi + g;
  out.version = treeVersion;
  const btDbvtVolume box = btDbvtVolume::FromMM(out.lo, out.hi);
  for (btDbvt& set : broadphase.m_sets)
    WalkTree(set.m_root, box, stack, [&out](const btDbvtNode* leaf) { out.leaves.push_back(leaf); });
}

// ---- exact overlap tests for the shapes colliders use, deciding as the contact solver
// does: each convex shape is its core grown by its margin (a box's corners rounded by
// the margin, a sphere a point grown by its radius), and two shapes touch when their
// cores are no further apart than the two margins. A pair too near that line for the
// plain test to be sure of the solver's answer is left to the solver.

constexpr btScalar kUnsure = 1e-3f;  // how near the line the solver decides

struct Box {
  btVector3 center;
  btMatrix3x3 axes;  // columns: the box's axes in world space
  btVector3 core;    // half sizes less the margin
  btScalar margin;
};

Box BoxOf(const btBoxShape& shape, const btTransform& pose) {
  btScalar m = shape.getMargin();
  return {pose.getOrigin(), pose.getBasis(), shape.getHalfExtentsWithMargin() - btVector3(m, m, m), m};
}

// The widest gap between the two cores along the 15 separating axes of two boxes: the
// true distance where the nearest features are faces, less near edges and corners. Once
// one axis shows a gap wider than `enough`, that gap is returned (the rest cannot make
// the widest one narrower).
btScalar CoreGap(const Box& a, const Box& b, btScalar enough) {
  btScalar r[3][3], ar[3][3];
  btVector3 d = b.center - a.center;
  btScalar t[3];
  for (int i = 0; i < 3; ++i) {
    btVector3 ai = a.axes.getColumn(i);
    t[i] = ai.dot(d);
    for (int j = 0; j < 3; ++j) {
      r[i][j] = ai.dot(b.axes.getColumn(j));
      ar[i][j] = btFabs(r[i][j]);
    }
  }
  btScalar gap = -BT_LARGE_FLOAT;
  for (int i = 0; i < 3; ++i) {
    btScalar rb = b.core[0] * ar[i][0] + b.core[1] * ar[i][1] + b.core[2] * ar[i][2];
    gap = std::max(gap, btFabs(t[i]) - (a.core[i] + rb));
  }
  if (gap > enough) return gap;
  for (int j = 0; j < 3; ++j) {
    btScalar ra = a.core[0] * ar[0][j] + a.core[1] * ar[1][j] + a.core[2] * ar[2][j];
    btScalar tj = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
    gap = std::max(gap, btFabs(tj) - (ra + b.core[j]));
  }
  if (gap > enough) return gap;
  for (int i = 0; i < 3; ++i) {
    int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      btScalar len = btSqrt(std::max(btScalar(0), 1 - r[i][j] * r[i][j]));
      if (len < 1e-4f) continue;  // parallel edges: the face axes decide
      int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
      btScalar ra = a.core[i1] * ar[i2][j] + a.core[i2] * ar[i1][j];
      btScalar rb = b.core[j1] * ar[i][j2] + b.core[j2] * ar[i][j1];
      btScalar tl = t[i2] * r[i1][j] - t[i1] * r[i2][j];
      gap = std::max(gap, (btFabs(tl) - (ra + rb)) / len);
    }
  }
  return gap;
}

// Turned about the vertical only: the box's up axis is the world's, exactly.
bool Upright(const btMatrix3x3& axes) {
  return axes[1][1] == 1 && axes[0][1] == 0 && axes[2][1] == 0 && axes[1][0] == 0 && axes[1][2] == 0;
}

// The distance between the cores of two upright boxes: their footprints (rectangles on
// the ground) and their heights (intervals) are apart independently, so the distance
// is the root of the two squared gaps; two rectangles that do not overlap are nearest
// at a corner of one of them.
btScalar UprightCoreDistance(const Box& a, const Box& b) {
  auto corners = [](const Box& box, btVector3 (&out)[4]) {
    btVector3 x = box.axes.getColumn(0) * box.core[0], z = box.axes.getColumn(2) * box.core[2];
    out[0] = box.center + x + z, out[1] = box.center - x + z, out[2] = box.center - x - z, out[3] = box.center + x - z;
  };
  btVector3 ca[4], cb[4];
  corners(a, ca);
  corners(b, cb);
  // Separated on the ground: along one of the four edge directions.
  auto apart = [](const btVector3 (&p)[4], const btVector3 (&q)[4], const btVector3& axis) {
    btScalar pmin = BT_LARGE_FLOAT, pmax = -BT_LARGE_FLOAT, qmin = BT_LARGE_FLOAT, qmax = -BT_LARGE_FLOAT;
    for (int i = 0; i < 4; ++i) {
      btScalar u = p[i].x() * axis.x() + p[i].z() * axis.z(), v = q[i].x() * axis.x() + q[i].z() * axis.z();
      pmin = std::min(pmin, u), pmax = std::max(pmax, u), qmin = std::min(qmin, v), qmax = std::max(qmax, v);
    }
    return pmax < qmin || qmax < pmin;
  };
  bool separate = apart(ca, cb, a.axes.getColumn(0)) || apart(ca, cb, a.axes.getColumn(2)) ||
                  apart(ca, cb, b.axes.getColumn(0)) || apart(ca, cb, b.axes.getColumn(2));
  btScalar ground2 = 0;
  if (separate) {
    auto pointToEdge = [](const btVector3& p, const btVector3& e0, const btVector3& e1) {
      btScalar dx = e1.x() - e0.x(), dz = e1.z() - e0.z();
      btScalar len2 = dx * dx + dz * dz;
      btScalar t = len2 > 0 ? std::clamp(((p.x() - e0.x()) * dx + (p.z() - e0.z()) * dz) / len2, btScalar(0), btScalar(1)) : 0;
      btScalar ex = e0.x() + t * dx - p.x(), ez = e0.z() + t * dz - p.z();
      return ex * ex + ez * ez;
    };
    ground2 = BT_LARGE_FLOAT;
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j) {
        ground2 = std::min(ground2, pointToEdge(ca[i], cb[j], cb[(j + 1) % 4]));
        ground2 = std::min(ground2, pointToEdge(cb[i], ca[j], ca[(j + 1) % 4]));
      }
  }
  btScalar up = std::max(btScalar(0), btFabs(b.center.y() - a.center.y()) - (a.core[1] + b.core[1]));
  return btSqrt(ground2 + up * up);
}

std::optional<bool> BoxesTouch(const Box& a, const Box& b) {
  const btScalar apart = a.margin + b.margin + kUnsure;
  btScalar gap = CoreGap(a, b, apart);
  if (gap <= -kUnsure) return true;  // the cores overlap
  if (gap > apart) return false;     // apart along some axis
  // Between: rounded corners and edges decide. Upright boxes (units, their attack
  // boxes) are measured here; others, and pairs on the line, go to the solver.
  if (Upright(a.axes) && Upright(b.axes)) {
    btScalar beyond = UprightCoreDistance(a, b) - (a.margin + b.margin);
    if (beyond < -kUnsure) return true;
    if (beyond > kUnsure) return false;
  }
  return std::nullopt;
}

std::optional<bool> SphereTouchesBox(const btVector3& center, btScalar radius, const btBoxShape& shape,
                                     const btTransform& pose) {
  Box box = BoxOf(shape, pose);
  btVector3 local = pose.invXform(center);
  btVector3 outside(std::max(btFabs(local.x()) - box.core.x(), btScalar(0)),
                    std::max(btFabs(local.y()) - box.core.y(), btScalar(0)),
                    std::max(btFabs(local.z()) - box.core.z(), btScalar(0)));
  btScalar gap = outside.length() - (radius + box.margin);
  if (btFabs(gap) < kUnsure) return std::nullopt;
  return gap < 0;
}

// Whether the two objects' shapes meet; nullopt when the solver must decide.
std::optional<bool> ShapesTouch(const btCollisionObject& a, const btCollisionObject& b) {
  const btCollisionShape* sa = a.getCollisionShape();
  const btCollisionShape* sb = b.getCollisionShape();
  int ta = sa->getShapeType(), tb = sb->getShapeType();
  if (ta == BOX_SHAPE_PROXYTYPE && tb == BOX_SHAPE_PROXYTYPE)
    return BoxesTouch(BoxOf(*static_cast<const btBoxShape*>(sa), a.getWorldTransform()),
                      BoxOf(*static_cast<const btBoxShape*>(sb), b.getWorldTransform()));
  if (ta == SPHERE_SHAPE_PROXYTYPE && tb == BOX_SHAPE_PROXYTYPE)
    return SphereTouchesBox(a.getWorldTransform().getOrigin(), static_cast<const btSphereShape*>(sa)->getRadius(),
                            *static_cast<const btBoxShape*>(sb), b.getWorldTransform());
  if (ta == BOX_SHAPE_PROXYTYPE && tb == SPHERE_SHAPE_PROXYTYPE)
    return SphereTouchesBox(b.getWorldTransform().getOrigin(), static_cast<const btSphereShape*>(sb)->getRadius(),
                            *static_cast<const btBoxShape*>(sa), a.getWorldTransform());
  if (ta == SPHERE_SHAPE_PROXYTYPE && tb == SPHERE_SHAPE_PROXYTYPE) {
    btScalar reach = static_cast<const btSphereShape*>(sa)->getRadius() + static_cast<const btSphereShape*>(sb)->getRadius();
    btScalar gap = (a.getWorldTransform().getOrigin() - b.getWorldTransform().getOrigin()).length() - reach;
    if (btFabs(gap) < kUnsure) return std::nullopt;
    return gap < 0;
  }
  return std::nullopt;
}

// Whether the two objects touch: the exact shape test where it is sure (when asked for),
// else the contact solver (capsules, hulls, pairs on the line).
bool PairTouches(btCollisionWorld& world, const btCollisionObject& a, const btCollisionObject& b,
                 bool exactShapeTests) {
  if (exactShapeTests)
    if (auto exact = ShapesTouch(a, b)) return *exact;
  TouchCallback cb;
  cb.self = &a;
  cb.accept = [](const Collider*) { return true; };
  world.contactPairTest(const_cast<btCollisionObject*>(&a), const_cast<btCollisionObject*>(&b), cb);
  return !cb.found.empty();
}

// A memo tag's digest (MemoTag) of a few numbers: numbers that compare equal give the same
// digest (adding zero makes both zeros one).
uint32_t DigestOf(std::initializer_list<btScalar> values, uint32_t seed = 0) {
  uint32_t h = seed;
  for (btScalar v : values) h = std::rotl(h, 9) ^ std::bit_cast<uint32_t>(static_cast<float>(v) + 0.0f);
  return static_cast<uint32_t>(((h * 0x9E3779B1u) >> (32 - MemoTag::kDigestBits)) & MemoTag::kDigestMask);
}

// A query shape as its overlap memo knows it (TouchMemo): kind, size, margin and pose, and
// the digest of its kind and centre its memo entries are tagged with.
struct ProbeKey {
  int kind = 0;
  btVector3 size{0, 0, 0};
  btScalar margin = 0;
  btTransform pose;
  uint32_t digest = 0;

  void Digest() {
    // The centre's ground coordinates: shapes asked for at different places seldom differ
    // in height alone (and a shared digest only costs a full compare).
    const btVector3& at = pose.getOrigin();
    digest = DigestOf({at.x(), at.z()}, static_cast<uint32_t>(kind));
  }
};

inline ProbeKey KeyOf(const btBoxShape& box, const btTransform& pose) {
  ProbeKey key{BOX_SHAPE_PROXYTYPE, box.getHalfExtentsWithMargin(), box.getMargin(), pose};
  key.Digest();
  return key;
}
inline ProbeKey KeyOf(const btSphereShape& sphere, const btTransform& pose) {
  btScalar r = sphere.getRadius();
  ProbeKey key{SPHERE_SHAPE_PROXYTYPE, btVector3(r, r, r), sphere.getMargin(), pose};
  key.Digest();
  return key;
}

bool SamePose(const btTransform& a, const btTransform& b);

// Whether the object stands where it stood when a memo entry was written: a body only
// this world moves has the same pose version; one the simulation moves, the same pose.
bool SameObjectPose(const ColliderBody& body, uint64_t version, const btTransform& pose, const btCollisionObject& obj) {
  return body.dynamic ? SamePose(pose, obj.getWorldTransform()) : version == body.poseVersion;
}

// A memo entry of a body: the one found (its tag marked read) or the one to overwrite.
struct MemoSlot {
  size_t index = 0;
  bool found = false;
};

// The object's memo entry for this query shape at the object's pose now (marked read at
// `count`), or the entry to overwrite: the least recently read, the first of those.
MemoSlot Remembered(ColliderBody& body, const ProbeKey& key, const btCollisionObject& obj, uint64_t count) {
  size_t oldest = 0;
  for (size_t i = 0; i < body.touchTags.size(); ++i) {
    MemoTag& tag = body.touchTags[i];
    if (tag.Matches(key.digest)) {
      const TouchMemo& m = body.touches[i];
      if (m.kind == key.kind && m.size == key.size && m.margin == key.margin &&
          SameObjectPose(body, m.poseVersion, m.pose, obj) && SamePose(m.probe, key.pose)) {
        tag.Read(count);
        return {i, true};
      }
    }
    if (tag.used() < body.touchTags[oldest].used()) oldest = i;
  }
  return {oldest, false};
}

void Remember(ColliderBody& body, size_t i, const ProbeKey& key, const btCollisionObject& obj, bool touching,
              uint64_t count) {
  TouchMemo& m = body.touches[i];
  m.kind = key.kind;
  m.size = key.size;
  m.margin = key.margin;
  m.probe = key.pose;
  if (body.dynamic) m.pose = obj.getWorldTransform();  // other bodies' poses go by version
  m.poseVersion = body.poseVersion;
  m.touching = touching;
  body.touchTags[i].Write(count, key.digest);
}

// Whether the probe (a query shape, or a trigger's own object) touches obj: the answer
// remembered on obj's body for the probe's key (null: nothing is remembered), else the
// pair's test, remembered for next time.
bool TouchesRemembered(btCollisionWorld& world, const btCollisionObject& probe, const ProbeKey* key,
                       const btCollisionObject& obj, ColliderBody* body, uint64_t count, bool exactShapeTests) {
  if (!key || !body || body->object.get() != &obj) return PairTouches(world, probe, obj, exactShapeTests);
  const MemoSlot slot = Remembered(*body, *key, obj, count);
  if (slot.found) return body->touches[slot.index].touching;
  bool touching = PairTouches(world, probe, obj, exactShapeTests);
  Remember(*body, slot.index, *key, obj, touching, count);
  return touching;
}

// A trigger's own shape as a memo key; null for shapes without one. Its kinds are apart
// from the query shapes': a trigger's entries answer only the same trigger shape again.
constexpr int kTriggerKinds = 1000;
const ProbeKey* TriggerKey(const btCollisionObject& trigger, ProbeKey& out) {
  const btCollisionShape* shape = trigger.getCollisionShape();
  if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE)
    out = KeyOf(*static_cast<const btBoxShape*>(shape), trigger.getWorldTransform());
  else if (shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE)
    out = KeyOf(*static_cast<const btSphereShape*>(shape), trigger.getWorldTransform());
  else
    return nullptr;
  out.kind += kTriggerKinds;
  out.Digest();
  return &out;
}

// Bullet's ray test of one object by itself: what it reports for that object, as if no
// other object had been hit before it.
RayMemo TestOneObject(const btTransform& fromTrans, const btTransform& toTrans, btCollisionObject* obj) {
  btCollisionWorld::ClosestRayResultCallback probe(fromTrans.getOrigin(), toTrans.getOrigin());
  btCollisionWorld::rayTestSingle(fromTrans, toTrans, obj, obj->getCollisionShape(), obj->getWorldTransform(), probe);
  RayMemo m;
  m.hit = probe.hasHit();
  if (m.hit) {
    m.fraction = probe.m_closestHitFraction;
    m.normal = probe.m_hitNormalWorld;
    m.point = probe.m_hitPointWorld;
  }
  return m;
}

bool SamePose(const btTransform& a, const btTransform& b) {
  return a.getOrigin() == b.getOrigin() && a.getBasis()[0] == b.getBasis()[0] && a.getBasis()[1] == b.getBasis()[1] &&
         a.getBasis()[2] == b.getBasis()[2];
}

// The nearest hit of a ray, visiting the broadphase as btCollisionWorld::rayTest does (the
// same objects in the same order, the same rule: a hit counts when it is nearer than the
// nearest so far, and a hit at the ray's start ends the walk). A convex object's own test
// depends only on the ray and its pose, so it is remembered on the object (RayMemo): a
// ray that stays where it was meets neighbours that stayed where they were without
// running the test again.
template <class Accept>
struct MemoRayCallback : btBroadphaseRayCallback {
  MemoRayCallback(const btVector3& from, const btVector3& to, Accept accept, uint64_t count)
      : from(from), to(to), accept(accept), count(count),
        digest(DigestOf({from.x(), from.z(), to.x(), to.z()})) {
    fromTrans.setIdentity();
    fromTrans.setOrigin(from);
    toTrans.setIdentity();
    toTrans.setOrigin(to);
    btVector3 dir = (to - from).normalized();
    for (int i = 0; i < 3; ++i) {
      m_rayDirectionInverse[i] = dir[i] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / dir[i];
      m_signs[i] = m_rayDirectionInverse[i] < 0;
    }
    m_lambda_max = dir.dot(to - from);
  }

  bool process(const btBroadphaseProxy* proxy) override {
    if (fraction == btScalar(0)) return false;
    auto* obj = static_cast<btCollisionObject*>(proxy->m_clientObject);
    Collider* c = ColliderOf(obj);
    if (!c || !accept(c)) return true;
    ColliderBody* body = PhysicsWorld::BodyOf(c);
    if (!body || body->object.get() != obj || !body->convex) {
      // Compound and concave shapes report part by part: Bullet's own callback.
      btCollisionWorld::ClosestRayResultCallback cb(from, to);
      cb.m_closestHitFraction = fraction;
      cb.m_collisionObject = object;
      cb.m_hitNormalWorld = normal;
      cb.m_hitPointWorld = point;
      btCollisionWorld::rayTestSingle(fromTrans, toTrans, obj, obj->getCollisionShape(), obj->getWorldTransform(), cb);
      fraction = cb.m_closestHitFraction;
      object = cb.m_collisionObject;
      normal = cb.m_hitNormalWorld;
      point = cb.m_hitPointWorld;
      return true;
    }
    const RayMemo& m = Remembered(*body, *obj);
    if (m.hit && m.fraction < fraction) {
      fraction = m.fraction;
      object = obj;
      normal = m.normal;
      point = m.point;
    }
    return true;
  }

  // The broadphase's objects whose boxes the ray meets, in the order its own ray walk
  // gives them: both walk each tree depth first, the second child before the first, and
  // a box the ray meets lies in boxes the ray meets all the way up. So the tree is walked
  // with the ray's bounding box (a cheaper test than the ray's, grown a little so that
  // rounding cannot drop a box the ray's test takes) and each object's box is put to the
  // ray's own test (btRayAabb2 as the ray walk calls it) before it is processed.
  // `earlier`: the last box walk, whose leaves serve when its box holds the ray's.
  void Walk(btDbvtBroadphase& broadphase, std::vector<const btDbvtNode*>& stack, const TreeWalk& earlier,
            uint64_t treeVersion) {
    bool going = true;  // false once a hit at the ray's start ended the walk
    auto leaves = [this, &going](const btDbvtNode* leaf) {
      if (!going) return;
      btVector3 bounds[2] = {leaf->volume.Mins(), leaf->volume.Maxs()};
      btScalar tmin = 1;
      if (btRayAabb2(from, m_rayDirectionInverse, m_signs, bounds, tmin, 0, m_lambda_max))
        going = process(static_cast<const btBroadphaseProxy*>(leaf->data));
    };
    btVector3 lo = from, hi = from;
    lo.setMin(to);
    hi.setMax(to);
    btScalar extent = std::max({btFabs(lo.x()), btFabs(lo.y()), btFabs(lo.z()), btFabs(hi.x()), btFabs(hi.y()), btFabs(hi.z())});
    btScalar grow = btScalar(1e-3) + btScalar(1e-5) * extent;
    btVector3 g(grow, grow, grow);
    const btDbvtVolume box = btDbvtVolume::FromMM(lo - g, hi + g);
    if (earlier.Covers(box, treeVersion)) {
      for (const btDbvtNode* leaf : earlier.leaves)
        if (Meets(leaf->volume, box)) leaves(leaf);
      return;
    }
    for (btDbvt& set : broadphase.m_sets) WalkTree(set.m_root, box, stack, leaves);
  }

  // The object's memo entry for this ray (marked read), else the least recently read one
  // (the first of those) written over with the object's own test.
  const RayMemo& Remembered(ColliderBody& body, btCollisionObject& obj) {
    size_t oldest = 0;
    for (size_t i = 0; i < body.rayTags.size(); ++i) {
      MemoTag& tag = body.rayTags[i];
      if (tag.Matches(digest)) {
        const RayMemo& m = body.rays[i];
        if (m.from == from && m.to == to && SameObjectPose(body, m.poseVersion, m.pose, obj)) {
          tag.Read(count);
          return m;
        }
      }
      if (tag.used() < body.rayTags[oldest].used()) oldest = i;
    }
    RayMemo& m = body.rays[oldest];
    const RayMemo test = TestOneObject(fromTrans, toTrans, &obj);
    m.hit = test.hit;
    m.fraction = test.fraction;
    m.normal = test.normal;
    m.point = test.point;
    m.from = from;
    m.to = to;
    if (body.dynamic) m.pose = obj.getWorldTransform();  // other bodies' poses go by version
    m.poseVersion = body.poseVersion;
    body.rayTags[oldest].Write(count, digest);
    return m;
  }

  btVector3 from, to;
  btTransform fromTrans, toTrans;
  Accept accept;
  uint64_t count;
  uint32_t digest;  // of the ray's ends on the ground, as its memo entries are tagged
  btScalar fraction = 1;  // the nearest hit so far
  const btCollisionObject* object = nullptr;
  btVector3 normal{0, 0, 0}, point{0, 0, 0};
};

struct NearestRayCallback : btCollisionWorld::ClosestRayResultCallback {
  NearestRayCallback(const btVector3& from, const btVector3& to) : ClosestRayResultCallback(from, to) {}
  std::function<bool(const Collider*)> accept;
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    Collider* c = ColliderOf(proxy);
    return c && accept(c);
  }
};

// Marks the object's broadphase box as taken at its present pose. The object's third user
// index belongs to this world: it holds the pose revision the box was last taken at.
void NoteBoxTaken(btCollisionObject& obj) { obj.setUserIndex3(obj.getUpdateRevisionInternal()); }

// Puts the proxy at the head of the broadphase's current stage, as the broadphase does for a
// proxy of its dynamic tree given the box it already has: the box stays, the tree is not
// touched, and the stage lists (which decide the order proxies later move to the fixed tree
// in) come out the same.
void Restage(btDbvtBroadphase& bp, btDbvtProxy& p) {
  ++bp.m_updates_call;
  if (p.links[0]) p.links[0]->links[1] = p.links[1];
  else bp.m_stageRoots[p.stage] = p.links[1];
  if (p.links[1]) p.links[1]->links[0] = p.links[0];
  p.stage = bp.m_stageCurrent;
  p.links[0] = nullptr;
  p.links[1] = bp.m_stageRoots[bp.m_stageCurrent];
  if (p.links[1]) p.links[1]->links[0] = &p;
  bp.m_stageRoots[bp.m_stageCurrent] = &p;
}

// Bullet's pools of contact manifolds and pair algorithms: its default of 4,096 each is
// 4.4 MB, and making a pool writes its free list through every page of it (a thousand page
// faults at each world's start, half of the headless program's). The game's levels and
// fights (400 units a side included) make no contact pair at all; past the pool Bullet
// takes further ones from the heap, which changes no result.
btDefaultCollisionConstructionInfo PoolSizes() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 64;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 64;
  return info;
}

}  // namespace

struct PhysicsWorld::Impl {
  // The simulation world with a cheaper box pass before each step. Bullet takes the box of
  // every object again; an object only this world moves (no rigid body) has its box taken
  // when it is moved, so while its pose revision is the one its box was taken at, that box
  // is still right and only the broadphase's stage bookkeeping is done for it. The trees,
  // pairs and stage lists come out as Bullet's own pass leaves them, so queries see the same
  // broadphase in the same order.
  struct StepWorld : btDiscreteDynamicsWorld {
    StepWorld(btDispatcher* dispatcher, btDbvtBroadphase* broadphase, btConstraintSolver* solver,
              btCollisionConfiguration* config)
        : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, config), dbvt(broadphase) {}

    void updateAabbs() override {
      // Every object and its proxy is read, spread over the heap. Once there are more than
      // the caches hold, the object's lines this pass reads are asked for eight objects
      // ahead, its proxy four ahead (by then the object's line that points at it is in).
      const int n = m_collisionObjects.size();
      const bool prefetch = n >= kPrefetchFrom;
      for (int i = 0; i < n; ++i) {
        if (prefetch && i + 8 < n) PrefetchObject(m_collisionObjects[i + 8]);
        if (prefetch && i + 4 < n) PrefetchProxy(m_collisionObjects[i + 4]->getBroadphaseHandle());
        btCollisionObject* obj = m_collisionObjects[i];
        if (!m_forceUpdateAllAabbs && !obj->isActive()) continue;
        auto* proxy = static_cast<btDbvtProxy*>(obj->getBroadphaseHandle());
        if (BoxStillRight(*obj, proxy)) {
          Restage(*dbvt, *proxy);
        } else {
          updateSingleAabb(obj);
          NoteBoxTaken(*obj);
        }
      }
    }

    // One step of a world without rigid bodies or constraints: what such a step does that
    // anything can see afterwards is its collision pass (the broadphase's boxes, trees and
    // pairs); gravity, islands, the solver and the integration have nothing to work on.
    bool NothingToSimulate() const {
      return m_nonStaticRigidBodies.size() == 0 && m_constraints.size() == 0 && m_actions.size() == 0;
    }
    void StepWithoutBodies(btScalar dt) {
      btDispatcherInfo& info = getDispatchInfo();
      info.m_timeStep = dt;
      info.m_stepCount = 0;
      info.m_debugDraw = getDebugDrawer();
      performDiscreteCollisionDetection();
    }

    static constexpr int kPrefetchFrom = 512;

    // Asks for the lines of the object's fields BoxStillRight reads (they lie past the
    // object's poses, on lines of their own).
    struct ObjectFields : btCollisionObject {
      static void Prefetch(const btCollisionObject* obj) {
        __builtin_prefetch(&(obj->*(&ObjectFields::m_broadphaseHandle)));
        __builtin_prefetch(&(obj->*(&ObjectFields::m_internalType)));
        __builtin_prefetch(&(obj->*(&ObjectFields::m_userIndex3)));
        __builtin_prefetch(&(obj->*(&ObjectFields::m_updateRevision)));
      }
    };
    static void PrefetchObject(const btCollisionObject* obj) { ObjectFields::Prefetch(obj); }
    static void PrefetchProxy(const btBroadphaseProxy* proxy) {
      if (!proxy) return;
      const char* at = reinterpret_cast<const char*>(proxy);
      __builtin_prefetch(at, 1);
      __builtin_prefetch(at + sizeof(btDbvtProxy) - 1, 1);
    }

    static bool BoxStillRight(const btCollisionObject& obj, const btDbvtProxy* proxy) {
      if (!proxy || obj.getInternalType() != btCollisionObject::CO_COLLISION_OBJECT) return false;
      if (obj.getUserIndex3() != obj.getUpdateRevisionInternal()) return false;
      if (proxy->stage == btDbvtBroadphase::STAGECOUNT) return false;  // in the fixed tree: it moves over
      // A box with a NaN never meets its leaf: Bullet moves the leaf; so does this pass.
      const btVector3 &lo = proxy->m_aabbMin, &hi = proxy->m_aabbMax;
      return lo.x() <= hi.x() && lo.y() <= hi.y() && lo.z() <= hi.z();
    }

    btDbvtBroadphase* dbvt;
  };

  // Contacts for the simulation only where something simulated meets something on a
  // layer it collides with; the layers are read live, so a layer change is seen at once.
  struct PairFilter : btOverlapFilterCallback {
    PhysicsWorld* owner = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
      Collider* a = ColliderOf(p0);
      Collider* b = ColliderOf(p1);
      if (!a || !b) return false;
      ColliderBody* ba = PhysicsWorld::BodyOf(a);
      ColliderBody* bb = PhysicsWorld::BodyOf(b);
      if (!ba || !bb || (!ba->dynamic && !bb->dynamic)) return false;
      return owner->LayersCollide(a->gameObject()->layer(), b->gameObject()->layer());
    }
  };

  btDefaultCollisionConfiguration config{PoolSizes()};
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  StepWorld world{&dispatcher, &broadphase, &solver, &config};
  PairFilter filter;
  // Moves on every change to the broadphase trees: an object in or out, a box taken
  // again, a step.
  uint64_t treeVersion = 1;
  TreeWalk lastWalk;  // the last box walk of the trees
  btCollisionObject probe;  // an overlap query's shape, for the pair tests
};

ColliderBody* PhysicsWorld::BodyOf(const Collider* c) { return c ? c->_body.get() : nullptr; }

PhysicsWorld::PhysicsWorld() : _impl(std::make_unique<Impl>()) {
  _impl->filter.owner = this;
  _impl->world.getPairCache()->setOverlapFilterCallback(&_impl->filter);
  _impl->world.setGravity(ToBt(_gravity));
  Transform::Listen(Transform::PhysicsChanges, true);
  s_current = this;
  // The handler lives as long as the engine, which also owns this world.
  Engine::Get().AddStageHandler(FrameStage::Physics, [this] { Step(Engine::Get().time().delta); });
}

PhysicsWorld::~PhysicsWorld() {
  for (Collider* c : _known) {
    if (c->_body && c->_body->inBullet) RemoveFromBullet(c);
    c->_body.reset();
    c->_index = -1;
    c->_world = nullptr;
    c->_watched = nullptr;  // its transform may be gone already: its watch count stays
  }
  _colliders.clear();
  _known.clear();
  _onTransform.Clear();
  Transform::Listen(Transform::PhysicsChanges, false);
  if (s_current == this) s_current = nullptr;
}

// The engine's world, without the subsystem table's type lookup on every query (one
// engine exists at a time; its world says when it comes and goes).
PhysicsWorld* PhysicsWorld::s_current = nullptr;

PhysicsWorld& PhysicsWorld::Get() { return s_current ? *s_current : Engine::Get().Subsystem<PhysicsWorld>(); }

int PhysicsWorld::bulletObjectCount() const { return _impl->world.getNumCollisionObjects(); }

// ---------------------------------------------------------------- colliders in and out

bool PhysicsWorld::BuildBody(Collider* c) {
  Transform* t = c->transform();
  glm::vec3 pos = t->position();
  glm::quat rot = t->rotation();
  glm::vec3 scale = glm::abs(t->lossyScale());
  auto shape = c->MakeShape(scale);
  if (!shape) {
    Debug::LogWarning("Physics: the collider of '" + c->name() + "' has no shape; it stays out of the world");
    return false;
  }
  auto body = std::make_unique<ColliderBody>();
  btTransform pose = ShapePose(c, pos, rot, scale);
  Rigidbody* rb = c->GetComponent<Rigidbody>();
  if (rb && rb->bodyCollider() != c) rb = nullptr;
  if (rb) {
    bool kinematic = rb->_isKinematic;
    btScalar mass = kinematic ? 0.0f : std::max(rb->_mass, 1e-4f);
    btVector3 inertia(0, 0, 0);
    if (!kinematic) shape->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape.get(), inertia);
    info.m_startWorldTransform = pose;
    info.m_linearDamping = std::clamp(rb->_drag, 0.0f, 1.0f);
    info.m_angularDamping = std::clamp(rb->_angularDrag, 0.0f, 1.0f);
    auto rigid = std::make_unique<btRigidBody>(info);
    if (kinematic) {
      rigid->setCollisionFlags(rigid->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
      rigid->setActivationState(DISABLE_DEACTIVATION);
    } else {
      rigid->setLinearVelocity(ToBt(rb->_velocity));
      rigid->setAngularVelocity(ToBt(rb->_angularVelocity));
      if (!rb->_useGravity) rigid->setFlags(rigid->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    }
    body->rigid = rigid.get();
    body->rigidbody = rb;
    body->dynamic = !kinematic;
    body->object = std::move(rigid);
  } else {
    auto obj = std::make_unique<btCollisionObject>();
    obj->setCollisionShape(shape.get());
    obj->setWorldTransform(pose);
    body->object = std::move(obj);
  }
  body->trigger = c->_isTrigger;
  if (c->_isTrigger)
    body->object->setCollisionFlags(body->object->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
  body->object->setUserPointer(c);
  body->convex = shape->isConvex();
  body->colliderId = c->InstanceId();
  body->shape = std::move(shape);
  body->position = pos;
  body->rotation = rot;
  body->scale = scale;
  body->layer = c->gameObject()->layer();
  c->_body = std::move(body);
  return true;
}

void PhysicsWorld::AddToBullet(Collider* c) {
  ColliderBody& b = *c->_body;
  if (b.inBullet) return;
  if (b.rigid) {
    ++_rigidInBullet;
    _impl->world.addRigidBody(b.rigid);
    if (!b.rigidbody->_useGravity) b.rigid->setGravity(btVector3(0, 0, 0));
  } else {
    _impl->world.addCollisionObject(b.object.get());
  }
  ++_impl->treeVersion;
  // Bullet enters an object with its shape's bare box, not grown by the contact margin as
  // its box pass does: the next pass takes the box again.
  b.object->setUserIndex3(-1);
  b.inBullet = true;
}

void PhysicsWorld::RemoveFromBullet(Collider* c) {
  ColliderBody& b = *c->_body;
  if (!b.inBullet) return;
  if (b.rigid) {
    _impl->world.removeRigidBody(b.rigid);
    --_rigidInBullet;
  } else _impl->world.removeCollisionObject(b.object.get());
  ++_impl->treeVersion;
  b.inBullet = false;
}

void PhysicsWorld::Attach(Collider* c) {
  if (std::find(_known.begin(), _known.end(), c) == _known.end()) _known.push_back(c);
  c->_world = this;
  if (c->_index >= 0) return;
  if (!c->_body && !BuildBody(c)) return;
  c->_index = static_cast<int>(_colliders.size());
  _colliders.push_back(c);
  c->_watched = c->transform();
  c->_watched->Watch(Transform::PhysicsChanges, true);
  _onTransform[c->_watched].push_back(c);
  c->_body->parent = c->_watched->parent();
  if (c->_body->trigger) ++_triggersListed;
  NoteAbove(c->_watched);
  AddToBullet(c);
  SyncOne(c, true);  // a body kept while disabled may have been moved meanwhile
}

void PhysicsWorld::Unlist(Collider* c, bool purgeContacts, bool transformAlive) {
  if (c->_index < 0) return;
  if (Transform* t = c->_watched) {
    // The pointer is only a key here: a collider destroyed after its transform must not
    // reach through it.
    if (auto* listed = _onTransform.Find(t)) {
      std::erase(*listed, c);
      if (listed->empty()) _onTransform.Erase(t);
      if (_onTransform.Empty()) _above.Clear();
    }
    if (transformAlive) t->Watch(Transform::PhysicsChanges, false);
    c->_watched = nullptr;
  }
  if (c->_body) {
    if (c->_body->trigger) --_triggersListed;
    RemoveFromBullet(c);
  }
  auto i = static_cast<size_t>(c->_index);
  Collider* last = _colliders.back();
  _colliders[i] = last;
  last->_index = static_cast<int>(i);
  _colliders.pop_back();
  c->_index = -1;
  if (purgeContacts) {
    auto id = c->InstanceId();
    std::erase_if(_contacts, [id](const auto& p) { return p.first == id || p.second == id; });
  }
}

void PhysicsWorld::Detach(Collider* c) { Unlist(c, true); }

void PhysicsWorld::Release(Collider* c) {
  Unlist(c, true);
  c->_body.reset();
}

void PhysicsWorld::Forget(Collider* c) {
  // From the collider's destructor: its object's transform may already be gone.
  Unlist(c, true, false);
  c->_body.reset();
  std::erase(_known, c);
  c->_world = nullptr;
}

void PhysicsWorld::Rebuild(Collider* c) {
  bool listed = c->_index >= 0;
  if (ColliderBody* b = c->_body.get(); b && b->dynamic && b->rigidbody) {
    // The new body goes on moving the way the old one did.
    b->rigidbody->_velocity = ToGlm(b->rigid->getLinearVelocity());
    b->rigidbody->_angularVelocity = ToGlm(b->rigid->getAngularVelocity());
  }
  Unlist(c, false);
  c->_body.reset();
  if (listed) Attach(c);
}

// ---------------------------------------------------------------- sync and step

bool PhysicsWorld::SyncOne(Collider* c, bool checkLayer) {
  ColliderBody& b = *c->_body;
  Transform* t = c->transform();
  // Nothing on the way up to the root moved since the last read: the pose is current.
  uint64_t version = t->HierarchyVersion();
  if (version == b.syncedVersion && b.syncedVersion != 0 && (!checkLayer || c->gameObject()->layer() == b.layer))
    return false;
  // Touched, but its own pose is what it was at the last read and nothing above it changed
  // since: the world pose read now would be the one read then (set again to the same
  // values, as a unit turned to the enemy it already faces).
  const Transform* parent = t->parent();
  const uint64_t parentVersion = parent ? parent->HierarchyVersion() : 0;
  const bool sameSource = b.syncedVersion != 0 && parent == b.syncedParent && parentVersion == b.parentVersion &&
                          t->localPosition() == b.localPosition && t->localRotation() == b.localRotation &&
                          t->localScale() == b.localScale;
  b.syncedVersion = version;
  if (sameSource && (!checkLayer || c->gameObject()->layer() == b.layer)) return false;
  b.syncedParent = parent;
  b.parentVersion = parentVersion;
  b.localPosition = t->localPosition();
  b.localRotation = t->localRotation();
  b.localScale = t->localScale();
  glm::vec3 scale = glm::abs(t->lossyScale());
  if (scale != b.scale) {
    Rebuild(c);
    return true;
  }
  if (checkLayer) {
    int layer = c->gameObject()->layer();
    if (layer != b.layer) {
      // Re-entering the broadphase drops pairs the new layer must not have.
      b.layer = layer;
      RemoveFromBullet(c);
      AddToBullet(c);
    }
  }
  glm::vec3 pos = t->position();
  glm::quat rot = t->rotation();
  if (pos == b.position && rot == b.rotation) return false;
  b.position = pos;
  b.rotation = rot;
  btTransform pose = ShapePose(c, pos, rot, scale);
  b.object->setWorldTransform(pose);
  ++b.poseVersion;
  if (b.rigid && b.dynamic) {
    // Moved by game code: the body jumps there.
    b.rigid->setInterpolationWorldTransform(pose);
    b.rigid->activate(true);
  }
  if (b.inBullet) {
    _impl->world.updateSingleAabb(b.object.get());
    ++_impl->treeVersion;
    NoteBoxTaken(*b.object);
  }
  return true;
}

void PhysicsWorld::SyncTransforms(bool force) {
  // Transforms noted above colliders that have gone since (their levels unloaded, their
  // units dead) stay noted, and a transform made later at a freed one's address passes
  // for one of them: each change to it walks its subtree. Once the notes have grown well
  // past what the colliders listed now need, they are taken again from those colliders.
  if (_above.Size() > 2 * _aboveNeeded + 64) RenoteAbove();
  if (force) {
    Transform::TakeChanged(Transform::PhysicsChanges, _changed);  // every collider is visited below
    for (Transform* t : _changed)  // but what moved to another parent is noted
      if (t) NoteMoves(t);
    // A copy: a collider whose scale changed is rebuilt, which reorders the list.
    auto colliders = _colliders;
    for (Collider* c : colliders)
      if (c->_index >= 0) SyncOne(c, true);
  } else if (Transform::ChangeCount() != _syncedChangeCount) {
    SyncChanged();
  }
  _syncedChangeCount = Transform::ChangeCount();
}

void PhysicsWorld::SyncChanged() {
  Transform::TakeChanged(Transform::PhysicsChanges, _changed);
  _syncing.clear();
  for (Transform* t : _changed)
    if (t) CollectUnder(t);
  // In the world's list order, as a sync of every collider would bring them up to date:
  // the broadphase tree (and so the order queries report in) depends on that order.
  std::sort(_syncing.begin(), _syncing.end(), [](const Collider* a, const Collider* b) { return a->_index < b->_index; });
  _syncing.erase(std::unique(_syncing.begin(), _syncing.end()), _syncing.end());
  for (size_t i = 0; i < _syncing.size(); ++i) {
    Collider* c = _syncing[i];
    if (c->_index >= 0 && c->_world == this) SyncOne(c, false);
  }
}

// The colliders on t and below it: a moved parent moves them all. Only transforms noted
// as above a collider's are walked down into.
void PhysicsWorld::CollectUnder(Transform* root) {
  _walk.clear();
  _walk.push_back(root);
  while (!_walk.empty()) {
    Transform* t = _walk.back();
    _walk.pop_back();
    std::vector<Collider*>* listed = t->watched(Transform::PhysicsChanges) ? _onTransform.Find(t) : nullptr;
    if (listed) _syncing.insert(_syncing.end(), listed->begin(), listed->end());
    if (!NoteMoves(t, listed)) continue;
    for (Transform* child : t->children()) _walk.push_back(child);
  }
}

// A collider's transform or one above it changed: if it went to another parent, the
// chain above it is noted again. True when t is above some collider's transform.
bool PhysicsWorld::NoteMoves(const Transform* t) {
  return NoteMoves(t, t->watched(Transform::PhysicsChanges) ? _onTransform.Find(t) : nullptr);
}

bool PhysicsWorld::NoteMoves(const Transform* t, const std::vector<Collider*>* listed) {
  if (listed)
    for (Collider* c : *listed)
      if (c->_body && c->_body->parent != t->parent()) {
        c->_body->parent = t->parent();
        NoteAbove(t);
      }
  const Transform** above = _above.Find(t);
  if (!above) return false;
  if (*above != t->parent()) {
    *above = t->parent();
    NoteAbove(t);
  }
  return true;
}

void PhysicsWorld::RenoteAbove() {
  _above.Clear();
  for (Collider* c : _colliders)
    if (c->_watched) NoteAbove(c->_watched);
  _aboveNeeded = _above.Size();
}

void PhysicsWorld::NoteAbove(const Transform* t) {
  for (const Transform* p = t->parent(); p; p = p->parent()) {
    auto [noted, added] = _above.TryEmplace(p, p->parent());
    if (!added && *noted == p->parent()) break;  // noted with the same chain above it
    *noted = p->parent();
  }
}

void PhysicsWorld::ApplyPendingForces() {
  for (Collider* c : _colliders) {
    ColliderBody& b = *c->_body;
    if (!b.dynamic || !b.rigidbody) continue;
    Rigidbody* rb = b.rigidbody;
    if (rb->_pendingForce != glm::vec3(0.0f) || rb->_pendingTorque != glm::vec3(0.0f)) {
      b.rigid->applyCentralForce(ToBt(rb->_pendingForce));
      b.rigid->applyTorque(ToBt(rb->_pendingTorque));
      b.rigid->activate(true);
    }
    rb->_pendingForce = glm::vec3(0.0f);
    rb->_pendingTorque = glm::vec3(0.0f);
  }
}

void PhysicsWorld::WriteBack() {
  for (Collider* c : _colliders) {
    ColliderBody& b = *c->_body;
    if (!b.dynamic) continue;
    const btTransform& pose = b.rigid->getWorldTransform();
    glm::quat rot = ToGlm(pose.getRotation());
    glm::vec3 pos = ToGlm(pose.getOrigin()) - rot * (c->localCenter() * b.scale);
    Transform* t = c->transform();
    t->SetPosition(pos);
    t->SetRotation(rot);
    b.position = t->position();
    b.rotation = t->rotation();
    // The local pose noted at the last read is not Bullet's any more: the next sync reads
    // the transform again, even when the game sets it back to that noted pose.
    b.syncedVersion = 0;
  }
}

// Whether some collider's object is on another layer than the one given to Bullet: only a
// sync of every collider brings layers up to date.
bool PhysicsWorld::LayersChanged() const {
  for (const Collider* c : _colliders)
    if (c->gameObject()->layer() != c->_body->layer) return true;
  return false;
}

void PhysicsWorld::Step(double dt) {
  // A sync of every collider finds nothing to do for one whose transform did not change
  // and whose layer stayed: while no layer changed, the changed transforms are all it
  // brings up to date, in the same order (the world's list order), as a query's sync does.
  // A listed body's layer can differ from its object's only after a layer changed: a body is
  // given its object's layer whenever it is built or listed.
  SyncTransforms(GameObject::LayerVersion() != _layersSeen && LayersChanged());
  _layersSeen = GameObject::LayerVersion();
  _accumulator += std::max(dt, 0.0);
  int steps = 0;
  while (_accumulator + 1e-9 >= fixedDeltaTime && steps < maxStepsPerFrame) {
    // Forces wait on simulated bodies; without any there is none to give or clear.
    if (steps == 0 && _rigidInBullet > 0) ApplyPendingForces();
    if (_rigidInBullet == 0 && _impl->world.NothingToSimulate())
      _impl->world.StepWithoutBodies(static_cast<btScalar>(fixedDeltaTime));
    else
      _impl->world.stepSimulation(static_cast<btScalar>(fixedDeltaTime), 0);
    _accumulator -= fixedDeltaTime;
    ++steps;
    ++_impl->treeVersion;
  }
  if (_accumulator >= fixedDeltaTime) _accumulator = 0;  // too far behind: drop the rest
  if (steps > 0 && _rigidInBullet > 0) WriteBack();
  ReportTriggers();
}

void PhysicsWorld::ReportTriggers() {
  if (_triggersListed == 0 && _contacts.empty()) return;  // no trigger, nothing touching
  std::set<std::pair<unsigned long, unsigned long>> touching;
  std::vector<std::pair<Ref<Collider>, Ref<Collider>>> entered;
  for (size_t i = 0; i < _colliders.size(); ++i) {
    Collider* c = _colliders[i];
    if (!c->_isTrigger) continue;
    btCollisionObject* self = c->_body->object.get();
    int layer = LayerOf(c);
    // What a contact test of the trigger finds, in its order: the broadphase's candidates
    // for the trigger's box, each pair decided by the exact shape test where it is sure
    // and by the contact solver otherwise (as overlap queries decide).
    btVector3 lo, hi;
    self->getCollisionShape()->getAabb(self->getWorldTransform(), lo, hi);
    CollectCandidates(_impl->broadphase, lo, hi, 0, _stack, _impl->lastWalk, _impl->treeVersion);
    // A pair neither side of which moved since it was last decided is decided as before.
    ProbeKey keyOf;
    const ProbeKey* key = reuseObjectTests ? TriggerKey(*self, keyOf) : nullptr;
    const uint64_t count = ++_overlapCount;
    _touching.clear();
    for (const btDbvtNode* leaf : _impl->lastWalk.leaves) {
      const btCollisionObject* obj = ObjectOf(leaf);
      Collider* o = ColliderOf(obj);
      if (!o || obj == self || !o->isInWorld() || !LayersCollide(layer, LayerOf(o))) continue;
      if (TouchesRemembered(_impl->world, *self, key, *obj, BodyOf(o), count, exactShapeTests) &&
          std::find(_touching.begin(), _touching.end(), o) == _touching.end())
        _touching.push_back(o);
    }
    for (Collider* o : _touching) {
      auto key = PairKey(*c->_body, *o->_body);
      if (touching.insert(key).second && !_contacts.count(key)) entered.emplace_back(c, o);
    }
  }
  _contacts = std::move(touching);
  auto live = [](const Ref<Collider>& r) {
    Collider* c = r.Get();
    return c && c->isActiveAndEnabled() && c->isInWorld();
  };
  // A contact whose side went away earlier in this loop (a projectile handed back on
  // its first hit) is dropped; the second side of a contact still hears of it.
  for (auto& [a, b] : entered) {
    if (!live(a) || !live(b)) continue;
    SendTriggerEnter(a->gameObject(), *b);
    if (live(b) && a) SendTriggerEnter(b->gameObject(), *a);
  }
}

// ---------------------------------------------------------------- queries

// A listed collider's object's layer. While no object's layer changed since the step, it is
// the one given to the collider's body, read with the body's memo tags rather than from
// the object.
inline int PhysicsWorld::LayerOf(const Collider* c) const {
  return GameObject::LayerVersion() == _layersSeen ? c->_body->layer : c->gameObject()->layer();
}

inline bool PhysicsWorld::Queryable(const Collider* c, int layerMask) const {
  if (!c->isInWorld()) return false;
  if (c->isTrigger() && !queriesHitTriggers) return false;
  int layer = LayerOf(c);
  return layer >= 0 && layer < 32 && (layerMask & (1 << layer)) != 0;
}

bool PhysicsWorld::Raycast(const Ray& ray, float maxDistance, int layerMask, RaycastHit& hit) {
  if (!Finite(ray.origin) || !Finite(ray.direction)) {
    Debug::LogWarning("Physics: Raycast with a non-finite origin or direction finds nothing");
    return false;
  }
  float len = glm::length(ray.direction);
  if (!(len > 1e-12f) || !(maxDistance > 0)) return false;
  SyncTransforms();
  glm::vec3 dir = ray.direction / len;
  float reach = std::min(maxDistance, kMaxRayLength);
  btVector3 from = ToBt(ray.origin), to = ToBt(ray.origin + dir * reach);
  auto accept = [this, layerMask](const Collider* c) { return Queryable(c, layerMask); };
  const btCollisionObject* object = nullptr;
  btVector3 point, n;
  btScalar fraction = 1;
  if (reuseObjectTests) {
    MemoRayCallback<decltype(accept)> cb(from, to, accept, ++_rayCount);
    cb.Walk(_impl->broadphase, _stack, _impl->lastWalk, _impl->treeVersion);
    object = cb.object, point = cb.point, n = cb.normal, fraction = cb.fraction;
  } else {
    NearestRayCallback cb(from, to);
    cb.accept = accept;
    _impl->world.rayTest(from, to, cb);
    object = cb.m_collisionObject, point = cb.m_hitPointWorld, n = cb.m_hitNormalWorld, fraction = cb.m_closestHitFraction;
  }
  if (!object) return false;
  hit.collider = ColliderOf(object);
  hit.point = ToGlm(point);
  hit.normal = n.length2() > 0 ? ToGlm(n.normalized()) : glm::vec3(0.0f);
  hit.distance = fraction * reach;
  return hit.collider != nullptr;
}

template <class Shape>
int PhysicsWorld::Overlap(Shape& shape, const glm::vec3& center, const glm::quat& orientation, int layerMask,
                          std::span<Collider*> results) {
  if (results.empty()) return 0;
  if (!Finite(center) || !std::isfinite(orientation.w) || !Finite(glm::vec3(orientation.x, orientation.y, orientation.z))) {
    Debug::LogWarning("Physics: an overlap query with a non-finite centre or rotation finds nothing");
    return 0;
  }
  SyncTransforms();
  // The world's one query object, given this query's shape and pose (nothing else of it is read).
  btCollisionObject& probe = _impl->probe;
  probe.setCollisionShape(&shape);
  probe.setWorldTransform(btTransform(ToBt(glm::normalize(orientation)), ToBt(center)));
  // Candidates in the broadphase's own order (the order a contact test would report).
  btVector3 lo, hi;
  shape.getAabb(probe.getWorldTransform(), lo, hi);
  CollectCandidates(_impl->broadphase, lo, hi, kWalkGrowth, _stack, _impl->lastWalk, _impl->treeVersion);
  const btDbvtVolume asked = btDbvtVolume::FromMM(lo, hi);
  ProbeKey key = KeyOf(shape, probe.getWorldTransform());
  const uint64_t count = ++_overlapCount;
  size_t found = 0;
  for (const btDbvtNode* leaf : _impl->lastWalk.leaves) {
    if (found >= results.size()) break;
    if (!Meets(leaf->volume, asked)) continue;  // found by the wider walk only
    const btCollisionObject* obj = ObjectOf(leaf);
    Collider* c = ColliderOf(obj);
    if (!c || !Queryable(c, layerMask)) continue;
    bool touching = TouchesRemembered(_impl->world, probe, reuseObjectTests ? &key : nullptr, *obj, BodyOf(c), count,
                                      exactShapeTests);
    if (touching && std::find(results.begin(), results.begin() + found, c) == results.begin() + found)
      results[found++] = c;
  }
  probe.setCollisionShape(nullptr);  // the shape is the caller's
  return static_cast<int>(found);
}

int PhysicsWorld::OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents, const glm::quat& orientation,
                             int layerMask, std::span<Collider*> results) {
  if (!Finite(halfExtents)) {
    Debug::LogWarning("Physics: OverlapBox with non-finite half sizes finds nothing");
    return 0;
  }
  glm::vec3 h = glm::max(glm::abs(halfExtents), glm::vec3(1e-4f));
  btBoxShape box(ToBt(h));
  box.setMargin(std::min(0.04f, std::min({h.x, h.y, h.z})));
  return Overlap(box, center, orientation, layerMask, results);
}

int PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius, int layerMask, std::span<Collider*> results) {
  if (!std::isfinite(radius)) {
    Debug::LogWarning("Physics: OverlapSphere with a non-finite radius finds nothing");
    return 0;
  }
  btSphereShape sphere(std::max(std::abs(radius), 1e-4f));
  return Overlap(sphere, center, glm::quat(1, 0, 0, 0), layerMask, results);
}

// ---------------------------------------------------------------- settings

void PhysicsWorld::SetGravity(const glm::vec3& g) {
  _gravity = g;
  _impl->world.setGravity(ToBt(g));
}

bool PhysicsWorld::LayersCollide(int a, int b) const {
  if (a < 0 || a >= 32 || b < 0 || b >= 32) return true;
  return ((_ignore[a] >> b) & 1u) == 0;
}

int PhysicsWorld::LayerCollisionMask(int layer) const {
  if (layer < 0 || layer >= 32) return Physics::AllLayers;
  return static_cast<int>(~_ignore[layer]);
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || a >= 32 || b < 0 || b >= 32) {
    Debug::LogWarning("Physics: IgnoreLayerCollision with a layer out of range");
    return;
  }
  auto set = [ignore](uint32_t& bits, int bit) { bits = ignore ? bits | (1u << bit) : bits & ~(1u << bit); };
  set(_ignore[a], b);
  set(_ignore[b], a);
  // Pairs already found were filtered under the old matrix.
  for (Collider* c : _colliders) {
    RemoveFromBullet(c);
    AddToBullet(c);
  }
}

}  // namespace engine
