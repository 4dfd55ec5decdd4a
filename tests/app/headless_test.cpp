// The headless program end to end: a script in, one JSON result per line out.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <vector>

#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include "app/headless_runner.h"
#include "app/program.h"
#include "tests/support/engine_fixture.h"

namespace {
using testing_support::TempDir;

// A status of -1 means that the run could not be started or did not exit normally. The err text is
// filled by RunInFolder only, as RunProgram discards standard error.
struct ProgramRun {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs one statement on an SQLite file with texts bound as raw bytes, as an older version
// of the program (or a damaged disk) could have left them.
void Exec(const std::filesystem::path& file, const std::string& sql, const std::vector<std::string>& texts = {}) {
  sqlite3* db = nullptr;
  // The ASSERTs return from Exec alone, so the calling test goes on after a failure. Opening
  // creates the file if it does not exist, which lets a test build a database from nothing.
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* st = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr), SQLITE_OK) << sql;
  // Parameters count from 1, hence i + 1. The explicit length stores the bytes as they are, even
  // those that are not valid UTF-8, and SQLITE_TRANSIENT makes SQLite take its own copy.
  for (size_t i = 0; i < texts.size(); ++i)
    sqlite3_bind_text(st, static_cast<int>(i + 1), texts[i].data(), static_cast<int>(texts[i].size()), SQLITE_TRANSIENT);
  // SQLITE_DONE on the first step suits statements that return no rows; a SELECT that finds a row
  // would fail here.
  EXPECT_EQ(sqlite3_step(st), SQLITE_DONE) << sql;
  sqlite3_finalize(st);
  sqlite3_close(db);
}

// Creating the table only if absent and replacing an existing key lets a test store several
// records in turn, in any order.
void StoreRecord(const std::filesystem::path& dataDir, const std::string& key, const std::string& text) {
  Exec(dataDir / "prefs.sqlite", "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)");
  Exec(dataDir / "prefs.sqlite", "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, 2, ?2)", {key, text});
}

// Runs the real program on a data folder the test prepared, collecting both outputs.
ProgramRun RunInFolder(const std::string& script, const std::filesystem::path& dataDir) {
  // The script and both outputs go beside the data folder, so that folder holds only what the test
  // and the program put there. Its parent must already exist.
  auto scriptPath = dataDir.parent_path() / "s.jsonl";
  auto outPath = dataDir.parent_path() / "out.txt", errPath = dataDir.parent_path() / "err.txt";
  std::ofstream(scriptPath) << script;
  std::string cmd = std::string(MB_BINARY_DIR) + "/app/mergebattle --headless --script " + scriptPath.string() +
                    " --data-dir " + dataDir.string() + " >" + outPath.string() + " 2>" + errPath.string();
  ProgramRun r;
  int st = std::system(cmd.c_str());
  // The result of system is a wait status, not an exit code, and has to be unpacked before it can
  // be compared with 0, 1 or 2.
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  std::stringstream out, err;
  out << std::ifstream(outPath).rdbuf();
  err << std::ifstream(errPath).rdbuf();
  r.out = out.str();
  r.err = err.str();
  return r;
}

// Every answer line parses as strict JSON (nlohmann refuses invalid UTF-8).
std::vector<nlohmann::json> Answers(const std::string& out) {
  std::vector<nlohmann::json> answers;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    // With exceptions turned off a bad line gives a discarded value, so the check below reports it
    // and the remaining lines are still read.
    auto j = nlohmann::json::parse(line, nullptr, false);
    EXPECT_FALSE(j.is_discarded()) << line.substr(0, 200);
    answers.push_back(j);
  }
  return answers;
}

// Starts the real program with a script and collects its standard output.
ProgramRun RunProgram(const std::string& script, const std::string& extraArgs = "") {
  // Each run gets a new data folder, so no saved progress passes from one call to the next.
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
  // The parsed comparison above would also accept 3.0; the text search makes sure that the frame
  // is written as an integer.
  EXPECT_NE(second.find("\"frame\":3"), std::string::npos);
}

// Exit status 2 means the script itself cannot be understood: an unknown command, a line that is
// not JSON, or valid JSON that is not an object. A known command that fails gives 1 instead.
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

TEST(HeadlessProgramTest, SafeAreaInsetsAreFourNumbersThatLeaveSomeScreen) {
  struct Case {
    const char* text;
    bool ok;
    engine::SafeAreaInsets insets;
  };
  // The first and third numbers take rows and the second and fourth take columns. The insets must
  // add up to less than the screen: 1000 + 920 = 1920 is already refused.
  const Case cases[] = {
      {"0,0,0,0", true, {}},
      {"132,0,102.5,0", true, {132, 0, 102.5f, 0}},
      {"10,20,30,40", true, {10, 20, 30, 40}},
      {"10,20,30", false, {}},
      {"10,20,30,40,50", false, {}},
      {"10,20,30,40x", false, {}},
      {"-1,0,0,0", false, {}},
      {"nan,0,0,0", false, {}},
      {"1000,0,920,0", false, {}},  // nothing left of 1920 rows
      {"0,540,0,540", false, {}},   // nothing left of 1080 columns
      {"", false, {}},
  };
  for (const Case& c : cases) {
    // Starting from 7 instead of 0 shows that an accepted "0,0,0,0" is really written to the
    // result.
    engine::SafeAreaInsets insets{7, 7, 7, 7};
    EXPECT_EQ(app::ParseSafeArea(c.text, 1080, 1920, insets), c.ok) << c.text;
    if (c.ok) EXPECT_EQ(insets, c.insets) << c.text;
  }
}

TEST(HeadlessProgramTest, FailedCommandIsReportedAndTheRunGoesOn) {
  // No object has this path, so the click fails. The frame count of 2 proves that the next command
  // still ran.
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
  // The frames after quit would have reached frame 5, so its absence shows that the script
  // stopped.
  EXPECT_EQ(r.out.find("\"frame\":5"), std::string::npos);
}

TEST(HeadlessProgramTest, MalformedLineIsEchoedByItsStartOnly) {
  TempDir dir;
  // The opening {"do": is 6 bytes long, which with 5,000,000 letters makes the 5000006 bytes
  // expected in the message.
  std::string huge = "{\"do\":" + std::string(5'000'000, 'x');
  ProgramRun r = RunInFolder("{\"do\":\"frames\",\"n\":1}\n" + huge + "\n", dir.path() / "data");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("script line 2: not a JSON object: {\"do\":xxx"), std::string::npos) << r.err.substr(0, 300);
  EXPECT_NE(r.err.find("(5000006 bytes)"), std::string::npos);
  EXPECT_LT(r.err.size(), 100'000u) << "the line is not echoed whole";
}

// A data folder whose stored texts hold invalid UTF-8, documents nested 100,000 deep and
// numbers out of range: the program starts, answers every command with valid JSON, plays a
// level, and keeps every record it could not read aside.
TEST(HeadlessProgramTest, HostileDataFolderStillStartsPlaysAndAnswersValidJson) {
  TempDir dir;
  auto data = dir.path() / "data";
  std::filesystem::create_directories(data);
  // The brackets balance, so this is well-formed JSON of 200,000 bytes whose only difficulty is
  // its depth. A parser that recurses once per level could run out of stack on it.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  StoreRecord(data, "UserData", "{\"Gem\":\"\xff\"}");
  StoreRecord(data, "SettingData", "{\"Sound\":" + deep + "}");
  // The numbers are 2147483647, the largest 32-bit signed value, which overflows when one is
  // added; 1e300, beyond every integer type; and 2^64 - 1. Of the two units only the one on cell 3
  // has a usable cell number.
  StoreRecord(data, "SaveGameData",
              "{\"humanOwned\":2147483647,\"defeatTimes\":1e300,\"NumLevelCompleted\":18446744073709551615,"
              "\"Units\":{\"-1\":{\"level\":0,\"race\":1},\"3\":{\"level\":0,\"race\":0}}}");
  // Here the key is invalid as well as the text: FE and FF never occur in UTF-8, and C0 AF is an
  // overlong form.
  StoreRecord(data, "\xfe\xff", "\xc0\xaf");
  auto analytics = data / "analytics.sqlite";
  // The tables are made before the program starts, so that it opens a database already holding the
  // damaged rows below.
  Exec(analytics, "CREATE TABLE events (id INTEGER PRIMARY KEY AUTOINCREMENT, time REAL NOT NULL, "
                  "name TEXT NOT NULL, params_json TEXT NOT NULL)");
  Exec(analytics, "CREATE TABLE user_properties (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL, "
                  "value TEXT NOT NULL, time REAL NOT NULL)");
  Exec(analytics, "INSERT INTO events(time, name, params_json) VALUES(1, ?1, ?2)", {"ev\xff", "{\"k\":\"\xc0\"}"});
  // ED A0 80 would encode a surrogate, which UTF-8 does not allow.
  Exec(analytics, "INSERT INTO user_properties(name, value, time) VALUES(?1, ?2, 1)", {"p\xff", "v\xed\xa0\x80"});
  std::ofstream(data / "remote_config.json") << "{\"ads_order\":" << deep << ",\"gem_win_level\":\"18446744073709551615\"}";
  std::ofstream(data / "ad_network.json") << "{\"fillRate\":" << deep << "}";
  std::ofstream(data / "consent.json") << "{\"a\":" << deep << "}";

  ProgramRun r = RunInFolder(
      "{\"do\":\"prefs\"}\n"
      "{\"do\":\"analytics_events\"}\n"
      "{\"do\":\"load\",\"scene\":\"LevelBase\"}\n"
      "{\"do\":\"buy\",\"race\":\"Melee\"}\n"
      "{\"do\":\"state\"}\n"
      "{\"do\":\"fight\"}\n"
      "{\"do\":\"seconds\",\"s\":60}\n"
      "{\"do\":\"state\"}\n"
      "{\"do\":\"prefs\"}\n",
      data);
  ASSERT_EQ(r.status, 0) << r.err.substr(0, 2000);
  auto answers = Answers(r.out);
  // One answer for each of the nine commands, in script order. The indexes below rely on it: 1 is
  // the event list, 4 the state after buying, 5 the fight, 7 the state after 60 seconds and 8 the
  // last prefs.
  ASSERT_EQ(answers.size(), 9u);
  for (auto& a : answers) EXPECT_EQ(a["ok"], true) << a.dump().substr(0, 300);
  // The stored byte FF comes back as EF BF BD, the UTF-8 form of the replacement character U+FFFD,
  // which keeps the answer valid JSON.
  EXPECT_EQ(answers[1]["events"][0]["name"], "ev\xEF\xBF\xBD");
  // The saved ranger on cell 3 stands, the entry for cell -1 was not read, and the bought
  // unit took a free cell of its own.
  EXPECT_EQ(answers[4]["board"], nlohmann::json::parse(R"({"0":{"level":0,"race":"Melee"},"3":{"level":0,"race":"Ranger"}})"));
  EXPECT_EQ(answers[5]["playing"], true);
  // The fight started above must be over within the 60 simulated seconds.
  EXPECT_EQ(answers[7]["playing"], false);
  const auto& prefs = answers[8]["prefs"];
  // A record that could not be read in full is kept under its key with ".unreadable" added, while
  // the plain key holds a document that can be read.
  EXPECT_EQ(prefs["UserData.unreadable"], "{\"Gem\":\"\xEF\xBF\xBD\"}");
  EXPECT_TRUE(prefs.contains("SettingData.unreadable"));
  EXPECT_TRUE(prefs.contains("SaveGameData.unreadable"));
  // Each record is a JSON document stored as a string inside the answer, so it needs a second
  // parse.
  for (const char* key : {"UserData", "SettingData", "SaveGameData"})
    EXPECT_TRUE(nlohmann::json::parse(prefs[key].get<std::string>()).is_object()) << key;
  auto save = nlohmann::json::parse(prefs["SaveGameData"].get<std::string>());
  EXPECT_EQ(save["humanOwned"], 0) << "a count that cannot be stepped keeps its default";
}

}  // namespace
