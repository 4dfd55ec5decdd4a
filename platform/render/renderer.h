// Renderer: the base of every drawn component (mesh renderers, text meshes, trails). It
// carries the shared material, an own copy made on first request, and a property block
// of per-renderer overrides ("_MainTex", "_Color") that a GL renderer applies on top.
#pragma once

#include <glm/vec4.hpp>

#include "platform/engine/component.h"
#include "platform/render/bounds.h"
#include "platform/render/material.h"

namespace engine {

class RenderWorld;

class Renderer : public Behaviour {
 public:
  const MaterialPtr& sharedMaterial() const { return _sharedMaterial; }
  void SetSharedMaterial(MaterialPtr m);
  // This renderer's own material: a copy of the shared one made on the first call, so
  // changing it leaves other renderers alone.
  MaterialPtr material();
  void SetMaterial(MaterialPtr m) { SetSharedMaterial(std::move(m)); }

  void GetPropertyBlock(MaterialPropertyBlock& out) const { out = _block; }
  void SetPropertyBlock(const MaterialPropertyBlock& block) { _block = block; }
  // One colour of the property block set in place: what GetPropertyBlock, SetColor and
  // SetPropertyBlock give, without copying the block twice.
  void SetPropertyColor(const std::string& name, const glm::vec4& c) { _block.SetColor(name, c); }
  bool HasPropertyBlock() const { return !_block.isEmpty(); }
  const MaterialPropertyBlock& propertyBlock() const { return _block; }

  // What a renderer draws with: the property block's value, else the material's.
  glm::vec4 EffectiveColor() const;
  TexturePtr EffectiveTexture() const;

  // World-space box around what is drawn.
  virtual Bounds bounds() const;
  // Drawn now: enabled, on an active object.
  bool isVisible() const { return isActiveAndEnabled(); }

  int sortingOrder = 0;

 private:
  MaterialPtr _sharedMaterial = std::make_shared<Material>();
  bool _ownMaterial = false;
  MaterialPropertyBlock _block;
};

}  // namespace engine
