// The soak's memory samples and its verdict: the peak resident size at the last sample
// may exceed the one at the baseline level by at most the tolerance; and no pool may still
// be growing in the second half of the run: its copies (a pool keeps the most a level
// used at once) and its bookkeeping entries at the end may exceed the most it held by the
// half-way sample by at most the tolerance (and four copies). Pools grow while the levels
// bring new units; by half-way through the table has been played through.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace soak {

struct PoolSample {
  int held = 0;     // spawned + available copies
  int entries = 0;  // bookkeeping entries
};

struct MemorySample {
  int level = 0;  // levels played when it was taken
  long rssKb = 0;
  long peakRssKb = 0;
  long heapKb = 0;  // in use by malloc, where the allocator tells
  long objects = 0;
  int tweens = 0;
  std::map<std::string, PoolSample> pools;
  double seconds = 0;  // since the soak began
};

// The problems found; empty when memory stayed flat. The half-way sample is the first
// taken at or after half the last sample's level.
std::vector<std::string> Judge(const std::vector<MemorySample>& samples, int baselineLevel, double tolerance);

}  // namespace soak
