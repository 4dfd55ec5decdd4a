// FieldEnemy: the enemy positions of a level scene. Position i receives entry i of the
// level row; a boss with position p stands on entry p - 1.
#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "platform/engine/engine.h"

class FieldEnemy : public engine::Behaviour {
 public:
  static constexpr int kPositions = 15;

  FieldEnemy() { boxes.reserve(kPositions); }

  std::vector<engine::Ref<engine::GameObject>> boxes;

  // World position of entry `index`, or nullptr when there is no such live entry.
  bool TryGetPosition(int index, glm::vec3& position) const;
  // Where a boss with the one-based `position` stands.
  bool TryGetBossPosition(int position, glm::vec3& out) const { return TryGetPosition(position - 1, out); }
};
