// TextMesh: text drawn in the world at the object's transform (floating numbers, labels).
#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "platform/engine/text_anchor.h"
#include "platform/render/renderer.h"

namespace engine {

class TextMesh : public Renderer {
 public:
  std::string text;
  glm::vec4 color{1.0f};
  float characterSize = 1.0f;  // world units per font line at fontSize 10
  int fontSize = 10;
  TextAnchor anchor = TextAnchor::MiddleCenter;
  // Bold, with an outline of this fraction of the line height (0: none).
  bool bold = false;
  float outlineWidth = 0.0f;
  glm::vec4 outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
  // Turned to face the camera (level numbers over units) instead of lying in the
  // object's XY plane.
  bool faceCamera = false;
  // Facing the camera: moved along the camera's right and up (world units), so a label
  // can sit beside a health bar.
  glm::vec2 faceOffset{0.0f, 0.0f};

  void OnEnable() override;
  void OnDisable() override;

 private:
  RenderWorld* _world = nullptr;
};

}  // namespace engine
