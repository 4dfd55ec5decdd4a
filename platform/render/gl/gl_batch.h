// A batch of unlit, vertex-coloured, textured triangles (UI quads, text, health bars,
// particles, trails). Triangles gather until the texture or the clip rectangle changes
// or Flush() is called, then draw in one call.
#pragma once

#include <optional>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine::gl {

struct BatchVertex {
  glm::vec3 position;
  glm::vec2 uv;
  glm::vec4 color;
};

// Scissor rectangle in window pixels, origin bottom-left.
struct ClipRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const ClipRect&) const = default;
};

class Batch {
 public:
  ~Batch();
  bool Init();

  // Starts drawing with a transform (pixels to clip space for the UI, the camera for
  // world geometry).
  void Begin(const glm::mat4& viewProjection);
  void SetTexture(unsigned texture);
  unsigned texture() const { return _texture; }
  void SetClip(std::optional<ClipRect> clip);
  void Triangle(const BatchVertex& a, const BatchVertex& b, const BatchVertex& c);
  // Corners counter-clockwise from the bottom left.
  void Quad(const BatchVertex& a, const BatchVertex& b, const BatchVertex& c, const BatchVertex& d);
  // An axis-aligned rectangle in the batch's plane (z = 0) with uvs over [uv0, uv1].
  void Rect(const glm::vec2& min, const glm::vec2& max, const glm::vec4& color,
            const glm::vec2& uv0 = {0, 0}, const glm::vec2& uv1 = {1, 1});
  void Flush();
  long drawCalls() const { return _drawCalls; }
  void ResetStats() { _drawCalls = 0; }

 private:
  unsigned _program = 0, _vao = 0, _vbo = 0;
  int _uMvp = -1, _uTex = -1;
  unsigned _texture = 0;
  std::optional<ClipRect> _clip;
  glm::mat4 _mvp{1.0f};
  std::vector<BatchVertex> _vertices;
  long _drawCalls = 0;
};

}  // namespace engine::gl
