// A short soak against the real program: twenty levels in one process, memory sampled; the
// run ends without a crash, a sanitizer report or memory doubling (pools still fill up over
// the first levels, so a short run is judged loosely). The 1,000-level run under the
// sanitizers is a tool a person runs; its figures are in docs/performance.md.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace {

TEST(SoakRunTest, TwentyLevelsInOneProgramStayFlat) {
  // Under AddressSanitizer freed memory waits in a quarantine (256 MB by default) that fills
  // over a short run and would read as growth: a small one keeps the figure about the game.
  std::string cmd = "ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=16\" " + std::string(MB_BINARY_DIR) +
                    "/tools/soak/mb-soak --levels 20 --baseline 5 --every 5 --tolerance 1.0 2>&1";
  FILE* pipe = ::popen(cmd.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string out;
  char buffer[4096];
  while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
  int status = ::pclose(pipe);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;
  EXPECT_NE(out.find("soak: level 20 of 20"), std::string::npos) << out;
  EXPECT_NE(out.find("soak: flat"), std::string::npos) << out;
}

}  // namespace
