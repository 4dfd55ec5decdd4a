// TrailRenderer: a ribbon behind a moving object (projectiles). It samples the object's
// position after each frame's updates and forgets points older than `time` seconds.
// Clear() drops the ribbon, as a pooled object does when it is handed back.
#pragma once

#include <deque>

#include <glm/vec3.hpp>

#include "platform/render/renderer.h"

namespace engine {

class TrailRenderer : public Renderer {
 public:
  struct Point {
    glm::vec3 position{0.0f};
    float time = 0.0f;  // game time the point was laid
  };

  float time = 5.0f;
  float startWidth = 1.0f;
  float endWidth = 1.0f;
  float widthMultiplier = 1.0f;
  glm::vec4 startColor{1.0f};
  glm::vec4 endColor{1.0f};
  float minVertexDistance = 0.1f;
  bool emitting = true;

  void SetWidth(float w) { startWidth = endWidth = w; }
  void Clear() { _points.clear(); }
  // Oldest first; the last point is the head, at the object.
  const std::deque<Point>& points() const { return _points; }
  int positionCount() const { return static_cast<int>(_points.size()); }
  // Width and colour at age fraction t (0: newest, 1: as old as `time`).
  float WidthAt(float t) const;
  glm::vec4 ColorAt(float t) const;

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  Bounds bounds() const override;

 private:
  std::deque<Point> _points;
  RenderWorld* _world = nullptr;
};

}  // namespace engine
