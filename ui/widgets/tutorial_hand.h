// TutorialHand: the tutorial's hand. SuggestClickTarget taps at a point (a short move down
// and back without end); ShowTutorial traces a drag along way points (from one board cell
// to another) again and again. Positions are the hand's own world positions (canvas units
// for a hand on a canvas).
#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "platform/engine/engine.h"

class TutorialHand : public engine::Behaviour {
 public:
  void SuggestClickTarget(const glm::vec3& position);
  void ShowTutorial(const std::vector<glm::vec3>& wayPoints);
  void Hide();
};
