// LevelDOB: one row of the level sheet: which enemy stands on each of the 15 enemy
// positions of a level. A cell is empty (no enemy) or a race letter (M = Melee, anything
// else Ranger) followed by the zero-based unit level: "M3", "R0".
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/units/unit_types.h"

namespace engine {
class SheetRow;
}

class LevelDOB {
 public:
  int32_t Lv = 0;
  std::string R1_1, R1_2, R1_3, R1_4, R1_5;  // positions 0-4
  std::string R2_1, R2_2, R2_3, R2_4, R2_5;  // positions 5-9
  std::string R3_1, R3_2, R3_3, R3_4, R3_5;  // positions 10-14

  // The 15 cells in position order, empty ones included.
  std::vector<std::string> ToList() const;
  std::string ToString() const;

  // The unit a cell names; nothing for an empty cell or one whose level is not a number.
  static std::optional<UnitEntity> ParseCell(const std::string& cell);

  static LevelDOB FromRow(const engine::SheetRow& row);
  // Column names in position order.
  static const std::array<const char*, 15>& Columns();
};
