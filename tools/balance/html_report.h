// The report page of a simulator run: one self-contained HTML file with SVG charts (win
// rate per level per policy, gem balance and unit prices over the campaign, the hardest
// levels marked) and, given a second table version, the difference against it.
#pragma once

#include <string>
#include <vector>

#include "tools/balance/level_row.h"

namespace balance {

struct PolicyRuns {
  std::string policy;
  std::vector<std::vector<LevelRow>> campaigns;
};

struct RunSet {
  std::string tables;  // where the tables came from ("shipped tables" or a folder)
  std::vector<PolicyRuns> policies;
};

// What one policy's campaigns give for one level (only campaigns that reached it count).
struct LevelFigures {
  int level = 0;
  int reached = 0;          // campaigns that played it
  int wins = 0;
  int fights = 0;
  int walls = 0;            // campaigns that never won it
  double winRate = 0;       // wins / fights
  double gemsAfter = 0;     // means over the campaigns that reached it
  double meleePrice = 0;
  double rangerPrice = 0;
  double fightSeconds = 0;
};

std::vector<LevelFigures> Figures(const PolicyRuns& runs, int firstLevel, int lastLevel);

// `compare` may be null. `title` heads the page.
std::string HtmlReport(const std::string& title, const RunSet& run, const RunSet* compare, int firstLevel, int lastLevel);

}  // namespace balance
