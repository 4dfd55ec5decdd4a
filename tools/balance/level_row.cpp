/*
 * Writes campaign rows as CSV text and reads them back. Both directions share one header constant
 * and the same column order, and the reader takes only lines of that exact shape, stopping at the
 * first one that doesn't fit.
 */
#include "tools/balance/level_row.h"

#include <cstdio>
#include <sstream>

#include "platform/engine/number_text.h"

namespace balance {

namespace {
// Written as it is and compared whole on reading. Its order must match the cells in RowsToCsv and
// the indexes in RowsFromCsv.
constexpr const char* kHeader =
    "level,result,tries,gems_before,gems_after,melee_price,ranger_price,strongest_unit,fight_seconds";

// There is no quoting, so a text cell must not contain a comma.
std::vector<std::string> SplitComma(const std::string& line) {
  std::vector<std::string> out;
  std::string cell;
  std::istringstream in(line);
  while (std::getline(in, cell, ',')) out.push_back(cell);
  // getline gives no empty cell after a final comma; adding it makes "a,b," three cells.
  if (!line.empty() && line.back() == ',') out.emplace_back();
  return out;
}

// Leaves `v` untouched when the text is not an integer.
bool ToInt(const std::string& s, int64_t& v) {
  auto read = engine::ParseIntegerAs<int64_t>(s);
  if (read) v = *read;
  return read.has_value();
}
}  // namespace

std::string RowsToCsv(const std::vector<LevelRow>& rows) {
  std::string out = kHeader;
  out.push_back('\n');
  char seconds[32];
  for (const LevelRow& r : rows) {
    std::snprintf(seconds, sizeof(seconds), "%.2f", r.fightSeconds);
    for (const std::string& cell : {std::to_string(r.level), r.result, std::to_string(r.tries), std::to_string(r.gemsBefore),
                                    std::to_string(r.gemsAfter), std::to_string(r.meleePrice), std::to_string(r.rangerPrice),
                                    r.strongest}) {
      out.append(cell);
      out.push_back(',');
    }
    out.append(seconds);
    out.push_back('\n');
  }
  return out;
}

// Clears `rows` first; after a failure it still holds the rows read before the bad line.
bool RowsFromCsv(const std::string& text, std::vector<LevelRow>& rows, std::string& error) {
  std::istringstream in(text);
  std::string line;
  int lineNo = 0;
  rows.clear();
  while (std::getline(in, line)) {
    ++lineNo;
    // Accepts files with Windows line endings.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (lineNo == 1) {
      if (line != kHeader) {
        error = "line 1 is not the campaign header";
        return false;
      }
      continue;
    }
    if (line.empty()) continue;
    auto cells = SplitComma(line);
    LevelRow r;
    int64_t level = 0, tries = 0;
    bool ok = cells.size() == 9 && ToInt(cells[0], level) && ToInt(cells[2], tries) && ToInt(cells[3], r.gemsBefore) &&
              ToInt(cells[4], r.gemsAfter) && ToInt(cells[5], r.meleePrice) && ToInt(cells[6], r.rangerPrice);
    if (ok) {
      try {
        // stod throws on text without a number or out of range, and stops quietly at trailing
        // characters; comparing `used` with the length rejects "12.5x".
        size_t used = 0;
        r.fightSeconds = std::stod(cells[8], &used);
        ok = used == cells[8].size();
      } catch (...) {
        ok = false;
      }
    }
    if (!ok) {
      error = "line " + std::to_string(lineNo) + " is not a campaign row: " + line.substr(0, 80);
      return false;
    }
    r.level = static_cast<int>(level);
    r.tries = static_cast<int>(tries);
    r.result = cells[1];
    r.strongest = cells[7];
    rows.push_back(std::move(r));
  }
  if (lineNo == 0) {
    error = "empty campaign file";
    return false;
  }
  return true;
}

}  // namespace balance
