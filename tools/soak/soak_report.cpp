/*
 * Judges a run from three of its samples, which must be in rising order of level: the last at or
 * before the baseline, the first at or past half-way, and the final one. Peak memory is compared
 * between the first and the third, and each pool's final figures with its highest up to the
 * second.
 */
#include "tools/soak/soak_report.h"

#include <algorithm>
#include <cstdio>

namespace soak {

std::vector<std::string> Judge(const std::vector<MemorySample>& samples, int baselineLevel, double tolerance) {
  std::vector<std::string> problems;
  const MemorySample* baseline = nullptr;
  for (auto& s : samples)
    if (s.level <= baselineLevel) baseline = &s;
  if (!baseline || samples.empty() || samples.back().level <= baselineLevel) {
    problems.push_back("no sample after the baseline level " + std::to_string(baselineLevel));
    return problems;
  }
  const MemorySample& last = samples.back();
  double growth = static_cast<double>(last.peakRssKb - baseline->peakRssKb) / static_cast<double>(baseline->peakRssKb);
  if (growth > tolerance) {
    char text[200];
    std::snprintf(text, sizeof text, "peak resident size grew %.1f%% from level %d to level %d (%ld KB to %ld KB)",
                  growth * 100, baseline->level, last.level, baseline->peakRssKb, last.peakRssKb);
    problems.push_back(text);
  }
  // The most each pool held by half-way, against what it holds at the end.
  const MemorySample* half = nullptr;
  // With a last level of 1000 and samples every 50 this picks level 500. The last sample itself
  // meets the condition, so half is set after the loop.
  for (auto& s : samples)
    if (!half && s.level * 2 >= last.level) half = &s;
  std::map<std::string, PoolSample> most;
  for (auto& s : samples) {
    if (s.level > half->level) break;
    for (auto& [name, p] : s.pools) {
      most[name].held = std::max(most[name].held, p.held);
      most[name].entries = std::max(most[name].entries, p.entries);
    }
  }
  // A pool that held 25 may end with 31 at a tolerance of 0.10: 27.5 is cut to 27, plus four.
  auto allowed = [tolerance](int before) { return static_cast<int>(before * (1 + tolerance)) + 4; };
  for (auto& [name, p] : last.pools) {
    // A pool first seen after half-way starts from zero here, so it may hold four copies.
    const PoolSample& before = most[name];
    if (p.held > allowed(before.held))
      problems.push_back("pool " + name + " holds " + std::to_string(p.held) + " copies (at most " +
                         std::to_string(before.held) + " by level " + std::to_string(half->level) + ")");
    if (p.entries > allowed(before.entries))
      problems.push_back("pool " + name + " keeps " + std::to_string(p.entries) + " entries (at most " +
                         std::to_string(before.entries) + " by level " + std::to_string(half->level) + ")");
  }
  return problems;
}

}  // namespace soak
