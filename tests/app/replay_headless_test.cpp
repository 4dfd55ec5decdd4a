// Replaying a recorded session headless: what differs from the recording is said before
// the game starts, the recorded profile goes into a new data folder only, a malformed
// first line stops the run, and the closing check fails naming what differs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "tests/support/engine_fixture.h"
#include "tests/support/program_run.h"

namespace {
namespace fs = std::filesystem;
using nlohmann::json;
using testing_support::TempDir;

// Each test turns a list of JSON commands into a script, runs the program on it once and judges
// the run by its exit status, its JSON answers and its standard error text. The answers come back
// in script order, so a test finds the one it wants by the index of its command. Runs within a
// test share one temporary folder, so a later run under the same data folder name meets what an
// earlier one left there.
struct Replay {
  int status = -1;
  std::vector<json> answers;
  std::string err;
};

// The script and the error file are rewritten on each call, so a Replay holds only its own run.
// The data folder is kept, and a caller passes another dataDir to start without a profile.
Replay RunReplay(const TempDir& dir, const std::vector<json>& lines, const std::string& dataDir = "data") {
  fs::path script = dir.path() / "session.jsonl", err = dir.path() / "err.txt";
  {
    std::ofstream out(script);
    // The header is thus the second line of the file: a line starting with # is not counted as the
    // recording's first line.
    out << "# a recorded session\n";
    for (auto& l : lines) out << l.dump() << "\n";
  }
  Replay r;
  // Standard error goes to a file of its own, which leaves only the JSON answers on standard
  // output to be parsed.
  r.answers = testing_support::JsonLines(testing_support::RunCommand(
      std::string(MB_BINARY_DIR) + "/app/mergebattle --headless --script " + script.string() + " --data-dir " +
          (dir.path() / dataDir).string() + " 2>" + err.string(),
      &r.status));
  std::stringstream ss;
  ss << std::ifstream(err).rdbuf();
  r.err = ss.str();
  return r;
}

json Header(json changes = json::object()) {
  json h{{"do", "recording"}, {"version", "1.0.0"}, {"seed", 4}, {"screen", "540x960"}, {"now", "2026-06-15T10:00:00"},
         {"skipTutorials", true}, {"tables", json::object()}, {"prefs", json::object()}};
  // Replaces whole top-level fields and does not merge inside them: a "tables" with only LevelRSD
  // leaves BossRSD unnamed, while fields not given keep the values above.
  h.update(changes);
  return h;
}

TEST(ReplayHeadlessTest, SaysWhatDiffersFromTheRecordingBeforeTheGameStarts) {
  TempDir dir;
  Replay r = RunReplay(dir, {Header({{"version", "0.9.0"}, {"tables", {{"LevelRSD", "0000000000000000"}}}}),
                             json{{"do", "frames"}, {"n", 5}}});
  // Differences in version or tables are only reported; they do not make the run fail.
  EXPECT_EQ(r.status, 0) << r.err;
  size_t version = r.err.find("replay: recorded with game version 0.9.0, this is 1.0.0");
  size_t table = r.err.find("replay: LevelRSD differs from the one the session was recorded with");
  size_t unnamed = r.err.find("replay: the recording does not say which BossRSD it was made with");
  size_t started = r.err.find("I ");  // the game's first log line
  EXPECT_NE(version, std::string::npos) << r.err;
  EXPECT_NE(table, std::string::npos) << r.err;
  EXPECT_NE(unnamed, std::string::npos) << r.err;
  EXPECT_LT(table, started);
  ASSERT_GE(r.answers.size(), 1u);
  // The header is answered like any other command, so the answers to the session's own commands
  // begin at index 1.
  EXPECT_EQ(r.answers[0]["do"], "recording");
  EXPECT_EQ(r.answers[0]["seed"], 4);
}

TEST(ReplayHeadlessTest, TheRecordedProfileGoesIntoANewFolderOnly) {
  TempDir dir;
  json withProfile = Header({{"prefs", {{"MB_ReplayMarker", {{"int", 5}}}, {"MB_ReplayText", {{"text", "kept"}}}}}});
  Replay first = RunReplay(dir, {withProfile, json{{"do", "prefs"}}});
  ASSERT_EQ(first.status, 0) << first.err;
  ASSERT_EQ(first.answers.size(), 2u);
  // The recording wraps each value in its type, {"int": 5}, while the prefs command answers with
  // the bare value 5.
  EXPECT_EQ(first.answers[1]["prefs"]["MB_ReplayMarker"], 5);
  EXPECT_EQ(first.answers[1]["prefs"]["MB_ReplayText"], "kept");
  // The same folder again now holds a profile: it is never overwritten.
  Replay second = RunReplay(dir, {withProfile, json{{"do", "prefs"}}});
  EXPECT_NE(second.status, 0);
  EXPECT_NE(second.err.find("the data folder already holds a profile"), std::string::npos) << second.err;
  // Needs a folder without a profile, otherwise the run would stop at the check above and not
  // reach the preference of an unknown type.
  Replay bad = RunReplay(dir, {Header({{"prefs", {{"X", {{"blob", 1}}}}}})}, "fresh");
  EXPECT_NE(bad.status, 0);
  EXPECT_NE(bad.err.find("the recorded preference \"X\" is not"), std::string::npos) << bad.err;
}

TEST(ReplayHeadlessTest, AMalformedHeaderStopsTheRunAndAnEndElsewhereFails) {
  TempDir dir;
  Replay malformed = RunReplay(dir, {Header({{"seed", "four"}})});
  // Status 2 means the header was refused; a closing check that fails ends with status 1 instead.
  EXPECT_EQ(malformed.status, 2);
  EXPECT_NE(malformed.err.find("replay: the recording's first line is malformed"), std::string::npos) << malformed.err;
  Replay screen = RunReplay(dir, {Header({{"screen", "wide"}})});
  EXPECT_EQ(screen.status, 2);

  Replay r = RunReplay(dir, {Header(), json{{"do", "frames"}, {"n", 10}},
                             json{{"do", "replay_check"}, {"frame", 11}, {"gem", 999999}, {"fights", {"WIN"}}}});
  EXPECT_EQ(r.status, 1);
  ASSERT_EQ(r.answers.size(), 3u);
  EXPECT_FALSE(r.answers[2]["ok"].get<bool>());
  std::string error = r.answers[2]["error"];
  // Ten frames were run against a recorded 11. The check does not stop at the first difference:
  // one error text names the frame, the gems and the fights.
  EXPECT_NE(error.find("frame was 11 in the session, 10 here"), std::string::npos) << error;
  EXPECT_NE(error.find("gem was 999999"), std::string::npos) << error;
  EXPECT_NE(error.find("fights was [\"WIN\"] in the session, [] here"), std::string::npos) << error;
}

}  // namespace
