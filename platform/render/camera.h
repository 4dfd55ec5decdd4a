// Camera: the eye of the scene model (perspective or orthographic) and the projections
// between world, screen and viewport for the engine's Screen size. Screen points are in
// pixels with the origin at the bottom left; viewport points run 0..1 with y upwards; the
// z of a screen or viewport point is the distance in world units in front of the camera.
// The main camera is the enabled camera on an active object tagged "MainCamera".
#pragma once

#include <cstdint>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/engine/component.h"
#include "platform/engine/engine.h"
#include "platform/render/ray.h"

namespace engine {

class RenderWorld;

enum class CameraClearFlags { SolidColor, Depth, Nothing };

class Camera;
namespace detail {
// The main camera as last found, with the versions it was found at.
struct MainCameraMemo {
  uint64_t search = 0, tags = 0, switches = 0;
  Camera* found = nullptr;
};
}  // namespace detail

class Camera : public Behaviour {
 public:
  // Asked every frame by every label and bar: the answer is kept while no camera is enabled
  // or disabled (activation and destruction included), no object is made, destroyed or
  // changes its activity (Engine::SearchVersion, which also moves with the engine) and no
  // tag changes.
  static Camera* main() {
    const MainMemo& m = s_main;
    if (m.search == Engine::SearchVersion() && m.tags == Engine::TagVersion() && m.switches == s_switches)
      return m.found;
    return FindMain();
  }

  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  bool orthographic = false;
  float orthographicSize = 5.0f;  // half the view height in world units
  glm::vec4 backgroundColor{0.19f, 0.30f, 0.47f, 0.0f};
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
  float depth = 0.0f;     // draw order among cameras
  int cullingMask = ~0;   // layers drawn

  // Width over height: the screen's unless set.
  float aspect() const;
  void SetAspect(float a) { _aspect = a; }
  void ResetAspect() { _aspect = 0; }
  // The width over height given to SetAspect; 0 while the screen's is used.
  float fixedAspect() const { return _aspect; }
  float pixelWidth() const;
  float pixelHeight() const;

  // View matrix as GL expects it (the camera looks along its +Z, which becomes -Z here).
  glm::mat4 worldToCameraMatrix() const;
  glm::mat4 cameraToWorldMatrix() const;
  glm::mat4 projectionMatrix() const;

  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
  // Two points at once, each exactly as WorldToScreenPoint gives it, with one look at the
  // camera's pose, lens and the screen (a label places itself by two).
  void WorldToScreenPoints(const glm::vec3& a, const glm::vec3& b, glm::vec3& screenA, glm::vec3& screenB) const;
  glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
  glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
  glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
  glm::vec3 ScreenToViewportPoint(const glm::vec3& screen) const;
  glm::vec3 ViewportToScreenPoint(const glm::vec3& viewport) const;
  // From the near clip plane through the screen point, direction normalised.
  Ray ScreenPointToRay(const glm::vec2& screen) const;
  Ray ViewportPointToRay(const glm::vec2& viewport) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  // What the projection was made from: it is made again when any of these changes.
  struct Lens {
    bool orthographic = false;
    float orthographicSize = 0, fieldOfView = 0, aspect = 0, nearClip = 0, farClip = 0;
    bool operator==(const Lens&) const = default;
  };
  Lens CurrentLens() const;
  // A world point through the kept view matrix and the given projection (both up to date).
  glm::vec3 ViewportOf(const glm::vec3& world, const glm::mat4& projection) const;
  static Camera* FindMain();
  using MainMemo = detail::MainCameraMemo;
  static inline MainMemo s_main;
  static inline uint64_t s_switches = 0;  // cameras enabled or disabled so far
  void RefreshView() const;
  const glm::mat4& Projection() const;

  float _aspect = 0.0f;
  RenderWorld* _world = nullptr;
  // The view matrix, its inverse and the projection, kept while the camera stands still
  // (its transform's hierarchy version) and its lens is the same.
  mutable glm::mat4 _cameraToWorld{1.0f}, _worldToCamera{1.0f}, _projection{1.0f};
  mutable uint64_t _viewVersion = UINT64_MAX;
  mutable Lens _lens;
  mutable bool _hasProjection = false;
  mutable bool _sparseProjection = false;
};

}  // namespace engine
