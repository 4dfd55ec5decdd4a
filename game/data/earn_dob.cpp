/*
 * Fills an earn row from sheet cells, each found by a column name equal to its field, and formats
 * the lose and win ranges as tagged text.
 */
#include "game/data/earn_dob.h"

#include <fmt/format.h>

#include "platform/sheets/sheet_asset.h"

std::string EarnDOB::ToString() const {
  return "<b>--- Earn Level " + std::to_string(Lv) + " ---</b>\n" +
         fmt::format("<b>Lose: {0} - {1} </b>\n", LoseMin, LoseMax) +
         fmt::format("<b>Win: {0} - {1} </b>\n", WinMin, WinMax);
}

EarnDOB EarnDOB::FromRow(const engine::SheetRow& row) {
  EarnDOB d;
  d.Lv = row.GetInt("Lv");
  d.LoseMin = row.GetInt("LoseMin");
  d.LoseMax = row.GetInt("LoseMax");
  d.WinMin = row.GetInt("WinMin");
  d.WinMax = row.GetInt("WinMax");
  return d;
}
