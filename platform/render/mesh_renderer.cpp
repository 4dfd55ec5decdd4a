/*
 * Lists the renderer in the render world while it is enabled and gives its world-space box.
 */
#include "platform/render/mesh_renderer.h"

#include <glm/mat4x4.hpp>

#include "platform/engine/game_object.h"
#include "platform/render/render_world.h"

namespace engine {

Bounds MeshRenderer::bounds() const {
  if (!_mesh) return Renderer::bounds();
  // Nothing is cached: each call goes through all of the mesh's vertices again.
  return TransformedBounds(_mesh->bounds(), transform()->localToWorldMatrix());
}

void MeshRenderer::OnEnable() {
  _world = &RenderWorld::Get();
  _world->meshRenderers.Add(this);
}

void MeshRenderer::OnDisable() {
  if (_world) _world->meshRenderers.Remove(this);
}

}  // namespace engine
