// HorizontalLayoutGroup: lays its active children out in a row, left to right, with
// padding and spacing, when asked (LayoutNow, or the four steps in order: inputs
// horizontal and vertical, then positions horizontal and vertical). Children keep their
// own sizes unless the group controls width or height.
#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "platform/engine/component.h"
#include "platform/gui/graphic.h"

namespace engine {

class RectTransform;

struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
};

class HorizontalLayoutGroup : public Behaviour {
 public:
  RectOffset padding;
  float spacing = 0.0f;
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  bool childControlWidth = false;
  bool childControlHeight = false;
  bool childForceExpandWidth = false;
  bool childForceExpandHeight = false;

  void CalculateLayoutInputHorizontal();
  void CalculateLayoutInputVertical();
  void SetLayoutHorizontal();
  void SetLayoutVertical();
  void LayoutNow();

 private:
  std::vector<RectTransform*> Children() const;
  std::vector<RectTransform*> _children;
  std::vector<glm::vec2> _sizes;
};

}  // namespace engine
