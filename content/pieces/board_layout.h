// Where the board cells and the enemy positions stand in a level scene: three rows of
// five on each side of the centre line, the player's side towards the camera.
// The cell spacing comes from the game's constants (CONST.CELL_X, CONST.CELL_Z).
#pragma once

#include <glm/vec3.hpp>

#include "game/config/const.h"

namespace content {

struct BoardLayout {
  static constexpr int kColumns = 5;
  static constexpr int kRows = 3;
  static constexpr int kCells = kColumns * kRows;
  // Distance of the first row from the centre line.
  static constexpr float kFrontRowZ = 2.0f;

  // Cell `index` of the player's board (row 0 faces the enemy).
  static glm::vec3 PlayerCell(int index) {
    int row = index / kColumns, column = index % kColumns;
    return {(static_cast<float>(column) - 2.0f) * CONST::CELL_X, 0.0f, -(kFrontRowZ + static_cast<float>(row) * CONST::CELL_Z)};
  }
  // Enemy position `index`, the mirror of the player's cell.
  static glm::vec3 EnemyCell(int index) {
    glm::vec3 p = PlayerCell(index);
    return {p.x, 0.0f, -p.z};
  }
};

}  // namespace content
