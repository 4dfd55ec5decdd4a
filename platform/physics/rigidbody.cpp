/*
 * Holds a body's settings, velocities and pending forces, and passes them on to Bullet when a live
 * body exists. Changed settings go through Refresh to the collider, while velocity and wake calls
 * reach the Bullet body directly through Native. Force and Acceleration only add to pending sums;
 * Impulse and VelocityChange act at once.
 */
#include "platform/physics/rigidbody.h"

#include "platform/engine/game_object.h"
#include "platform/physics/bullet_body.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"

namespace engine {

Collider* Rigidbody::bodyCollider() const { return GetComponent<Collider>(); }

btRigidBody* Rigidbody::Native() const {
  Collider* c = bodyCollider();
  ColliderBody* b = c ? PhysicsWorld::BodyOf(c) : nullptr;
  // Null unless the collider's body belongs to this component and is in Bullet, so callers must
  // test the result.
  return b && b->rigidbody == this && b->inBullet ? b->rigid : nullptr;
}

void Rigidbody::Refresh() {
  if (Collider* c = bodyCollider()) c->ShapeChanged();
}

void Rigidbody::Awake() { Refresh(); }
void Rigidbody::OnDestroy() { Refresh(); }

void Rigidbody::SetMass(float m) { _mass = m; Refresh(); }
void Rigidbody::SetUseGravity(bool g) { _useGravity = g; Refresh(); }
void Rigidbody::SetIsKinematic(bool k) {
  // Setting the same value again skips the refresh.
  if (_isKinematic == k) return;
  _isKinematic = k;
  Refresh();
}
void Rigidbody::SetDrag(float d) { _drag = d; Refresh(); }
void Rigidbody::SetAngularDrag(float d) { _angularDrag = d; Refresh(); }

glm::vec3 Rigidbody::velocity() const {
  // Bullet holds the current velocity of a simulated body; a kinematic or absent one answers with
  // the stored field.
  if (auto* b = Native(); b && !_isKinematic) return ToGlm(b->getLinearVelocity());
  return _velocity;
}

void Rigidbody::SetVelocity(const glm::vec3& v) {
  // Stored first, so the value is kept even when there is no Bullet body to take it.
  _velocity = v;
  if (auto* b = Native(); b && !_isKinematic) {
    b->setLinearVelocity(ToBt(v));
    // Bullet does not move a sleeping body, so the new velocity needs it awake.
    b->activate(true);
  }
}

glm::vec3 Rigidbody::angularVelocity() const {
  if (auto* b = Native(); b && !_isKinematic) return ToGlm(b->getAngularVelocity());
  return _angularVelocity;
}

void Rigidbody::SetAngularVelocity(const glm::vec3& w) {
  _angularVelocity = w;
  if (auto* b = Native(); b && !_isKinematic) {
    b->setAngularVelocity(ToBt(w));
    b->activate(true);
  }
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
  if (_isKinematic) return;
  switch (mode) {
    case ForceMode::Force: _pendingForce += force; break;
    // Scaled by the mass at the time of the call: an acceleration of 3 on mass 2 adds a force of
    // 6.
    case ForceMode::Acceleration: _pendingForce += force * _mass; break;
    // An impulse of 10 on mass 2 adds 5 to the velocity; the floor on mass prevents division by
    // zero.
    case ForceMode::Impulse: SetVelocity(velocity() + force / std::max(_mass, 1e-4f)); break;
    case ForceMode::VelocityChange: SetVelocity(velocity() + force); break;
  }
  WakeUp();
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
  if (_isKinematic) return;
  switch (mode) {
    case ForceMode::Force: _pendingTorque += torque; break;
    case ForceMode::Acceleration: _pendingTorque += torque * _mass; break;
    case ForceMode::Impulse:
      if (auto* b = Native()) b->applyTorqueImpulse(ToBt(torque));
      break;
    case ForceMode::VelocityChange: SetAngularVelocity(angularVelocity() + torque); break;
  }
  WakeUp();
}

void Rigidbody::WakeUp() {
  if (auto* b = Native()) b->activate(true);
}

bool Rigidbody::IsSleeping() const {
  auto* b = Native();
  // Without a Bullet body the answer is false.
  return b && b->getActivationState() == ISLAND_SLEEPING;
}

glm::vec3 Rigidbody::position() const { return transform()->position(); }
void Rigidbody::MovePosition(const glm::vec3& p) { transform()->SetPosition(p); }

}  // namespace engine
