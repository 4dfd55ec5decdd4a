// PageDots: the row of dots under a paged view; the dot of the page on screen is lit (full
// colour and a little larger), the others dim. It follows the view's page-changed event.
#pragma once

#include <vector>

#include <glm/vec4.hpp>

#include "platform/engine/engine.h"
#include "platform/gui/graphic.h"

namespace engine {
class ScrollSnap;
}

class PageDots : public engine::Behaviour {
 public:
  engine::ScrollSnap* view = nullptr;
  std::vector<engine::Image*> dots;  // one per page, in order
  glm::vec4 litColor{1.0f, 0.80f, 0.20f, 1.0f};
  glm::vec4 dimColor{1.0f, 1.0f, 1.0f, 0.35f};

  void Start() override;
  void OnEnable() override;
  void Show(int page);
  int LitPage() const { return _lit; }

 private:
  int _lit = -1;
  bool _listening = false;
};
