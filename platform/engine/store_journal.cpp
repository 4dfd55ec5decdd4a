#include "platform/engine/store_journal.h"

#include <sqlite3.h>

#include "platform/engine/debug.h"

namespace engine {

namespace {
void Exec(sqlite3* db, const char* sql, const std::string& owner) {
  char* err = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
    Debug::LogError(owner + ": " + (err ? err : "error") + " in " + sql);
    sqlite3_free(err);
  }
}
}  // namespace

void SetUpStoreJournal(sqlite3* db, bool fresh, const std::string& owner) {
  // WAL with NORMAL sync: a commit is in the log (the operating system's file) before it
  // returns, so it survives a crash or kill of the program; the disk is synced only when
  // the log is checkpointed into the database (every 1,000 pages of log) and when a
  // checkpointed log starts over.
  //
  // A file made just now holds nothing to lose. Its switch to WAL and the log's first
  // commit (the log's header) go unsynced, so the folder and the log are first synced by
  // the first checkpoint, not at every fresh start. From then on NORMAL as for any file.
  Exec(db, fresh ? "PRAGMA synchronous=OFF" : "PRAGMA synchronous=NORMAL", owner);
  Exec(db, "PRAGMA journal_mode=WAL", owner);
  if (fresh) Exec(db, "PRAGMA user_version=0", owner);  // a write: begins the log
  Exec(db, "PRAGMA synchronous=NORMAL", owner);
  // Closing leaves the log as it is (the next open replays it) instead of checkpointing
  // it: a checkpoint syncs the log and the database, two disk syncs at every quit, and a
  // committed record needs neither to survive a crash of the program.
  if (sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr) != SQLITE_OK)
    Debug::LogError(owner + ": cannot keep the log at close: " + sqlite3_errmsg(db));
}

}  // namespace engine
