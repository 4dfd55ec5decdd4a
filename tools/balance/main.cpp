// mb-balance: plays campaigns of bot players on the real game (headless, virtual clock) and
// writes a CSV per campaign and one HTML report (docs/balance.md).
//   mb-balance --policy all --levels 1-30 --campaigns 3 --seed 7 -j 4 --out report/
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "game/config/const.h"
#include "platform/cli/command_line.h"
#include "tools/balance/bot_policy.h"
#include "tools/balance/campaign_runner.h"
#include "tools/balance/html_report.h"

namespace fs = std::filesystem;

namespace {
// Leaves `first` and `last` unchanged when it returns false.
bool ParseLevels(const std::string& text, int& first, int& last) {
  int a = 0, b = 0;
  char dash = 0, extra = 0;
  // The count of converted fields tells the forms apart: "12" gives 1 and means 12-12, "1-30"
  // gives 3, "5-" gives 2, and "1-30x" gives 4 because `extra` catches the tail.
  int n = std::sscanf(text.c_str(), "%d%c%d%c", &a, &dash, &b, &extra);
  if (n == 1) b = a;
  else if (n != 3 || dash != '-') return false;
  if (a < 1 || b < a) return false;
  first = a;
  last = b;
  return true;
}

// The link names the running executable whatever the working directory or PATH, which matters
// because the workers are started from this path; argv[0] is the fallback.
std::string SelfPath(const char* argv0) {
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return ec ? std::string(argv0) : self.string();
}

// The first error line of a campaign's log: what a broken table says about itself.
std::string FirstError(const std::string& logFile) {
  std::ifstream in(logFile);
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("E ", 0) == 0) return line.substr(2, 200);
  return "";
}

// An empty name means the shipped tables. A missing folder is an error, but one with none of the
// known files only brings a warning.
bool TablesFolderOk(const std::string& dir) {
  if (dir.empty()) return true;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) {
    std::cerr << "mb-balance: the tables folder " << dir << " does not exist" << std::endl;
    return false;
  }
  bool any = false;
  std::string names;
  for (const char* table : {DATA_RESOURCES::LEVEL_RSD_ASSET, DATA_RESOURCES::BOSS_RSD_ASSET, DATA_RESOURCES::GEM_RSD_ASSET}) {
    const std::string name = std::string(table) + ".json";
    any |= fs::exists(fs::path(dir) / name, ec);
    names += (names.empty() ? "" : ", ") + name;
  }
  if (!any) std::cerr << "mb-balance: warning: " << dir << " holds none of " << names << std::endl;
  return true;
}
}  // namespace

// Both sides of the simulator start here: with --worker it plays one campaign, otherwise it plans
// the jobs, runs them and writes the report. Exit status 2 means bad arguments or an output that
// can't be written, 1 that some campaign ended with an error.
int main(int argc, char** argv) {
  engine::CommandLine cli{"Merge Battle balance simulator"};
  std::string policy = "all", levels = "1-100", tables, compare, out = "balance-report";
  int campaigns = 1, workers = 1, maxTries = 10;
  uint64_t seed = 1;
  // Worker side (started by the simulator itself).
  bool worker = false;
  uint64_t workerSeed = 0;
  std::string workerData, workerOut, workerLog;
  cli.Option("--policy", policy, "thrifty, greedy, random, or all");
  cli.Option("--levels", levels, "levels to play, A-B (one-based, both included)");
  cli.Option("--campaigns", campaigns, "campaigns per policy").Range(1, 10000);
  cli.Option("--seed", seed, "seed of the run; each campaign's seed is drawn from it");
  cli.Option("--tables", tables, "folder with LevelRSD.json / BossRSD.json / TarnwickRSD.json to try");
  cli.Option("--compare", compare, "a second tables folder: the same campaigns again, and the difference");
  cli.Option("--max-tries", maxTries, "fights on one level before it counts as a wall").Range(1, 1000);
  cli.Option("-j", workers, "worker processes").Range(1, 256);
  cli.Option("--out", out, "folder of the report");
  // The simulator passes these to its own workers, so the help leaves them out.
  cli.Flag("--worker", worker).Hidden();
  cli.Option("--worker-seed", workerSeed).Hidden();
  cli.Option("--worker-data", workerData).Hidden();
  cli.Option("--worker-out", workerOut).Hidden();
  cli.Option("--worker-log", workerLog).Hidden();
  if (auto status = cli.Parse(argc, argv)) return *status;

  int first = 1, last = 100;
  if (!ParseLevels(levels, first, last)) {
    std::cerr << "mb-balance: --levels must look like 1-30" << std::endl;
    return 2;
  }
  // A worker must leave before the code below, which deletes the shared work folder that other
  // workers may be using.
  if (worker) {
    balance::CampaignSetup setup{policy, first, last, workerSeed, tables, workerData, workerLog, maxTries};
    return balance::RunWorker(setup, workerOut);
  }

  // "all" expands to the known names; a single name is checked by trying to make that policy.
  std::vector<std::string> policies;
  if (policy == "all") policies = balance::PolicyNames();
  else if (balance::MakePolicy(policy, 0)) policies = {policy};
  else {
    std::cerr << "mb-balance: unknown policy '" << policy << "' (thrifty, greedy, random, all)" << std::endl;
    return 2;
  }
  if (!TablesFolderOk(tables) || !TablesFolderOk(compare)) return 2;
  std::error_code ec;
  fs::create_directories(fs::path(out) / "logs", ec);
  if (ec) {
    std::cerr << "mb-balance: cannot make " << out << ": " << ec.message() << std::endl;
    return 2;
  }
  fs::path work = fs::path(out) / ".work";
  // Clears what an interrupted run may have left, so each campaign starts with an empty data
  // folder.
  fs::remove_all(work, ec);

  struct SetPlan {
    std::string tables, folder;
  };
  // The main set has an empty folder name and writes straight into `out`; the second goes into
  // `out`/compare.
  std::vector<SetPlan> sets{{tables, ""}};
  if (!compare.empty()) sets.push_back({compare, "compare"});
  std::vector<balance::CampaignJob> jobs;
  for (auto& set : sets) {
    fs::path dir = fs::path(out) / set.folder;
    fs::create_directories(dir / "logs", ec);
    for (auto& p : policies)
      for (int k = 0; k < campaigns; ++k) {
        std::string name = p + "-" + std::to_string(k + 1);
        balance::CampaignJob job;
        // The seed depends on the run's seed, policy and number but not on the tables, so both
        // sets play matching campaigns. The set's folder name is part of the data folder's name,
        // which keeps "greedy-1" and "comparegreedy-1" apart.
        job.setup = balance::CampaignSetup{p, first, last, balance::CampaignSeed(seed, p, k),
                                         set.tables.empty() ? "" : fs::absolute(set.tables).string(),
                                         (work / (set.folder + name)).string(), (dir / "logs" / (name + ".log")).string(),
                                         maxTries};
        fs::create_directories(job.setup.dataDir, ec);
        job.label = (set.folder.empty() ? "" : set.folder + " ") + p + " #" + std::to_string(k + 1);
        job.csvFile = (dir / (name + ".csv")).string();
        jobs.push_back(job);
      }
  }

  auto started = std::chrono::steady_clock::now();
  auto outcomes = balance::RunCampaigns(SelfPath(argv[0]), jobs, workers);
  double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  // The logs lie outside the work folder, so FirstError can still read them below.
  fs::remove_all(work, ec);

  int failed = 0;
  double gameSeconds = 0;
  std::vector<balance::RunSet> runs(sets.size());
  // Walks the outcomes in job order, so the loops below must nest as those that built `jobs`: set,
  // policy, campaign.
  size_t j = 0;
  for (size_t s = 0; s < sets.size(); ++s) {
    runs[s].tables = sets[s].tables.empty() ? "shipped tables" : fs::absolute(sets[s].tables).string();
    for (auto& p : policies) {
      balance::PolicyRuns pr{p, {}};
      for (int k = 0; k < campaigns; ++k, ++j) {
        const auto& o = outcomes[j];
        gameSeconds += o.gameSeconds;
        if (!o.error.empty()) {
          ++failed;
          std::cerr << "mb-balance: " << jobs[j].label << ": " << o.error << " (the game's log: " << jobs[j].setup.logFile
                    << ")" << std::endl;
          if (std::string first = FirstError(jobs[j].setup.logFile); !first.empty())
            std::cerr << "mb-balance:   its first error: " << first << std::endl;
        }
        // A failed campaign's rows go in too, so the report shows how far it got.
        pr.campaigns.push_back(o.rows);
      }
      runs[s].policies.push_back(std::move(pr));
    }
  }
  fs::path report = fs::path(out) / "report.html";
  std::ofstream html(report, std::ios::binary | std::ios::trunc);
  html << balance::HtmlReport("Merge Battle balance: levels " + std::to_string(first) + "-" + std::to_string(last), runs[0],
                              runs.size() > 1 ? &runs[1] : nullptr, first, last);
  // Closing writes out what is still buffered, so the check after it also catches a disk that
  // filled up at the end.
  html.close();
  if (!html) {
    std::cerr << "mb-balance: cannot write " << report << std::endl;
    return 2;
  }
  std::fprintf(stderr, "mb-balance: %zu campaigns, %.0f game seconds in %.2f s (%.0fx), report %s\n", jobs.size(),
               gameSeconds, wall, wall > 0 ? gameSeconds / wall : 0.0, report.string().c_str());
  // The report is written even when campaigns failed; the status lets a script notice.
  return failed ? 1 : 0;
}
