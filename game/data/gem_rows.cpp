/*
 * Fills the economy rows from sheet cells, found by column names equal to the field names, and
 * formats cost and offline rows as tagged text. The row types do no checking of their own.
 */
#include "game/data/gem_rows.h"

#include <fmt/format.h>

#include "platform/sheets/sheet_asset.h"

std::string CostDOB::ToString() const {
  return std::string("<b>--- Gem Config Level ---</b>\n") + fmt::format("<b>Level:</b> {0}\n", Lv) +
         fmt::format("<b>Base Cost:</b> {0}\n", Cost) + fmt::format("<b>Cost Increase Per Unit:</b> {0}\n", IncPerUnit);
}

CostDOB CostDOB::FromRow(const engine::SheetRow& row) {
  CostDOB d;
  d.Lv = row.GetInt("Lv");
  d.Cost = row.GetInt("Cost");
  d.IncPerUnit = row.GetInt("IncPerUnit");
  return d;
}

std::string OfflineDOB::ToString() const {
  return std::string("<b>--- Offline config ---</b>\n") + fmt::format("<b>Level:</b> {0}\n", Lv) +
         fmt::format("<b>Earn per minute:</b> {0}\n", GemPerMinute);
}

OfflineDOB OfflineDOB::FromRow(const engine::SheetRow& row) {
  OfflineDOB d;
  d.Lv = row.GetInt("Lv");
  // Kept as text, so a cell that is not an integer can still be quoted when
  // GemManager::GetOfflineGem reports it.
  d.GemPerMinute = row.GetText("GemPerMinute");
  return d;
}

RewardDOB RewardDOB::FromRow(const engine::SheetRow& row) {
  RewardDOB d;
  d.Lv = row.GetInt("Lv");
  d.Multiply = row.GetInt("Multiply");
  return d;
}
