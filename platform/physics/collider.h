// Colliders: the shapes physics sees on scene objects (box, sphere, capsule, convex mesh),
// following their object's transform. A trigger collider reports contacts through
// OnTriggerEnter instead of pushing bodies apart. Enabled colliders on active objects are
// in the physics world; disabling, deactivating or destroying takes them out at once.
#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "platform/engine/component.h"
#include "platform/render/bounds.h"
#include "platform/render/mesh.h"

class btCollisionShape;

namespace engine {

class PhysicsWorld;
class Rigidbody;
struct ColliderBody;

class Collider : public Behaviour {
 public:
  Collider();
  ~Collider() override;

  bool isTrigger() const { return _isTrigger; }
  void SetIsTrigger(bool trigger);
  // The Rigidbody moving this collider, if any.
  Rigidbody* attachedRigidbody() const;
  // World-space box around the shape as placed now.
  Bounds bounds() const;
  // In the physics world now (enabled, active, with a usable shape).
  bool isInWorld() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // The shape in world units for an object of this (absolute) scale; null: no shape.
  virtual std::unique_ptr<btCollisionShape> MakeShape(const glm::vec3& scale) const = 0;
  // Where the shape sits in the object's local space.
  virtual glm::vec3 localCenter() const = 0;

 protected:
  // Subclasses call this when their size changes.
  void ShapeChanged();

 private:
  friend class PhysicsWorld;
  friend class Rigidbody;
  bool _isTrigger = false;
  PhysicsWorld* _world = nullptr;
  std::unique_ptr<ColliderBody> _body;
  int _index = -1;  // place in the world's list while in the world
  Transform* _watched = nullptr;  // the transform whose changes the world follows for it
};

class BoxCollider : public Collider {
 public:
  const glm::vec3& center() const { return _center; }
  const glm::vec3& size() const { return _size; }
  void SetCenter(const glm::vec3& c) { _center = c; ShapeChanged(); }
  void SetSize(const glm::vec3& s) { _size = s; ShapeChanged(); }
  std::unique_ptr<btCollisionShape> MakeShape(const glm::vec3& scale) const override;
  glm::vec3 localCenter() const override { return _center; }

 private:
  glm::vec3 _center{0.0f};
  glm::vec3 _size{1.0f};
};

class SphereCollider : public Collider {
 public:
  const glm::vec3& center() const { return _center; }
  float radius() const { return _radius; }
  void SetCenter(const glm::vec3& c) { _center = c; ShapeChanged(); }
  void SetRadius(float r) { _radius = r; ShapeChanged(); }
  std::unique_ptr<btCollisionShape> MakeShape(const glm::vec3& scale) const override;
  glm::vec3 localCenter() const override { return _center; }

 private:
  glm::vec3 _center{0.0f};
  float _radius = 0.5f;
};

class CapsuleCollider : public Collider {
 public:
  const glm::vec3& center() const { return _center; }
  float radius() const { return _radius; }
  float height() const { return _height; }
  int direction() const { return _direction; }  // axis: 0 X, 1 Y, 2 Z
  void SetCenter(const glm::vec3& c) { _center = c; ShapeChanged(); }
  void SetRadius(float r) { _radius = r; ShapeChanged(); }
  void SetHeight(float h) { _height = h; ShapeChanged(); }
  void SetDirection(int axis) { _direction = axis < 0 || axis > 2 ? 1 : axis; ShapeChanged(); }
  std::unique_ptr<btCollisionShape> MakeShape(const glm::vec3& scale) const override;
  glm::vec3 localCenter() const override { return _center; }

 private:
  glm::vec3 _center{0.0f};
  float _radius = 0.5f;
  float _height = 2.0f;
  int _direction = 1;
};

// The convex hull of a mesh: the one set here, else the mesh of a MeshRenderer on the
// same object. Concave meshes are treated as their hull.
class MeshCollider : public Collider {
 public:
  bool convex() const { return _convex; }
  void SetConvex(bool convex) { _convex = convex; ShapeChanged(); }
  const MeshPtr& sharedMesh() const { return _mesh; }
  void SetSharedMesh(MeshPtr mesh) { _mesh = std::move(mesh); ShapeChanged(); }
  void OnEnable() override;
  std::unique_ptr<btCollisionShape> MakeShape(const glm::vec3& scale) const override;
  glm::vec3 localCenter() const override { return glm::vec3(0.0f); }

 private:
  bool _convex = true;
  MeshPtr _mesh;
};

}  // namespace engine
