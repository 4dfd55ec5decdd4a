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
#include "platform/render/ray.h"

namespace engine {

class RenderWorld;

enum class CameraClearFlags { SolidColor, Depth, Nothing };

class Camera : public Behaviour {
 public:
  static Camera* main();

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
  float pixelWidth() const;
  float pixelHeight() const;

  // View matrix as GL expects it (the camera looks along its +Z, which becomes -Z here).
  // The view and projection are worked out again only when the camera's transform (or a
  // parent) or its settings changed, not for every point projected.
  glm::mat4 worldToCameraMatrix() const;
  glm::mat4 cameraToWorldMatrix() const;
  glm::mat4 projectionMatrix() const;

  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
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
  float _aspect = 0.0f;
  RenderWorld* _world = nullptr;

  // The view as of a transform version, and the projection as of the settings it was
  // made from.
  struct ProjectionInputs {
    bool orthographic = false;
    float fieldOfView = 0, nearClipPlane = 0, farClipPlane = 0, orthographicSize = 0, aspect = 0;
    bool operator==(const ProjectionInputs&) const = default;
  };
  ProjectionInputs CurrentProjectionInputs() const;
  const glm::mat4& CameraToWorld() const;
  const glm::mat4& WorldToCamera() const;
  const glm::mat4& Projection() const;
  mutable bool _viewKnown = false;
  mutable uint64_t _viewVersion = 0;
  mutable glm::mat4 _cameraToWorld{1.0f};
  mutable glm::mat4 _worldToCamera{1.0f};
  mutable bool _projectionKnown = false;
  mutable ProjectionInputs _projectionInputs;
  mutable glm::mat4 _projection{1.0f};
};

}  // namespace engine
