// Rigidbody: makes the first collider of its object a simulated body (mass, gravity,
// drag, forces, torques) or, when kinematic, a body moved only by its transform. The
// simulation writes the body's pose back into the transform after each physics step.
// Forces added during a frame act over the next physics step, as the frame loop expects.
#pragma once

#include <glm/vec3.hpp>

#include "platform/engine/component.h"

class btRigidBody;

namespace engine {

class Collider;

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

class Rigidbody : public Component {
 public:
  float mass() const { return _mass; }
  void SetMass(float m);
  bool useGravity() const { return _useGravity; }
  void SetUseGravity(bool g);
  bool isKinematic() const { return _isKinematic; }
  void SetIsKinematic(bool k);
  float drag() const { return _drag; }
  void SetDrag(float d);
  float angularDrag() const { return _angularDrag; }
  void SetAngularDrag(float d);

  glm::vec3 velocity() const;
  void SetVelocity(const glm::vec3& v);
  glm::vec3 angularVelocity() const;
  void SetAngularVelocity(const glm::vec3& w);

  void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
  void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
  void WakeUp();
  bool IsSleeping() const;

  glm::vec3 position() const;
  void MovePosition(const glm::vec3& p);

  // The collider this body moves, if it has one.
  Collider* bodyCollider() const;

  void Awake() override;
  void OnDestroy() override;

 private:
  friend class PhysicsWorld;
  btRigidBody* Native() const;
  void Refresh();

  float _mass = 1.0f;
  bool _useGravity = true;
  bool _isKinematic = false;
  float _drag = 0.0f;
  float _angularDrag = 0.05f;
  glm::vec3 _velocity{0.0f};
  glm::vec3 _angularVelocity{0.0f};
  glm::vec3 _pendingForce{0.0f};   // world newtons for the next step
  glm::vec3 _pendingTorque{0.0f};
};

}  // namespace engine
