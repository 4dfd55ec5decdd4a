// A ready-made object of a primitive shape: a MeshRenderer with the shared mesh and the
// collider that fits it (box, sphere, capsule; a flat box for planes and quads), as
// content builders and tests want them.
#pragma once

#include <string>

#include "platform/render/mesh.h"

namespace engine {

class GameObject;
class Transform;

GameObject* CreatePrimitiveObject(PrimitiveType type, const std::string& name = "", Transform* parent = nullptr);

}  // namespace engine
