// The preferences store: typed values, restarts, and a crash in the middle of writes.
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <string>
#include <vector>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/engine/engine.h"
#include "platform/engine/prefs.h"
#include <sqlite3.h>
#include "tests/support/engine_fixture.h"

namespace {
using namespace engine;
using testing_support::EngineTest;

class PrefsTest : public EngineTest {};

TEST_F(PrefsTest, TypedValuesSurviveARestart) {
  PlayerPrefs::SetInt("level", 7);
  PlayerPrefs::SetFloat("volume", 0.25f);
  PlayerPrefs::SetString("UserData", "{\"Gem\":5000000000,\"Name\":\"a'b\\\"c\"}");
  PlayerPrefs::SetInt("level", 8);
  Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("level"), 8);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("volume"), 0.25f);
  EXPECT_EQ(PlayerPrefs::GetString("UserData"), "{\"Gem\":5000000000,\"Name\":\"a'b\\\"c\"}");
  EXPECT_TRUE(PlayerPrefs::HasKey("volume"));
  PlayerPrefs::DeleteKey("volume");
  EXPECT_FALSE(PlayerPrefs::HasKey("volume"));
  EXPECT_EQ(PlayerPrefs::GetInt("missing", -1), -1);
}

TEST_F(PrefsTest, WrongTypeReadsTheDefault) {
  PlayerPrefs::SetString("s", "12");
  EXPECT_EQ(PlayerPrefs::GetInt("s", 3), 3);
  EXPECT_EQ(PlayerPrefs::All().size(), 1u);
}

// A process killed with SIGKILL in a burst of writes leaves every record whole: each key
// it wrote holds its full value, and the keys form an unbroken run.
TEST_F(PrefsTest, KillNineInABurstOfWritesLeavesNoHalfRecord) {
  auto valueFor = [](int i) { return std::string(2000 + i % 7, static_cast<char>('a' + i % 26)); };
  int pipefd[2];
  ASSERT_EQ(pipe(pipefd), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(pipefd[0]);
    for (int i = 0;; ++i) {
      PlayerPrefs::SetString("k" + std::to_string(i), valueFor(i));
      PlayerPrefs::SetInt("count", i + 1);
      if (i % 20 == 19) {
        char b = 1;
        if (write(pipefd[1], &b, 1) != 1) _exit(3);
      }
    }
  }
  close(pipefd[1]);
  char b;
  for (int signals = 0; signals < 5; ++signals) ASSERT_EQ(read(pipefd[0], &b, 1), 1);
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  close(pipefd[0]);
  ASSERT_TRUE(WIFSIGNALED(status));

  Restart();
  int count = PlayerPrefs::GetInt("count");
  ASSERT_GE(count, 100);
  for (int i = 0; i < count; ++i) ASSERT_EQ(PlayerPrefs::GetString("k" + std::to_string(i)), valueFor(i)) << i;
  // The one write that may have been in flight is either whole or absent.
  if (PlayerPrefs::HasKey("k" + std::to_string(count))) {
    EXPECT_EQ(PlayerPrefs::GetString("k" + std::to_string(count)), valueFor(count));
  }
  EXPECT_FALSE(PlayerPrefs::HasKey("k" + std::to_string(count + 1)));
}

// Rewriting the value a key holds commits nothing (another connection sees no change);
// the same number under another type is a change.
TEST_F(PrefsTest, RewritingTheSameValueCommitsNothing) {
  PlayerPrefs::SetString("UserData", "{\"Gem\":5}");
  PlayerPrefs::SetInt("n", 1);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(PlayerPrefs::FilePath().c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  auto dataVersion = [db] {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA data_version", -1, &st, nullptr);
    int v = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : -1;
    sqlite3_finalize(st);
    return v;
  };
  int before = dataVersion();
  PlayerPrefs::SetString("UserData", "{\"Gem\":5}");
  PlayerPrefs::SetInt("n", 1);
  EXPECT_EQ(dataVersion(), before);
  PlayerPrefs::SetFloat("n", 1.0f);
  EXPECT_NE(dataVersion(), before);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("n"), 1.0f);
  EXPECT_EQ(PlayerPrefs::GetInt("n", -1), -1);
  sqlite3_close(db);
}

// The crash trials' commit log: a line before each commit and one after with its outcome,
// digests matching what the store then holds, nothing for an unchanged write, and the
// failure of a write the store refuses.
TEST_F(PrefsTest, CommitLogBracketsEveryCommitWithItsOutcome) {
  auto logPath = dataDir.path() / "commits.log";
  ::setenv(PlayerPrefs::CommitLogVariable, logPath.c_str(), 1);
  PlayerPrefs::Close();  // the log opens with the store
  PlayerPrefs::SetString("UserData", "{\"Gem\":5}");
  PlayerPrefs::SetString("UserData", "{\"Gem\":5}");  // unchanged: no commit, no line
  PlayerPrefs::SetInt("n", 3);
  PlayerPrefs::DeleteKey("n");
  // A store that refuses the write (the file turned read-only under an open store is not
  // refused by Linux; a query-only connection is).
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(PlayerPrefs::FilePath().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  PlayerPrefs::SetInt("blocked", 1);
  sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  ::unsetenv(PlayerPrefs::CommitLogVariable);
  PlayerPrefs::Close();

  std::string gem = PlayerPrefs::Digest(std::string("{\"Gem\":5}"));
  std::string three = PlayerPrefs::Digest(3);
  std::string one = PlayerPrefs::Digest(1);
  std::ifstream in(logPath);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  std::vector<std::string> expected = {"P\tUserData\t" + gem, "C\tUserData\t" + gem, "P\tn\t" + three,
                                       "C\tn\t" + three,      "P\tn\t-",            "C\tn\t-",
                                       "P\tblocked\t" + one,  "F\tblocked\t" + one};
  EXPECT_EQ(lines, expected);
  // Digests tell types apart: 1 and 1.0f are different values to the store.
  EXPECT_NE(PlayerPrefs::Digest(1), PlayerPrefs::Digest(1.0f));
  EXPECT_NE(PlayerPrefs::Digest(1), PlayerPrefs::Digest(std::string("1")));
}

TEST_F(PrefsTest, IntegrityCheckPassesASoundStoreAndNamesADamagedOne) {
  PlayerPrefs::SetString("UserData", std::string(6000, 'x'));
  std::string problem;
  EXPECT_TRUE(PlayerPrefs::CheckIntegrity(&problem)) << problem;
  PlayerPrefs::Close();
  // Bytes of a page in the middle of the file overwritten: the check reports it.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(PlayerPrefs::FilePath().c_str(), &db), SQLITE_OK);
  sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  {
    std::fstream file(PlayerPrefs::FilePath(), std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(4096 + 8);
    std::string junk(200, '\x7f');
    file.write(junk.data(), static_cast<std::streamsize>(junk.size()));
  }
  EXPECT_FALSE(PlayerPrefs::CheckIntegrity(&problem));
  EXPECT_FALSE(problem.empty());
  PlayerPrefs::Close();
}

}  // namespace

namespace {
// Writes to the store and logs while its object goes: run by a destruction that came after
// the program's static objects, both would use statics already destroyed.
struct SavesWhenDestroyed : engine::Behaviour {
  void OnDestroy() override {
    engine::Debug::Log("saving on the way out");
    engine::PlayerPrefs::SetString("farewell", std::string(100, 'x'));
  }
};
}  // namespace

// A program that exits with its engine still alive (no Engine::Destroy) ends cleanly and
// keeps every write it made.
TEST(PrefsShutdownTest, ExitWithTheEngineAliveEndsCleanlyAndKeepsTheWrites) {
  testing_support::TempDir dir;
  EXPECT_EXIT(
      {
        engine::EngineOptions o;
        o.dataDir = dir.str();
        o.consoleLog = false;
        engine::Engine::Create(o);
        auto* go = engine::GameObject::Create("Keeper");
        go->AddComponent<SavesWhenDestroyed>();
        engine::PlayerPrefs::SetString("UserData", "{\"Gem\":5}");
        std::exit(0);
      },
      testing::ExitedWithCode(0), "");
  engine::EngineOptions o;
  o.dataDir = dir.str();
  engine::Engine::Create(o);
  EXPECT_EQ(engine::PlayerPrefs::GetString("UserData"), "{\"Gem\":5}");
  engine::Engine::Destroy();
}
