/*
 * Creates the child objects that a unit figure is assembled from. Part makes a visible primitive
 * and takes its material from a cache keyed by colour, while Pivot makes a bare transform for
 * other parts to hang from.
 */
#include "content/units/figure_builder.h"

#include <map>
#include <tuple>

#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"

namespace content {

namespace {
engine::MaterialPtr SharedMaterial(const glm::vec4& c) {
  static std::map<std::tuple<float, float, float, float>, engine::MaterialPtr> cache;
  auto key = std::make_tuple(c.r, c.g, c.b, c.a);
  // A new colour inserts an empty pointer here, filled on the next line. Keys match on exact float
  // values, and the cached material is shared, so changing it on one part recolours every part of
  // that colour.
  auto& m = cache[key];
  if (!m) m = std::make_shared<engine::Material>("Unit", c);
  return m;
}
}  // namespace

engine::GameObject* Part(engine::Transform* parent, const std::string& name, engine::PrimitiveType type,
                         const glm::vec3& position, const glm::vec3& scale, const glm::vec4& color,
                         const glm::vec3& eulerDegrees) {
  auto* go = engine::GameObject::Create(name, parent);
  go->transform()->SetLocalPosition(position);
  go->transform()->SetLocalScale(scale);
  go->transform()->SetLocalEulerAngles(eulerDegrees);
  auto* r = go->AddComponent<engine::MeshRenderer>();
  r->SetPrimitive(type);
  r->SetSharedMaterial(SharedMaterial(color));
  return go;
}

engine::GameObject* Pivot(engine::Transform* parent, const std::string& name, const glm::vec3& position) {
  auto* go = engine::GameObject::Create(name, parent);
  go->transform()->SetLocalPosition(position);
  return go;
}

}  // namespace content
