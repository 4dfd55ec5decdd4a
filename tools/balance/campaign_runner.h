// Runs a set of campaigns in worker processes (mb-balance itself, started with --worker),
// at most N at a time, and gathers their rows in campaign order, so what is written never
// depends on how many ran at once. Shows a progress bar on the terminal while they run.
#pragma once

#include <string>
#include <vector>

#include "tools/balance/campaign_player.h"

namespace balance {

struct CampaignJob {
  CampaignSetup setup;
  std::string label;    // "greedy #2" (the progress line and the report)
  std::string csvFile;  // where the worker writes its rows
};

struct CampaignOutcome {
  std::vector<LevelRow> rows;
  std::string error;    // empty when the campaign reached its last level
  double gameSeconds = 0;  // virtual time the worker played
};

// `program` is this executable. Returns one outcome per job, in job order.
std::vector<CampaignOutcome> RunCampaigns(const std::string& program, const std::vector<CampaignJob>& jobs, int workers);

// The worker's side: plays `setup`, writes the rows to `csvFile` and one "level N" line per
// level to standard output. Returns the exit status (0, or 1 when the campaign ended early).
int RunWorker(const CampaignSetup& setup, const std::string& csvFile);

}  // namespace balance
