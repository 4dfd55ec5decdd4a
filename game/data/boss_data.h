// BossDOB: one row of the boss sheet (one or two bosses of a boss level), and BossData:
// one boss taken from such a row.
#pragma once

#include <cstdint>
#include <string>

namespace engine {
class SheetRow;
}

struct BossDOB {
  int32_t Lv = 0;
  int32_t C = 0;  // number of bosses, 1 or 2
  int32_t Id1 = 0, Hp1 = 0, Dmg1 = 0, AtkRate1 = 0, Pos1 = 0;
  int32_t Id2 = 0, Hp2 = 0, Dmg2 = 0, AtkRate2 = 0, Pos2 = 0;

  static BossDOB FromRow(const engine::SheetRow& row);
};

struct BossData {
  int32_t id = 0;
  int32_t health = 0;
  int32_t dmg = 0;
  int32_t attackRate = 0;  // attacks per second
  int32_t position = 0;    // one-based enemy position

  BossData() = default;
  BossData(int32_t id, int32_t health, int32_t dmg, int32_t attackRate, int32_t position)
      : id(id), health(health), dmg(dmg), attackRate(attackRate), position(position) {}
  BossData(int32_t id, int32_t health, int32_t dmg) : id(id), health(health), dmg(dmg) {}

  std::string ToString() const;
};
