/*
 * Copies a boss sheet row into a BossDOB, finding each cell by a column name equal to its field,
 * and formats a single boss as one line of text that leaves out the attack rate.
 */
#include "game/data/boss_data.h"

#include <fmt/format.h>

#include "platform/sheets/sheet_asset.h"

BossDOB BossDOB::FromRow(const engine::SheetRow& row) {
  BossDOB d;
  d.Lv = row.GetInt("Lv");
  d.C = row.GetInt("C");
  d.Id1 = row.GetInt("Id1");
  d.Hp1 = row.GetInt("Hp1");
  d.Dmg1 = row.GetInt("Dmg1");
  d.AtkRate1 = row.GetInt("AtkRate1");
  d.Pos1 = row.GetInt("Pos1");
  d.Id2 = row.GetInt("Id2");
  d.Hp2 = row.GetInt("Hp2");
  d.Dmg2 = row.GetInt("Dmg2");
  d.AtkRate2 = row.GetInt("AtkRate2");
  d.Pos2 = row.GetInt("Pos2");
  return d;
}

std::string BossData::ToString() const {
  return fmt::format("Boss {0} - Health: {1} - Dmg: {2} - Position: {3}", id, health, dmg, position);
}
