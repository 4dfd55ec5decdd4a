// The soak's verdict on its memory samples: flat memory and plateaued pools pass; a peak
// that keeps rising, or a pool still growing in the second half, fails and is named.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/soak/soak_report.h"

namespace {
using soak::MemorySample;

MemorySample At(int level, long peakKb, int held, int entries) {
  MemorySample s;
  s.level = level;
  s.peakRssKb = peakKb;
  s.rssKb = peakKb;
  s.pools["Effects/Explosion"] = {held, entries};
  return s;
}

struct JudgeCase {
  const char* name;
  std::vector<MemorySample> samples;
  std::vector<std::string> named;  // words the problems must hold; empty: no problem
};

TEST(SoakReportTest, JudgesPeakMemoryAndPoolGrowth) {
  const JudgeCase cases[] = {
      {"flat", {At(100, 100000, 40, 40), At(500, 104000, 60, 60), At(1000, 109000, 61, 61)}, {}},
      {"peak up 12%", {At(100, 100000, 40, 40), At(500, 104000, 60, 60), At(1000, 112000, 60, 60)}, {"peak", "12.0%"}},
      {"pools grow early, then hold", {At(100, 100000, 10, 10), At(500, 100000, 90, 90), At(1000, 100000, 90, 90)}, {}},
      {"copies still growing", {At(100, 100000, 40, 40), At(500, 100000, 60, 60), At(1000, 100000, 90, 90)},
       {"Effects/Explosion", "90 copies"}},
      {"entries still growing", {At(100, 100000, 40, 40), At(500, 100000, 60, 60), At(1000, 100000, 60, 300)},
       {"300 entries"}},
      {"nothing after the baseline", {At(50, 100000, 1, 1), At(100, 100000, 1, 1)}, {"no sample after"}},
  };
  for (const auto& c : cases) {
    auto problems = soak::Judge(c.samples, 100, 0.10);
    std::string all;
    for (auto& p : problems) all += p + "\n";
    EXPECT_EQ(problems.empty(), c.named.empty()) << c.name << ": " << all;
    for (auto& word : c.named) EXPECT_NE(all.find(word), std::string::npos) << c.name << ": " << all;
  }
}

}  // namespace
