/*
 * Looks up values by name in three separate maps, so one name can hold a colour, a texture and a
 * number at once.
 */
#include "platform/render/material.h"

namespace engine {

std::optional<glm::vec4> MaterialValues::FindColor(const std::string& name) const {
  auto it = _colors.find(name);
  if (it == _colors.end()) return std::nullopt;
  return it->second;
}

// An empty result means no entry; a texture stored as null comes back as a present null.
std::optional<TexturePtr> MaterialValues::FindTexture(const std::string& name) const {
  auto it = _textures.find(name);
  if (it == _textures.end()) return std::nullopt;
  return it->second;
}

std::optional<float> MaterialValues::FindFloat(const std::string& name) const {
  auto it = _floats.find(name);
  if (it == _floats.end()) return std::nullopt;
  return it->second;
}

void MaterialValues::Clear() {
  _colors.clear();
  _textures.clear();
  _floats.clear();
}

}  // namespace engine
