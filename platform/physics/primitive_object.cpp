/*
 * Builds an object from a shared primitive mesh, then picks a collider by shape.
 */
#include "platform/physics/primitive_object.h"

#include "platform/engine/game_object.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"

namespace engine {

GameObject* CreatePrimitiveObject(PrimitiveType type, const std::string& name, Transform* parent) {
  auto mesh = Mesh::Primitive(type);
  // An empty name falls back to the mesh's own.
  GameObject* go = GameObject::Create(name.empty() ? mesh->name : name, parent);
  go->AddComponent<MeshRenderer>()->SetPrimitive(type);
  switch (type) {
    case PrimitiveType::Cube: go->AddComponent<BoxCollider>(); break;
    case PrimitiveType::Sphere: go->AddComponent<SphereCollider>(); break;
    case PrimitiveType::Capsule:
    // A cylinder gets a capsule too, so its collider has rounded ends where the mesh is flat.
    case PrimitiveType::Cylinder: go->AddComponent<CapsuleCollider>(); break;
    // The plane lies in x and z with no thickness in y; the quad below lies in x and y.
    case PrimitiveType::Plane: go->AddComponent<BoxCollider>()->SetSize({10, 0, 10}); break;
    case PrimitiveType::Quad: go->AddComponent<BoxCollider>()->SetSize({1, 1, 0}); break;
  }
  return go;
}

}  // namespace engine
