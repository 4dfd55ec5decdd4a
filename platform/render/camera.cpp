/*
 * Keeps a camera's view and projection matrices and carries points between world, viewport and
 * screen. RefreshView and Projection rebuild the mutable matrices only when the transform's
 * version or the lens has changed, so the matrix getters and world-to-viewport conversions go
 * through them first. Screen conversions are viewport conversions scaled by the pixel size, and
 * rays join two unprojected points. Enabling and disabling keep the camera in RenderWorld's list,
 * which FindMain searches, and move the counter that makes main()'s memo stale.
 */
#include "platform/render/camera.h"

#include <cmath>
#include <string>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "platform/engine/engine.h"
#include "platform/engine/screen.h"
#include "platform/render/render_world.h"

namespace engine {

namespace {
// One row of a matrix times (p, 1), summed as glm's matrix-vector product sums it (pairs,
// then the pairs), so a point projected here lands on the very same float as through the
// matrices.
inline float Row(float a, float b, float c, float d, const glm::vec3& p) { return (a * p.x + b * p.y) + (c * p.z + d); }
}  // namespace

Camera* Camera::FindMain() {
  if (!Engine::Exists()) return nullptr;
  const RenderWorld& world = RenderWorld::Get();
  static const std::string kTag = "MainCamera";
  Camera* found = nullptr;
  for (Camera* c : world.cameras.items())
    if (c->isActiveAndEnabled() && c->gameObject()->CompareTag(kTag)) {
      found = c;
      break;
    }
  // A null result is remembered as well, so a scene without a main camera is not searched again
  // until one of the three counters moves.
  s_main = {Engine::SearchVersion(), Engine::TagVersion(), s_switches, found};
  return found;
}

// At least one pixel, so aspect() and ScreenToViewportPoint never divide by zero.
float Camera::pixelWidth() const { return static_cast<float>(std::max(Screen::width(), 1)); }
float Camera::pixelHeight() const { return static_cast<float>(std::max(Screen::height(), 1)); }
float Camera::aspect() const { return _aspect > 0 ? _aspect : pixelWidth() / pixelHeight(); }

void Camera::RefreshView() const {
  const uint64_t version = transform()->HierarchyVersion();
  if (version == _viewVersion) return;
  // Position and rotation only: the camera's scale never distorts the view.
  glm::mat4 rt = glm::translate(glm::mat4(1.0f), transform()->position()) * glm::toMat4(transform()->rotation());
  // Negating z on the view side puts view point (0, 0, -5) five units along the camera's own +Z.
  // It goes on the right so that it acts before the rotation and translation.
  _cameraToWorld = rt * glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1));
  _worldToCamera = glm::inverse(_cameraToWorld);
  _viewVersion = version;
}

glm::mat4 Camera::cameraToWorldMatrix() const {
  RefreshView();
  return _cameraToWorld;
}

glm::mat4 Camera::worldToCameraMatrix() const {
  RefreshView();
  return _worldToCamera;
}

Camera::Lens Camera::CurrentLens() const {
  return {orthographic, orthographicSize, fieldOfView, aspect(), nearClipPlane, farClipPlane};
}

glm::mat4 Camera::projectionMatrix() const { return Projection(); }

const glm::mat4& Camera::Projection() const {
  const Lens lens = CurrentLens();
  // The lens is compared by exact value, so public fields such as fieldOfView can be written
  // directly without telling the camera. The returned reference is to the member, which a later
  // call may overwrite.
  if (_hasProjection && lens == _lens) return _projection;
  if (lens.orthographic) {
    // Size 5 with aspect 2 gives h = 5 and w = 10, a view 20 units wide and 10 high.
    float h = lens.orthographicSize, w = h * lens.aspect;
    _projection = glm::ortho(-w, w, -h, h, lens.nearClip, lens.farClip);
  } else {
    _projection = glm::perspective(glm::radians(lens.fieldOfView), lens.aspect, lens.nearClip, lens.farClip);
  }
  // Zero but for x and y scaled, z and w from z, and a shift: what perspective and
  // orthographic lenses make, projected by WorldToViewportPoint without the zero terms.
  const glm::mat4& m = _projection;
  // glm indexes m[column].row, so m[1].x is the y term of clip x. The z row is not tested because
  // the short path never computes clip z.
  _sparseProjection = m[1].x == 0 && m[2].x == 0 && m[0].y == 0 && m[2].y == 0 && m[0].w == 0 && m[1].w == 0;
  _lens = lens;
  _hasProjection = true;
  return _projection;
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
  RefreshView();
  return ViewportOf(world, Projection());
}

// Reads _worldToCamera and _sparseProjection as they stand, so RefreshView and Projection must
// have run first, and p must be the matrix the flag was worked out from.
glm::vec3 Camera::ViewportOf(const glm::vec3& world, const glm::mat4& p) const {
  const glm::mat4& v = _worldToCamera;
  const glm::vec4 view{Row(v[0].x, v[1].x, v[2].x, v[3].x, world), Row(v[0].y, v[1].y, v[2].y, v[3].y, world),
                       Row(v[0].z, v[1].z, v[2].z, v[3].z, world), Row(v[0].w, v[1].w, v[2].w, v[3].w, world)};
  const float distance = -view.z;
  glm::vec2 clip;
  float w;
  if (_sparseProjection) {
    // Perspective and orthographic lenses: only the terms that are not zero are summed
    // (adding a zero product changes no finite sum) and clip z is not computed.
    clip = {p[0].x * view.x + p[3].x * view.w, p[1].y * view.y + p[3].y * view.w};
    // For a perspective lens this is the distance in front of the camera; for an orthographic one
    // it is 1.
    w = p[2].w * view.z + p[3].w * view.w;
  } else {
    const glm::vec4 full = p * view;
    clip = glm::vec2(full);
    w = full.w;
  }
  // A point level with the eye has no perspective image. It gets the viewport's centre instead of
  // a division by zero.
  if (std::abs(w) < 1e-12f) return {0.5f, 0.5f, distance};
  const glm::vec2 ndc = clip / w;
  // Maps -1..1 to 0..1, so ndc 0 becomes 0.5. Behind a perspective camera w is negative and x and
  // y come out mirrored, so callers must look at the sign of z before using them.
  return {(ndc.x + 1.0f) * 0.5f, (ndc.y + 1.0f) * 0.5f, distance};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

void Camera::WorldToScreenPoints(const glm::vec3& a, const glm::vec3& b, glm::vec3& screenA, glm::vec3& screenB) const {
  RefreshView();
  const glm::mat4& p = Projection();
  const float w = pixelWidth(), h = pixelHeight();
  const glm::vec3 va = ViewportOf(a, p), vb = ViewportOf(b, p);
  screenA = {va.x * w, va.y * h, va.z};
  screenB = {vb.x * w, vb.y * h, vb.z};
}

// Undoes the projection from the lens fields rather than by inverting the matrix, taking z as the
// distance in front of the camera. With a 60 degree lens and z = 10, t is 0.577, so the view is
// 5.77 units high on each side of the centre and viewport y = 1 lands 5.77 up. At z = 0 every
// perspective point falls on the eye itself.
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
  return glm::vec3(cameraToWorldMatrix() * view);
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
  // Unprojecting at both clip planes serves both lenses: orthographic rays come out parallel,
  // perspective rays fan out from the eye.
  glm::vec3 nearPoint = ViewportToWorldPoint({viewport, nearClipPlane});
  glm::vec3 farPoint = ViewportToWorldPoint({viewport, farClipPlane});
  glm::vec3 dir = farPoint - nearPoint;
  float len = glm::length(dir);
  // When the clip planes coincide there is no direction to normalise, and the ray gets a zero one
  // rather than NaN.
  return {nearPoint, len > 1e-5f ? dir / len : glm::vec3(0.0f)};
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
  return ViewportPointToRay(glm::vec2(ScreenToViewportPoint({screen, 0.0f})));
}

void Camera::OnEnable() {
  // Remembered so that OnDisable leaves the same list it joined; a camera that was never enabled
  // has no world to leave.
  _world = &RenderWorld::Get();
  _world->cameras.Add(this);
  ++s_switches;
}

void Camera::OnDisable() {
  if (_world) _world->cameras.Remove(this);
  ++s_switches;
}

}  // namespace engine
