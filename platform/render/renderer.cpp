/*
 * Keeps a renderer's material non-null and looks for colour and texture in the property block
 * before that material.
 */
#include "platform/render/renderer.h"

#include "platform/engine/game_object.h"

namespace engine {

void Renderer::SetSharedMaterial(MaterialPtr m) {
  _sharedMaterial = m ? std::move(m) : std::make_shared<Material>();
  // The new material counts as shared again, so the next material() call copies it.
  _ownMaterial = false;
}

MaterialPtr Renderer::material() {
  if (!_ownMaterial) {
    // The copy replaces the shared pointer, so sharedMaterial() returns it too from here on.
    _sharedMaterial = std::make_shared<Material>(*_sharedMaterial);
    _sharedMaterial->name += " (Instance)";
    _ownMaterial = true;
  }
  return _sharedMaterial;
}

glm::vec4 Renderer::EffectiveColor() const {
  if (auto c = _block.FindColor("_Color")) return *c;
  return _sharedMaterial->color();
}

TexturePtr Renderer::EffectiveTexture() const {
  if (auto t = _block.FindTexture("_MainTex")) return *t;
  return _sharedMaterial->mainTexture();
}

Bounds Renderer::bounds() const { return {transform()->position(), glm::vec3(0.0f)}; }

}  // namespace engine
