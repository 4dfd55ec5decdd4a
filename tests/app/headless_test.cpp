// The headless program end to end: a script in, one JSON result per line out.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

#include <nlohmann/json.hpp>

#include "app/headless_runner.h"
#include "app/program.h"
#include "tests/support/engine_fixture.h"

namespace {
using testing_support::TempDir;

struct ProgramRun {
  int status = -1;
  std::string out;
};

// Starts the real program with a script and collects its standard output.
ProgramRun RunProgram(const std::string& script, const std::string& extraArgs = "") {
  TempDir dir;
  auto scriptPath = dir.path() / "s.jsonl";
  std::ofstream(scriptPath) << script;
  std::string cmd = std::string(MB_BINARY_DIR) + "/app/mergebattle --headless --script " + scriptPath.string() +
                    " --data-dir " + (dir.path() / "data").string() + " " + extraArgs + " 2>/dev/null";
  ProgramRun r;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  std::array<char, 4096> buf{};
  while (fgets(buf.data(), buf.size(), p)) r.out += buf.data();
  int st = pclose(p);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return r;
}

TEST(HeadlessProgramTest, FramesThenStateReportsTheFrame) {
  ProgramRun r = RunProgram("{\"do\":\"frames\",\"n\":3}\n{\"do\":\"state\"}\n");
  ASSERT_EQ(r.status, 0) << r.out;
  std::istringstream lines(r.out);
  std::string first, second;
  std::getline(lines, first);
  std::getline(lines, second);
  auto state = nlohmann::json::parse(second);
  EXPECT_EQ(state["do"], "state");
  EXPECT_EQ(state["frame"], 3);
  EXPECT_NE(second.find("\"frame\":3"), std::string::npos);
}

TEST(HeadlessProgramTest, UnknownCommandOrMalformedLineExitsTwo) {
  struct Case { const char* script; };
  const Case cases[] = {{"{\"do\":\"frames\",\"n\":1}\n{\"do\":\"fly\"}\n{\"do\":\"frames\",\"n\":1}\n"},
                        {"{\"do\":\"frames\",\"n\":1}\nnot json\n"},
                        {"[1,2]\n"}};
  for (auto& c : cases) {
    ProgramRun r = RunProgram(c.script);
    EXPECT_EQ(r.status, 2) << c.script;
  }
}

TEST(HeadlessProgramTest, FailedCommandIsReportedAndTheRunGoesOn) {
  ProgramRun r = RunProgram("{\"do\":\"click\",\"path\":\"Nowhere/Button\"}\n{\"do\":\"frames\",\"n\":2}\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find("\"ok\":false"), std::string::npos);
  EXPECT_NE(r.out.find("\"frame\":2"), std::string::npos);
}

TEST(HeadlessProgramTest, QuitStopsTheScriptAndPrefsAreListed) {
  ProgramRun r = RunProgram("{\"do\":\"prefs\"}\n{\"do\":\"quit\"}\n{\"do\":\"frames\",\"n\":5}\n");
  EXPECT_EQ(r.status, 0);
  auto prefs = nlohmann::json::parse(r.out.substr(0, r.out.find('\n')));
  EXPECT_TRUE(prefs["prefs"].is_object());
  EXPECT_EQ(r.out.find("\"frame\":5"), std::string::npos);
}

}  // namespace
