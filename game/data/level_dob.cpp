/*
 * Carries a level's 15 enemy cells from the sheet into named fields, lists or prints them by
 * position, and decodes a single cell into a unit. Columns, ToList and the pointer table in
 * FromRow must keep the same order, because a cell's index is its enemy position.
 */
#include "game/data/level_dob.h"

#include <charconv>

#include "platform/sheets/sheet_asset.h"

const std::array<const char*, 15>& LevelDOB::Columns() {
  static const std::array<const char*, 15> columns = {"R1_1", "R1_2", "R1_3", "R1_4", "R1_5",
                                                      "R2_1", "R2_2", "R2_3", "R2_4", "R2_5",
                                                      "R3_1", "R3_2", "R3_3", "R3_4", "R3_5"};
  return columns;
}

std::vector<std::string> LevelDOB::ToList() const {
  return {R1_1, R1_2, R1_3, R1_4, R1_5, R2_1, R2_2, R2_3, R2_4, R2_5, R3_1, R3_2, R3_3, R3_4, R3_5};
}

std::string LevelDOB::ToString() const {
  std::string out = "Level " + std::to_string(Lv) + ":\n";
  auto cells = ToList();
  for (size_t i = 0; i < cells.size(); ++i) {
    out += cells[i].empty() ? "[  ]" : "[" + cells[i] + "]";
    // Breaks the line after positions 4, 9 and 14, which prints three rows of five.
    if (i % 5 == 4) out += "\n";
  }
  return out;
}

std::optional<UnitEntity> LevelDOB::ParseCell(const std::string& cell) {
  if (cell.empty()) return std::nullopt;
  Race race = cell[0] == 'M' ? Race::Melee : Race::Ranger;
  int32_t level = 0;
  const char* first = cell.data() + 1;
  const char* last = cell.data() + cell.size();
  auto [ptr, ec] = std::from_chars(first, last, level);
  // The number must use up the rest of the cell: "M3" gives Melee level 3, while "M", "M3x" and a
  // number too large for int32_t give nothing.
  if (first == last || ec != std::errc() || ptr != last) return std::nullopt;
  return UnitEntity(level, race);
}

LevelDOB LevelDOB::FromRow(const engine::SheetRow& row) {
  LevelDOB d;
  d.Lv = row.GetInt("Lv");
  std::string* fields[15] = {&d.R1_1, &d.R1_2, &d.R1_3, &d.R1_4, &d.R1_5, &d.R2_1, &d.R2_2, &d.R2_3,
                             &d.R2_4, &d.R2_5, &d.R3_1, &d.R3_2, &d.R3_3, &d.R3_4, &d.R3_5};
  for (size_t i = 0; i < 15; ++i) *fields[i] = row.GetText(Columns()[i]);
  return d;
}
