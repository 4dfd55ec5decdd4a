// How the crash trials judge a stored value against the commit logs of the runs before.
#include <gtest/gtest.h>

#include <string>

#include "tools/crashtest/commit_history.h"

namespace {
using crashtest::CommitHistory;
using crashtest::Verdict;

// X is named by no log here, so a store that holds it can only be corrupt.
const std::string A = "aaaaaaaaaaaaaaaa", B = "bbbbbbbbbbbbbbbb", C = "cccccccccccccccc", X = "9999999999999999";

// Each log line is a step, a key and a value split by tabs: P opens a write, then C marks it
// committed or F refused. A P with neither after it is a run killed midway, where both the old and
// the new value are accepted. The value "-" means the key is absent, in the log and in `stored`
// alike.
struct JudgeCase {
  const char* name;
  std::string log;
  std::string stored;
  Verdict verdict;
};

TEST(CommitHistoryTest, JudgesTheStoredValueOfAKey) {
  const JudgeCase cases[] = {
      {"the last commit", "P\tk\t" + A + "\nC\tk\t" + A + "\nP\tk\t" + B + "\nC\tk\t" + B + "\n", B, Verdict::Sound},
      {"an older commit", "P\tk\t" + A + "\nC\tk\t" + A + "\nP\tk\t" + B + "\nC\tk\t" + B + "\n", A, Verdict::Lost},
      {"killed while committing: the new value", "P\tk\t" + A + "\nC\tk\t" + A + "\nP\tk\t" + B + "\n", B, Verdict::Sound},
      {"killed while committing: the old value", "P\tk\t" + A + "\nC\tk\t" + A + "\nP\tk\t" + B + "\n", A, Verdict::Sound},
      {"killed while committing: something else", "P\tk\t" + A + "\nC\tk\t" + A + "\nP\tk\t" + B + "\n", C, Verdict::Corrupt},
      {"a refused write leaves the old value", "P\tk\t" + A + "\nC\tk\t" + A + "\nP\tk\t" + B + "\nF\tk\t" + B + "\n", A, Verdict::Sound},
      {"a refused write that stuck anyway", "P\tk\t" + A + "\nC\tk\t" + A + "\nP\tk\t" + B + "\nF\tk\t" + B + "\n", B, Verdict::Corrupt},
      {"a value never written", "P\tk\t" + A + "\nC\tk\t" + A + "\n", X, Verdict::Corrupt},
      {"missing after its commit", "P\tk\t" + A + "\nC\tk\t" + A + "\n", "-", Verdict::Lost},
      {"missing after its deletion", "P\tk\t" + A + "\nC\tk\t" + A + "\nP\tk\t-\nC\tk\t-\n", "-", Verdict::Sound},
      {"back after its deletion", "P\tk\t" + A + "\nC\tk\t" + A + "\nP\tk\t-\nC\tk\t-\n", A, Verdict::Lost},
      {"never named, not stored", "", "-", Verdict::Sound},
      {"never named, yet stored", "", A, Verdict::Corrupt},
      {"a cut last line is a step never taken", "P\tk\t" + A + "\nC\tk\t" + A + "\nP\tk\t" + B.substr(0, 5), B,
       Verdict::Corrupt},
  };
  for (const auto& c : cases) {
    // A new history for each case, since ReadText adds to what was read before.
    CommitHistory history;
    history.ReadText(c.log);
    EXPECT_EQ(history.Judge("k", c.stored), c.verdict) << c.name;
    // This holds for the cut last line too: a line without its newline is dropped quietly, not
    // counted as malformed.
    EXPECT_EQ(history.malformedLines(), 0) << c.name;
  }
}

TEST(CommitHistoryTest, RunsReadInOrderContinueOneHistory) {
  CommitHistory history;
  history.ReadText("P\tk\t" + A + "\nC\tk\t" + A + "\n");
  history.ReadText("P\tk\t" + B + "\nC\tk\t" + B + "\nP\tj\t" + C + "\nF\tj\t" + C + "\nnonsense\n");
  EXPECT_EQ(history.Judge("k", B), Verdict::Sound);
  EXPECT_EQ(history.Judge("k", A), Verdict::Lost);
  // The only write of j was refused, so the key falls back to what it was before: absent.
  EXPECT_EQ(history.Judge("j", "-"), Verdict::Sound);
  EXPECT_EQ(history.commits(), 2u);
  EXPECT_EQ(history.failures(), 1u);
  // The bad line is counted and skipped; the steps read before it still stand.
  EXPECT_EQ(history.malformedLines(), 1);
}

}  // namespace
