#include "platform/render/camera.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "platform/engine/engine.h"
#include "platform/engine/screen.h"
#include "platform/render/render_world.h"

namespace engine {

Camera* Camera::main() {
  if (!Engine::Exists()) return nullptr;
  for (Camera* c : RenderWorld::Get().cameras.items())
    if (c->isActiveAndEnabled() && c->CompareTag("MainCamera")) return c;
  return nullptr;
}

float Camera::pixelWidth() const { return static_cast<float>(std::max(Screen::width(), 1)); }
float Camera::pixelHeight() const { return static_cast<float>(std::max(Screen::height(), 1)); }
float Camera::aspect() const { return _aspect > 0 ? _aspect : pixelWidth() / pixelHeight(); }

glm::mat4 Camera::cameraToWorldMatrix() const { return CameraToWorld(); }

const glm::mat4& Camera::CameraToWorld() const {
  const uint64_t version = transform()->HierarchyVersion();
  if (!_viewKnown || version != _viewVersion) {
    // Position and rotation only: the camera's scale never distorts the view.
    glm::mat4 rt = glm::translate(glm::mat4(1.0f), transform()->position()) * glm::toMat4(transform()->rotation());
    _cameraToWorld = rt * glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1));
    _worldToCamera = glm::inverse(_cameraToWorld);
    _viewVersion = version;
    _viewKnown = true;
  }
  return _cameraToWorld;
}

glm::mat4 Camera::worldToCameraMatrix() const { return WorldToCamera(); }

const glm::mat4& Camera::WorldToCamera() const {
  CameraToWorld();
  return _worldToCamera;
}

Camera::ProjectionInputs Camera::CurrentProjectionInputs() const {
  return {orthographic, fieldOfView, nearClipPlane, farClipPlane, orthographicSize, aspect()};
}

glm::mat4 Camera::projectionMatrix() const { return Projection(); }

const glm::mat4& Camera::Projection() const {
  const ProjectionInputs now = CurrentProjectionInputs();
  if (_projectionKnown && now == _projectionInputs) return _projection;
  if (orthographic) {
    float h = orthographicSize, w = h * now.aspect;
    _projection = glm::ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
  } else {
    _projection = glm::perspective(glm::radians(fieldOfView), now.aspect, nearClipPlane, farClipPlane);
  }
  _projectionInputs = now;
  _projectionKnown = true;
  return _projection;
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
  glm::vec4 view = WorldToCamera() * glm::vec4(world, 1.0f);
  float distance = -view.z;
  glm::vec4 clip = Projection() * view;
  if (std::abs(clip.w) < 1e-12f) return {0.5f, 0.5f, distance};
  glm::vec2 ndc = glm::vec2(clip) / clip.w;
  return {(ndc.x + 1.0f) * 0.5f, (ndc.y + 1.0f) * 0.5f, distance};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
  glm::vec2 ndc(viewport.x * 2.0f - 1.0f, viewport.y * 2.0f - 1.0f);
  float d = viewport.z;
  glm::vec2 half;
  if (orthographic) half = glm::vec2(orthographicSize * aspect(), orthographicSize);
  else {
    float t = std::tan(glm::radians(fieldOfView) * 0.5f);
    half = glm::vec2(d * t * aspect(), d * t);
  }
  glm::vec4 view(ndc.x * half.x, ndc.y * half.y, -d, 1.0f);
  return glm::vec3(CameraToWorld() * view);
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& s) const {
  return {s.x / pixelWidth(), s.y / pixelHeight(), s.z};
}

glm::vec3 Camera::ViewportToScreenPoint(const glm::vec3& v) const {
  return {v.x * pixelWidth(), v.y * pixelHeight(), v.z};
}

Ray Camera::ViewportPointToRay(const glm::vec2& viewport) const {
  glm::vec3 nearPoint = ViewportToWorldPoint({viewport, nearClipPlane});
  glm::vec3 farPoint = ViewportToWorldPoint({viewport, farClipPlane});
  glm::vec3 dir = farPoint - nearPoint;
  float len = glm::length(dir);
  return {nearPoint, len > 1e-5f ? dir / len : glm::vec3(0.0f)};
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
  return ViewportPointToRay(glm::vec2(ScreenToViewportPoint({screen, 0.0f})));
}

void Camera::OnEnable() {
  _world = &RenderWorld::Get();
  _world->cameras.Add(this);
}

void Camera::OnDisable() {
  if (_world) _world->cameras.Remove(this);
}

}  // namespace engine
