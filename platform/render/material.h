// Material (shared look of renderers: colour, main texture, named values) and the
// per-renderer property block that overrides them without copying the material (a
// board cell swaps its frame texture through "_MainTex").
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include <glm/vec4.hpp>

#include "platform/engine/texture.h"

namespace engine {

// Named colours, textures and numbers; "_Color" and "_MainTex" are the main ones.
class MaterialValues {
 public:
  void SetColor(const std::string& name, const glm::vec4& c) { _colors[name] = c; }
  void SetTexture(const std::string& name, TexturePtr t) { _textures[name] = std::move(t); }
  void SetFloat(const std::string& name, float v) { _floats[name] = v; }
  std::optional<glm::vec4> FindColor(const std::string& name) const;
  std::optional<TexturePtr> FindTexture(const std::string& name) const;
  std::optional<float> FindFloat(const std::string& name) const;
  bool HasColor(const std::string& name) const { return _colors.count(name) > 0; }
  bool HasTexture(const std::string& name) const { return _textures.count(name) > 0; }
  bool isEmpty() const { return _colors.empty() && _textures.empty() && _floats.empty(); }
  void Clear();

 private:
  std::map<std::string, glm::vec4> _colors;
  std::map<std::string, TexturePtr> _textures;
  std::map<std::string, float> _floats;
};

class Material : public MaterialValues {
 public:
  Material() { SetColor("_Color", glm::vec4(1.0f)); }
  explicit Material(std::string materialName, const glm::vec4& c = glm::vec4(1.0f)) : name(std::move(materialName)) {
    SetColor("_Color", c);
  }

  std::string name = "Default";
  // Lighting model the renderer applies: "Standard" (lit) or "Unlit".
  std::string shader = "Standard";

  glm::vec4 color() const { return FindColor("_Color").value_or(glm::vec4(1.0f)); }
  void SetColor(const glm::vec4& c) { MaterialValues::SetColor("_Color", c); }
  using MaterialValues::SetColor;
  TexturePtr mainTexture() const { return FindTexture("_MainTex").value_or(nullptr); }
  void SetMainTexture(TexturePtr t) { SetTexture("_MainTex", std::move(t)); }
  glm::vec4 GetColor(const std::string& n) const { return FindColor(n).value_or(glm::vec4(0.0f)); }
  TexturePtr GetTexture(const std::string& n) const { return FindTexture(n).value_or(nullptr); }
  float GetFloat(const std::string& n) const { return FindFloat(n).value_or(0.0f); }
};
using MaterialPtr = std::shared_ptr<Material>;

class MaterialPropertyBlock : public MaterialValues {
 public:
  glm::vec4 GetColor(const std::string& n) const { return FindColor(n).value_or(glm::vec4(0.0f)); }
  TexturePtr GetTexture(const std::string& n) const { return FindTexture(n).value_or(nullptr); }
  float GetFloat(const std::string& n) const { return FindFloat(n).value_or(0.0f); }
};

}  // namespace engine
