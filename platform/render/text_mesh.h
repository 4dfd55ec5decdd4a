// TextMesh: text drawn in the world at the object's transform (floating numbers, labels).
#pragma once

#include <string>

#include "platform/render/renderer.h"

namespace engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                        LowerLeft, LowerCenter, LowerRight };

class TextMesh : public Renderer {
 public:
  std::string text;
  glm::vec4 color{1.0f};
  float characterSize = 1.0f;  // world units per font line at fontSize 10
  int fontSize = 10;
  TextAnchor anchor = TextAnchor::MiddleCenter;

  void OnEnable() override;
  void OnDisable() override;

 private:
  RenderWorld* _world = nullptr;
};

}  // namespace engine
