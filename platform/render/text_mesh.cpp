/*
 * Lists the text while it is enabled, keeping the world found then for the removal.
 */
#include "platform/render/text_mesh.h"

#include "platform/render/render_world.h"

namespace engine {

void TextMesh::OnEnable() {
  _world = &RenderWorld::Get();
  _world->textMeshes.Add(this);
}

void TextMesh::OnDisable() {
  if (_world) _world->textMeshes.Remove(this);
}

}  // namespace engine
