// A session played in the window with real pointer events (xdotool under a virtual X
// server: buy, merge, fight, claim the wheel, each step after the game's log says it may
// come) and recorded with --record, then replayed headless: the replay ends on the same
// frame with the same board, fights and gems.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "tests/support/engine_fixture.h"
#include "tests/support/program_run.h"
#include "tests/support/window_pictures.h"

namespace {
namespace fs = std::filesystem;
using nlohmann::json;
using testing_support::TempDir;

// Level 1 at 540x960 (pixels from the top left): the Ranger buy button (its ad button is
// shown over the gem one and pays a unit after the test video), the top row's cells 0 and
// 4, the unlock popup's button, the fight button, the wheel's claim button.
constexpr const char* kSession = R"(#!/bin/bash
set -u
PROGRAM=$1; OUT=$2
LOG="$OUT/desktop.txt"
SDL_AUDIODRIVER=dummy "$PROGRAM" --record "$OUT/session.jsonl" --skip-tutorials --seed 3 --data-dir "$OUT/desktop" \
  --frames 30000 >"$LOG" 2>&1 &
PID=$!
# Each step waits for the game's own log line, so a slow machine only makes it slower.
wait_for() {
  for _ in $(seq 1200); do grep -q -- "$1" "$LOG" && return 0; sleep 0.1; done
  echo "no '$1' in the log" >&2; kill -TERM $PID; wait $PID; exit 1
}
W=$(xdotool search --sync --name "Merge Battle" | head -1)
wait_for "I Level 1:"
# The ad button stands over the gem one once a rewarded video is loaded.
wait_for "Admob Rewarded Video Loaded."
sleep 2
xdotool mousemove --window "$W" 471 749 click 1
wait_for "On Reward Ad Complete"
sleep 1
xdotool mousemove --window "$W" 155 559 mousedown 1
for x in 180 220 260 300 340 385; do sleep 0.05; xdotool mousemove --window "$W" $x 559; done
sleep 0.3
xdotool mouseup 1
# The merged level is new to this player: its unlock popup covers the board until closed.
wait_for "Unlock popup: "
sleep 1
xdotool mousemove --window "$W" 270 715 click 1
sleep 1
xdotool mousemove --window "$W" 270 749 click 1
wait_for "I Reward for level 1"
sleep 1
xdotool mousemove --window "$W" 270 565 click 1
wait_for "I Level 2:"
sleep 1
# SDL turns the signal into a quit: the program ends its loop and closes the recording.
kill -TERM $PID
wait $PID
)";

std::string Slurp(const fs::path& p) {
  std::stringstream ss;
  ss << std::ifstream(p).rdbuf();
  return ss.str();
}

TEST(ReplayWindowTest, ARecordedWindowSessionReplaysHeadlessToTheSameEnd) {
  if (!testing_support::HaveXvfb() || std::system("command -v xdotool >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "needs xvfb-run and xdotool";
  TempDir dir;
  fs::path script = dir.path() / "session.sh";
  std::ofstream(script) << kSession;
  std::string cmd = "xvfb-run -a -s '-screen 0 1024x1024x24' bash " + script.string() + " " + std::string(MB_BINARY_DIR) +
                    "/app/mergebattle " + dir.str();
  ASSERT_EQ(std::system(cmd.c_str()), 0) << Slurp(dir.path() / "desktop.txt");

  std::string recording = Slurp(dir.path() / "session.jsonl");
  auto lines = testing_support::JsonLines(recording.substr(recording.find('\n') + 1));
  ASSERT_GE(lines.size(), 3u) << recording;
  EXPECT_EQ(lines.front()["do"], "recording");
  const json& end = lines.back();
  ASSERT_EQ(end["do"], "replay_check") << recording;
  // What the session did: a unit bought, the two Rangers merged, the fight won and paid.
  EXPECT_EQ(end["fights"], json::array({"WIN"})) << end.dump();
  EXPECT_EQ(end["currentLevel"], 1);
  EXPECT_GT(end["gem"].get<int>(), 50);
  EXPECT_EQ(end["board"]["4"], json({{"level", 1}, {"race", "Ranger"}})) << end.dump();

  int status = -1;
  auto answers = testing_support::JsonLines(testing_support::RunCommand(
      std::string(MB_BINARY_DIR) + "/app/mergebattle --headless --script " + (dir.path() / "session.jsonl").string() +
          " --data-dir " + (dir.path() / "replay").string() + " 2>/dev/null",
      &status));
  EXPECT_EQ(status, 0);
  ASSERT_FALSE(answers.empty());
  EXPECT_TRUE(answers.back().value("same", false)) << answers.back().dump();
  json expected = end;
  expected.erase("do");
  EXPECT_EQ(answers.back()["end"], expected);
}

}  // namespace
