#include "platform/render/trail_renderer.h"

#include <glm/geometric.hpp>

#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/render/render_world.h"

namespace engine {

float TrailRenderer::WidthAt(float t) const { return (startWidth + (endWidth - startWidth) * t) * widthMultiplier; }
glm::vec4 TrailRenderer::ColorAt(float t) const { return startColor + (endColor - startColor) * t; }

void TrailRenderer::OnEnable() {
  _world = &RenderWorld::Get();
  _world->trailRenderers.Add(this);
}

void TrailRenderer::OnDisable() {
  if (_world) _world->trailRenderers.Remove(this);
}

void TrailRenderer::LateUpdate() {
  // Laid points stay where they were laid; the last point is the head, which follows
  // the object until it is far enough from the last laid one to be laid itself.
  float now = Time::time();
  while (_points.size() > 1 && now - _points.front().time > time) _points.pop_front();
  if (!emitting) return;
  glm::vec3 p = transform()->position();
  if (_points.size() < 2) {
    _points.assign({{p, now}, {p, now}});
    return;
  }
  _points.back() = {p, now};
  if (glm::distance(_points[_points.size() - 2].position, p) >= minVertexDistance) _points.push_back({p, now});
}

Bounds TrailRenderer::bounds() const {
  if (_points.empty()) return Renderer::bounds();
  Bounds b{_points.front().position, glm::vec3(0.0f)};
  for (auto& p : _points) b.Encapsulate(p.position);
  return b;
}

}  // namespace engine
