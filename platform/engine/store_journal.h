// The journal and sync settings the data folder's SQLite stores (preferences, analytics
// events) share: write-ahead log, NORMAL sync, no checkpoint when a store closes, and the
// log of a file made at this start begun without a disk sync (docs/engine-io.md).
#pragma once

#include <string>

struct sqlite3;

namespace engine {

// Sets up db, just opened on its file. fresh: the file did not exist before the open, so
// it holds nothing to lose. Failures are logged as "<owner>: ..." and leave SQLite's
// defaults; the store still works, only slower or less durable.
void SetUpStoreJournal(sqlite3* db, bool fresh, const std::string& owner);

}  // namespace engine
