// A short run of mb-crashtest against the real program: a few kill trials, the full-disk
// trial and the read-only trial, all clean. The full run (1,000 trials) is a tool a person
// runs; its figures are in docs/engine-io.md.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/wait.h>

#include "tests/support/engine_fixture.h"

namespace {

TEST(CrashtestRunTest, ShortRunIsCleanAndCountsItsTrials) {
  testing_support::TempDir dir;
  std::string cmd = std::string(MB_BINARY_DIR) + "/tools/crashtest/mb-crashtest --trials 12 --jobs 4 --chain 4 --levels 3 --work " +
                    dir.str() + " 2>&1";
  FILE* pipe = ::popen(cmd.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string out;
  char buffer[4096];
  while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
  int status = ::pclose(pipe);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;
  EXPECT_NE(out.find("crashtest: trials 12, lost 0, corrupt 0"), std::string::npos) << out;
  EXPECT_NE(out.find("disk-full: passed"), std::string::npos) << out;
  EXPECT_NE(out.find("read-only: passed"), std::string::npos) << out;
  EXPECT_NE(out.find("crashtest: clean"), std::string::npos) << out;
}

}  // namespace
