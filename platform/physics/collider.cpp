/*
 * Turns collider settings into Bullet shapes and passes enabling, disabling, destruction and size
 * changes on to the PhysicsWorld. OnEnable stores the world in _world; before that, setters only
 * store values, because ShapeChanged returns while it is null. The world calls MakeShape with the
 * absolute scale when it builds a body, and a null result keeps the collider out.
 */
#include "platform/physics/collider.h"

#include <algorithm>

#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/physics/bullet_body.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"

namespace engine {

Collider::Collider() = default;

Collider::~Collider() {
  // Null if never enabled, or once the world is gone: its destructor clears this pointer in the
  // colliders it knows.
  if (_world) _world->Forget(this);
}

void Collider::SetIsTrigger(bool trigger) {
  if (_isTrigger == trigger) return;
  _isTrigger = trigger;
  ShapeChanged();
}

void Collider::ShapeChanged() {
  if (!_world) return;
  if (_index >= 0) {
    _world->Rebuild(this);
  } else {
    // Not listed, but a body kept from before a disable still has the old shape, so it must go. An
    // enabled collider lands here when it had no shape earlier, such as a MeshCollider given its
    // mesh late, and gets another try.
    _body.reset();
    if (isActiveAndEnabled()) _world->Attach(this);
  }
}

Rigidbody* Collider::attachedRigidbody() const {
  // The body names a Rigidbody only if this is the collider that Rigidbody drives; otherwise the
  // component lookup answers.
  if (_body && _body->rigidbody) return _body->rigidbody;
  return GetComponent<Rigidbody>();
}

bool Collider::isInWorld() const { return _index >= 0; }

void Collider::OnEnable() {
  _world = &PhysicsWorld::Get();
  _world->Attach(this);
}

void Collider::OnDisable() {
  // Detach keeps _body for the next enable; Release, in OnDestroy, drops it.
  if (_world) _world->Detach(this);
}

void Collider::OnDestroy() {
  if (_world) _world->Release(this);
}

Bounds Collider::bounds() const {
  Transform* t = transform();
  glm::vec3 scale = glm::abs(t->lossyScale());
  std::unique_ptr<btCollisionShape> temp;
  btCollisionShape* shape = nullptr;
  // Scale is baked into the shape, so the built one serves only while the scale is unchanged. The
  // pose comes from the transform, so moves not yet synced count.
  if (_body && _body->shape && _body->scale == scale) {
    shape = _body->shape.get();
  } else {
    temp = MakeShape(scale);
    shape = temp.get();
  }
  glm::quat rot = t->rotation();
  glm::vec3 center = t->position() + rot * (localCenter() * scale);
  if (!shape) return {center, glm::vec3(0.0f)};
  btVector3 lo, hi;
  shape->getAabb(btTransform(ToBt(rot), ToBt(center)), lo, hi);
  return Bounds::FromMinMax(ToGlm(lo), ToGlm(hi));
}

// ---------------------------------------------------------------- shapes

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape(const glm::vec3& scale) const {
  glm::vec3 h = glm::max(glm::abs(_size) * 0.5f * scale, glm::vec3(1e-4f));
  auto shape = std::make_unique<btBoxShape>(ToBt(h));
  // The margin sits inside the box; thin boxes (floors) need a thinner one.
  shape->setMargin(std::min(0.04f, std::min({h.x, h.y, h.z})));
  return shape;
}

std::unique_ptr<btCollisionShape> SphereCollider::MakeShape(const glm::vec3& scale) const {
  // A sphere cannot stretch, so the largest axis wins: radius 0.5 at scale (1, 3, 2) gives 1.5.
  float r = std::abs(_radius) * std::max({scale.x, scale.y, scale.z});
  return std::make_unique<btSphereShape>(std::max(r, 1e-4f));
}

std::unique_ptr<btCollisionShape> CapsuleCollider::MakeShape(const glm::vec3& scale) const {
  int a = _direction;
  float across = a == 0 ? std::max(scale.y, scale.z) : a == 1 ? std::max(scale.x, scale.z) : std::max(scale.x, scale.y);
  float r = std::max(std::abs(_radius) * across, 1e-4f);
  // Bullet's capsule height leaves out the round caps, while _height includes them: height 2 with
  // radius 0.5 leaves a cylinder of 1. A height under two radii gives 0, a sphere.
  float cylinder = std::max(std::abs(_height) * scale[a] - 2 * r, 0.0f);
  if (a == 0) return std::make_unique<btCapsuleShapeX>(r, cylinder);
  if (a == 2) return std::make_unique<btCapsuleShapeZ>(r, cylinder);
  return std::make_unique<btCapsuleShape>(r, cylinder);
}

void MeshCollider::OnEnable() {
  // Must come before the base call, which may build the shape from _mesh at once.
  if (!_mesh)
    if (auto* mr = GetComponent<MeshRenderer>()) _mesh = mr->mesh();
  Collider::OnEnable();
}

std::unique_ptr<btCollisionShape> MeshCollider::MakeShape(const glm::vec3& scale) const {
  if (!_mesh || _mesh->vertices.empty()) return nullptr;
  auto hull = std::make_unique<btConvexHullShape>();
  // False puts off the bounding box, which recalcLocalAabb then computes once for all points.
  for (auto& v : _mesh->vertices) hull->addPoint(ToBt(v * scale), false);
  hull->setMargin(0.01f);  // outside the hull: keep it thin
  hull->optimizeConvexHull();
  hull->recalcLocalAabb();
  return hull;
}

}  // namespace engine
