// mb-balance run as a designer runs it: a few levels of real campaigns. The same seed gives
// the same bytes with one worker or several, the gem balance of every row is what the
// game's own wallet lines add up to, and a level no army can beat shows as a wall.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include <nlohmann/json.hpp>

#include "tests/support/engine_fixture.h"
#include "tests/support/program_run.h"
#include "tools/balance/level_row.h"

namespace {
namespace fs = std::filesystem;
using testing_support::TempDir;

// Binary mode keeps the bytes as they were written, which the same-bytes comparison needs. A file
// that cannot be opened reads as an empty string.
std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Runs mb-balance and returns its exit status, or -1 when it did not exit normally. RunCommand()
// collects standard output alone, so standard error goes to a file, which has to be read before
// scratch goes out of scope and deletes it.
int Simulate(const std::string& args, std::string* err = nullptr) {
  TempDir scratch;
  std::string errFile = (scratch.path() / "err.txt").string();
  int status = -1;
  testing_support::RunCommand(std::string(MB_BINARY_DIR) + "/tools/balance/mb-balance " + args + " 2>" + errFile, &status);
  if (err) *err = Slurp(errFile);
  return status;
}

std::vector<balance::LevelRow> Rows(const fs::path& csv) {
  std::vector<balance::LevelRow> rows;
  std::string error;
  // EXPECT, because a gtest ASSERT cannot stand in a function that returns a value. After a
  // failure the caller still gets whatever rows holds.
  EXPECT_TRUE(balance::RowsFromCsv(Slurp(csv), rows, error)) << csv << ": " << error;
  return rows;
}

// The two runs differ in nothing but the worker count and the output folder, so a difference
// between their CSV files would come from how the work is shared out. Three policies with two
// campaigns make six files, with a row for each of levels 1 to 4.
TEST(BalanceProgramTest, SameSeedGivesTheSameFilesWithOneWorkerOrSeveral) {
  TempDir a, b;
  std::string err;
  ASSERT_EQ(Simulate("--policy all --levels 1-4 --campaigns 2 --seed 5 -j 1 --out " + a.str(), &err), 0) << err;
  ASSERT_EQ(Simulate("--policy all --levels 1-4 --campaigns 2 --seed 5 -j 3 --out " + b.str(), &err), 0) << err;
  int files = 0;
  for (const char* policy : {"thrifty", "greedy", "random"})
    for (int k = 1; k <= 2; ++k) {
      std::string name = std::string(policy) + "-" + std::to_string(k) + ".csv";
      SCOPED_TRACE(name);
      std::string one = Slurp(a.path() / name);
      // Two missing files would both read as empty strings and compare equal; asking for four rows
      // shows that there was something to compare.
      EXPECT_EQ(Rows(a.path() / name).size(), 4u);
      EXPECT_EQ(one, Slurp(b.path() / name));
      ++files;
    }
  EXPECT_EQ(files, 6);
  EXPECT_NE(Slurp(a.path() / "report.html").find("Win rate per level"), std::string::npos);
}

// Each wallet line ("==> Gem: normal|slient" for earnings, "Wallet: gift|spend|diff" for the
// rest): the balance it states must be the running sum of the amounts (gift, normal, slient add; spend, diff take), and at each level's end
// marker the sum must be the row's gems_after.
TEST(BalanceProgramTest, GemsAfterEachLevelAreWhatTheWalletLinesAddUpTo) {
  TempDir out;
  std::string err;
  ASSERT_EQ(Simulate("--policy greedy --levels 1-6 --seed 3 --out " + out.str(), &err), 0) << err;
  auto rows = Rows(out.path() / "greedy-1.csv");
  ASSERT_EQ(rows.size(), 6u);
  std::istringstream log(Slurp(out.path() / "logs" / "greedy-1.log"));
  // The wallet pattern captures the kind, the amount and the stated balance; the marker pattern
  // captures the level and its gems. In "I Wallet: spend 30 70" these are spend, 30 and 70.
  std::regex wallet(R"(^I (?:==> Gem|Wallet): (\w+) (-?\d+) (-?\d+)$)"), marker(R"(^# balance level (\d+) \w+ gems (-?\d+)$)");
  std::string line;
  int64_t sum = 0;
  size_t row = 0, walletLines = 0, spends = 0;
  while (std::getline(log, line)) {
    std::smatch m;
    if (std::regex_match(line, m, wallet)) {
      int64_t amount = std::stoll(m[2]);
      // From a sum of 100, "spend 30 70" leaves 70, equal to the balance stated on the line.
      // Amounts carry a sign, so a diff of -5 adds 5.
      sum += m[1] == "spend" || m[1] == "diff" ? -amount : amount;
      spends += m[1] == "spend";
      ++walletLines;
      EXPECT_EQ(std::stoll(m[3]), sum) << line;
    } else if (std::regex_match(line, m, marker)) {
      // Guards the indexing below when the log has more markers than the CSV has rows. Too few
      // markers show up in the row count after the loop.
      ASSERT_LT(row, rows.size());
      EXPECT_EQ(std::stoi(m[1]), rows[row].level);
      EXPECT_EQ(rows[row].gemsAfter, sum) << "level " << rows[row].level;
      // A level must start with the gems the one before it ended with. The last row has no
      // follower to check.
      if (row + 1 < rows.size()) EXPECT_EQ(rows[row + 1].gemsBefore, sum);
      ++row;
    }
  }
  EXPECT_EQ(row, rows.size());
  EXPECT_GT(spends, 0u) << "the greedy player bought nothing";
  // With six rows this asks for at least 13 wallet lines, so the sums are known to rest on real
  // entries.
  EXPECT_GT(walletLines, 2 * rows.size());
}

TEST(BalanceProgramTest, ALevelOfOneTopUnitIsAWallForEveryPolicy) {
  TempDir tables, out;
  auto levels = nlohmann::json::parse(Slurp(fs::path(MB_SOURCE_DIR) / "assets" / "LevelRSD.json"));
  // row and cell are references into the parsed document, so these assignments change what is
  // dumped below. Level 3 keeps its number and a single M10 in R1_3, and its other cells become
  // empty.
  for (auto& row : levels["Level"])
    if (row["Lv"] == 3)
      for (auto& [key, cell] : row.items())
        if (key != "Lv") cell = key == "R1_3" ? "M10" : "";
  std::ofstream(tables.path() / "LevelRSD.json") << levels.dump();
  std::string err;
  EXPECT_EQ(Simulate("--policy all --levels 1-4 --max-tries 3 -j 3 --tables " + tables.str() + " --out " + out.str(), &err), 0)
      << err;
  for (const char* policy : {"thrifty", "greedy", "random"}) {
    SCOPED_TRACE(policy);
    auto rows = Rows(out.path() / (std::string(policy) + "-1.csv"));
    ASSERT_EQ(rows.size(), 4u);
    // The run starts at level 1, so index 2 is level 3, the edited one. It is given up after the 3
    // tries that --max-tries allows, and index 3 shows level 4 still being played.
    EXPECT_EQ(rows[2].result, "wall");
    EXPECT_EQ(rows[2].tries, 3);
    EXPECT_EQ(rows[3].level, 4) << "the campaign goes on past the wall";
  }
  EXPECT_NE(Slurp(out.path() / "report.html").find("level 3: a wall"), std::string::npos);
}

TEST(BalanceProgramTest, TwoTableVersionsGiveTheDifference) {
  TempDir tables, out;
  auto levels = nlohmann::json::parse(Slurp(fs::path(MB_SOURCE_DIR) / "assets" / "LevelRSD.json"));
  // Level 2 gets an M6 in R1_1 and keeps its other cells, so the two table sets differ in this one
  // level.
  for (auto& row : levels["Level"])
    if (row["Lv"] == 2) row["R1_1"] = "M6";
  std::ofstream(tables.path() / "LevelRSD.json") << levels.dump();
  std::string err;
  ASSERT_EQ(Simulate("--policy greedy --levels 1-3 --max-tries 2 --compare " + tables.str() + " --out " + out.str(), &err), 0) << err;
  EXPECT_EQ(Rows(out.path() / "greedy-1.csv")[1].result, "win");
  // Results on the tables given to --compare go to a compare folder inside the output folder,
  // under the same file names.
  EXPECT_EQ(Rows(out.path() / "compare" / "greedy-1.csv")[1].result, "wall");
  std::string html = Slurp(out.path() / "report.html");
  EXPECT_NE(html.find("Difference: B against A"), std::string::npos);
  // The cells read policy, level, then the rate on the shipped tables and on the edited ones:
  // level 2 falls from 100% to 0%.
  EXPECT_NE(html.find("<td>greedy</td><td>2</td><td>100%</td><td>0%</td>"), std::string::npos);
}

TEST(BalanceProgramTest, BadOptionsAreRefusedWithAReason) {
  TempDir out;
  struct Case {
    const char* args;
    const char* says;
  } cases[] = {
      {"--policy lazy", "unknown policy 'lazy'"},
      {"--levels 5-2", "--levels must look like"},
      {"--tables /nonexistent/tables", "does not exist"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.args);
    std::string err;
    // Refused options end with status 2, which sets them apart from a campaign that starts and
    // then fails with 1, as in the next test.
    EXPECT_EQ(Simulate(std::string(c.args) + " --out " + out.str(), &err), 2);
    EXPECT_NE(err.find(c.says), std::string::npos) << err;
  }
}

TEST(BalanceProgramTest, ABrokenTableEndsTheCampaignAndSaysWhy) {
  TempDir tables, out;
  // The text stops inside the array, so it cannot be parsed as JSON. The folder itself exists, so
  // the option is accepted and the failure comes from the campaign; the report is written even
  // then.
  std::ofstream(tables.path() / "LevelRSD.json") << "{\"Level\": [";
  std::string err;
  EXPECT_EQ(Simulate("--policy greedy --levels 1-2 --tables " + tables.str() + " --out " + out.str(), &err), 1);
  EXPECT_NE(err.find("the first level never became ready to play"), std::string::npos) << err;
  EXPECT_NE(err.find("its first error: Sheet asset \"LevelRSD\" is unreadable"), std::string::npos) << err;
  EXPECT_TRUE(fs::exists(out.path() / "report.html"));
}

}  // namespace
