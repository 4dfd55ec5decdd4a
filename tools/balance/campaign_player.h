// Plays one simulated campaign in this process: a fresh profile, the real game from "Boot"
// on the virtual clock, level after level through the shell (buy, merge, fight, collect),
// with a bot policy choosing the purchases and merges.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/balance/level_row.h"

namespace balance {

struct CampaignSetup {
  std::string policy;      // a name of PolicyNames()
  int firstLevel = 1;      // one-based, both included
  int lastLevel = 100;
  uint64_t seed = 1;       // the game's random source and the policy's
  std::string tablesDir;   // table files tried instead of the shipped ones; empty: shipped
  std::string dataDir;     // an empty folder for the fresh profile
  std::string logFile;     // the game's log lines go here (with a marker after each level); empty: none
  int maxTries = 10;       // fights on one level before it counts as a wall and the bot moves on
};

struct CampaignResult {
  std::vector<LevelRow> rows;
  std::string error;       // why the campaign ended early; empty when it reached its last level
  double gameSeconds = 0;  // virtual time played
};

// The seed of campaign `index` of a policy in a run seeded `seed`.
uint64_t CampaignSeed(uint64_t seed, const std::string& policy, int index);

// Creates the engine, plays, destroys it. `onLevel` is called after every level. Once per
// process: the game's tables and catalog are loaded once for the run.
CampaignResult PlayCampaign(const CampaignSetup& setup, const std::function<void(const LevelRow&)>& onLevel = {});

}  // namespace balance
