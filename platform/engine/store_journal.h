// The journal and sync settings the data folder's SQLite stores (preferences, analytics
// events) share: write-ahead log, NORMAL sync, no checkpoint when a store closes unless its
// log has grown past a bound, and the log of a file made at this start begun without a
// disk sync (docs/engine-io.md).
#pragma once

#include <string>

struct sqlite3;

namespace engine {

class StoreJournal {
 public:
  // Logs up to this many pages stay at close, for the next open to replay (about 1 ms of
  // start-up per MB); a longer one is checkpointed into the database and emptied.
  static constexpr int kPagesKeptAtClose = 256;
  // During play SQLite's own bound: a commit that takes the log past it checkpoints.
  static constexpr int kCheckpointPages = 1000;

  StoreJournal() = default;
  StoreJournal(const StoreJournal&) = delete;
  StoreJournal& operator=(const StoreJournal&) = delete;

  // Sets up db, just opened on its file. fresh: the file did not exist before the open, so
  // it holds nothing to lose. Failures are logged as "<owner>: ..." and leave SQLite's
  // defaults; the store still works, only slower or less durable. This object must outlive
  // the connection's use (it counts the log's pages after each commit).
  void SetUp(sqlite3* db, bool fresh, const std::string& owner);
  // Call before closing the connection: checkpoints and empties a log past
  // kPagesKeptAtClose (two disk syncs); a shorter one is left as it is, and so is a long
  // one while another connection reads the store (no waiting at quit).
  void BeforeClose();
  // Pages in the log after the last commit of this connection (0 before any).
  int logPages() const { return _logPages; }
  // Runs one statement on a store's connection; a failure is logged as "<owner>: <why> in
  // <sql>" and answered false.
  static bool Exec(sqlite3* db, const char* sql, const std::string& owner);

 private:
  static int OnCommit(void* self, sqlite3* db, const char* name, int pages);

  sqlite3* _db = nullptr;
  std::string _owner;
  int _logPages = 0;
};

}  // namespace engine
