#include "platform/engine/store_journal.h"

#include <sqlite3.h>

#include "platform/engine/debug.h"

namespace engine {

bool StoreJournal::Exec(sqlite3* db, const char* sql, const std::string& owner) {
  char* err = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &err) == SQLITE_OK) return true;
  Debug::LogError(owner + ": " + (err ? err : "error") + " in " + sql);
  sqlite3_free(err);
  return false;
}

void StoreJournal::SetUp(sqlite3* db, bool fresh, const std::string& owner) {
  _db = db;
  _owner = owner;
  _logPages = 0;
  // WAL with NORMAL sync: a commit is in the log (the operating system's file) before it
  // returns, so it survives a crash or kill of the program; the disk is synced only when
  // the log is checkpointed into the database and when a checkpointed log starts over.
  //
  // A file made just now holds nothing to lose. Its switch to WAL and the log's first
  // commit (the log's header) go unsynced, so the folder and the log are first synced by
  // the first checkpoint, not at every fresh start. From then on NORMAL as for any file.
  Exec(db, fresh ? "PRAGMA synchronous=OFF" : "PRAGMA synchronous=NORMAL", owner);
  Exec(db, "PRAGMA journal_mode=WAL", owner);
  sqlite3_wal_hook(db, &StoreJournal::OnCommit, this);
  if (fresh) Exec(db, "PRAGMA user_version=0", owner);  // a write: begins the log
  Exec(db, "PRAGMA synchronous=NORMAL", owner);
  // Closing leaves the log as it is (the next open replays it) instead of checkpointing
  // it: a checkpoint syncs the log and the database, two disk syncs at every quit, and a
  // committed record needs neither to survive a crash of the program. BeforeClose bounds
  // what is left.
  if (sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr) != SQLITE_OK)
    Debug::LogError(owner + ": cannot keep the log at close: " + sqlite3_errmsg(db));
}

// Takes the place of SQLite's automatic checkpoint (a connection has one commit hook),
// with the same bound, and remembers the log's length.
int StoreJournal::OnCommit(void* self, sqlite3* db, const char* name, int pages) {
  auto* journal = static_cast<StoreJournal*>(self);
  journal->_logPages = pages;
  if (pages >= kCheckpointPages) sqlite3_wal_checkpoint(db, name);
  return SQLITE_OK;
}

void StoreJournal::BeforeClose() {
  if (!_db || _logPages <= kPagesKeptAtClose) return;
  // Another connection reading the store (the sqlite3 tool) would make the emptying wait
  // for it: the quit does not wait, the log is kept and the next close tries again.
  sqlite3_busy_timeout(_db, 0);
  int logged = 0, copied = 0;
  int rc = sqlite3_wal_checkpoint_v2(_db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, &logged, &copied);
  if (rc == SQLITE_OK) _logPages = 0;
  else if (rc != SQLITE_BUSY)
    Debug::LogError(_owner + ": cannot checkpoint the log at close: " + sqlite3_errmsg(_db));
}

}  // namespace engine
