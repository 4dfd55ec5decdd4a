// One played level of a simulated campaign, as the report's CSV files hold it: the
// outcome, the tries it took, the wallet around it, the prices and the army it was won with.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace balance {

struct LevelRow {
  int level = 0;               // one-based, as shown to the player
  std::string result;          // "win", "wall" (no win within the tries allowed), "stuck"
  int tries = 0;               // fights played on the level
  int64_t gemsBefore = 0;      // balance when the level was first ready to play
  int64_t gemsAfter = 0;       // balance once its result was collected
  int64_t meleePrice = 0;      // price of the next unit of each race, at the level's start
  int64_t rangerPrice = 0;
  std::string strongest;       // the strongest unit of the board at the last fight: "M4", "R2"
  double fightSeconds = 0.0;   // game seconds of all its fights
};

// The CSV form: a header line, then one line per level. Numbers are written the same way
// on every machine, so the same campaign gives the same bytes.
std::string RowsToCsv(const std::vector<LevelRow>& rows);
// Reads what RowsToCsv wrote; false with `error` naming the line for anything else.
bool RowsFromCsv(const std::string& text, std::vector<LevelRow>& rows, std::string& error);

}  // namespace balance
