// The stores' journal settings: every store ends up in WAL with NORMAL sync whether its
// file is new or not, and a store closed normally leaves a short log for the next open and
// empties a long one into the database.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "platform/engine/prefs.h"
#include "platform/engine/store_journal.h"
#include "tests/support/engine_fixture.h"

namespace {
namespace fs = std::filesystem;

std::string Pragma(sqlite3* db, const char* name) {
  sqlite3_stmt* st = nullptr;
  std::string out;
  if (sqlite3_prepare_v2(db, (std::string("PRAGMA ") + name).c_str(), -1, &st, nullptr) == SQLITE_OK &&
      sqlite3_step(st) == SQLITE_ROW)
    out = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
  sqlite3_finalize(st);
  return out;
}

TEST(StoreJournalTest, NewAndExistingFilesEndInWalWithNormalSync) {
  testing_support::TempDir dir;
  const std::string file = (dir.path() / "s.sqlite").string();
  for (bool fresh : {true, false}) {
    SCOPED_TRACE(fresh ? "a new file" : "an existing file");
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    engine::StoreJournal journal;
    journal.SetUp(db, fresh, "Test");
    EXPECT_EQ(Pragma(db, "journal_mode"), "wal");
    EXPECT_EQ(Pragma(db, "synchronous"), "1");  // NORMAL
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE IF NOT EXISTS t (x); INSERT INTO t VALUES (1)", nullptr, nullptr, nullptr),
              SQLITE_OK);
    journal.BeforeClose();
    sqlite3_close(db);
    // Closing does not checkpoint: the rows stay in the log, which the next open replays.
    EXPECT_TRUE(fs::exists(file + "-wal"));
  }
  sqlite3* reader = nullptr;
  ASSERT_EQ(sqlite3_open_v2(file.c_str(), &reader, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  EXPECT_EQ(Pragma(reader, "user_version"), "0");
  sqlite3_stmt* st = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(reader, "SELECT count(*) FROM t", -1, &st, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(st, 0), 2);
  sqlite3_finalize(st);
  sqlite3_close(reader);
}

TEST(StoreJournalTest, ALogPastItsBoundIsEmptiedIntoTheDatabaseAtClose) {
  testing_support::TempDir dir;
  const std::string file = (dir.path() / "s.sqlite").string();
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  sqlite3_busy_timeout(db, 2000);  // as the stores run
  engine::StoreJournal journal;
  journal.SetUp(db, true, "Test");
  ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE t (x)", nullptr, nullptr, nullptr), SQLITE_OK);
  const std::string row = "INSERT INTO t VALUES (randomblob(3000))";  // a page or more a commit
  int rows = 0;
  while (journal.logPages() <= engine::StoreJournal::kPagesKeptAtClose) {
    ASSERT_EQ(sqlite3_exec(db, row.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    ++rows;
  }
  EXPECT_LT(journal.logPages(), engine::StoreJournal::kCheckpointPages);
  {
    // A reader in the middle of a read: the close neither waits nor empties the log.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file.c_str(), &other, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* reading = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(other, "SELECT x FROM t", -1, &reading, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(reading), SQLITE_ROW);
    // In place of the stores' busy timeout, a busy handler that counts: a close that would
    // wait for the reader asks it.
    int waits = 0;
    sqlite3_busy_handler(db, [](void* n, int) { return ++*static_cast<int*>(n), 0; }, &waits);
    journal.BeforeClose();
    EXPECT_EQ(waits, 0);
    EXPECT_GT(journal.logPages(), engine::StoreJournal::kPagesKeptAtClose);
    sqlite3_finalize(reading);
    sqlite3_close(other);
    sqlite3_busy_timeout(db, 2000);
  }
  journal.BeforeClose();
  sqlite3_close(db);
  EXPECT_EQ(fs::file_size(file + "-wal"), 0u) << "the next open has nothing to replay";
  sqlite3* reader = nullptr;
  ASSERT_EQ(sqlite3_open_v2(file.c_str(), &reader, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* st = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(reader, "SELECT count(*) FROM t", -1, &st, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(st, 0), rows);
  sqlite3_finalize(st);
  sqlite3_close(reader);
}

}  // namespace
