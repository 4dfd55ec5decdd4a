// How a unit shows what happens to it: its level as an outlined number over its head
// (popping in when it appears), the enemy side's redder colours, a white flash when it is
// hit, and a puff when it dies. Watches the unit; changes nothing of the fight.
#pragma once

#include <vector>

#include <glm/vec4.hpp>

#include "game/units/unit_types.h"
#include "platform/engine/component.h"

class Unit;

namespace engine {
class MeshRenderer;
class TextMesh;
}  // namespace engine

namespace content {

class UnitLook : public engine::Behaviour {
 public:
  float labelHeight = 1.4f;  // over the unit's pivot

  void Update() override;

 private:
  void Apply(Team team);
  void Paint(float flash);

  bool _applied = false;
  Team _team = Team::Player;
  int _lastHealth = -1;
  bool _seenAlive = false;
  bool _dead = false;
  float _flashLeft = 0.0f;
  float _popAge = 0.0f;
  engine::TextMesh* _label = nullptr;
  std::vector<engine::MeshRenderer*> _parts;
  std::vector<glm::vec4> _colors;
};

}  // namespace content
