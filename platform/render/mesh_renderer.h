// MeshRenderer: draws a mesh (a shared primitive or a generated one) with the object's
// transform and the renderer's material.
#pragma once

#include <optional>

#include "platform/render/mesh.h"
#include "platform/render/renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
 public:
  const MeshPtr& mesh() const { return _mesh; }
  void SetMesh(MeshPtr mesh) { _mesh = std::move(mesh); _primitive.reset(); }
  void SetPrimitive(PrimitiveType type) { _mesh = Mesh::Primitive(type); _primitive = type; }
  std::optional<PrimitiveType> primitive() const { return _primitive; }

  Bounds bounds() const override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  MeshPtr _mesh;
  std::optional<PrimitiveType> _primitive;
  RenderWorld* _world = nullptr;
};

}  // namespace engine
