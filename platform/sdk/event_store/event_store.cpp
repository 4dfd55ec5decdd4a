/*
 * Keeps one SQLite connection open on the current data folder's file and runs appends and queries
 * through it. Write and Read both start with Open, which reuses the connection while the path is
 * unchanged and otherwise closes it, opens the new file and recreates the registered tables.
 * Prepare then hands out a cached statement, Bind fills it, and the caller steps and resets it. A
 * process-wide counter moves along the way to tell readers that rows may differ.
 */
#include "platform/sdk/event_store/event_store.h"

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>

#include "platform/engine/application.h"
#include "platform/engine/debug.h"
#include "platform/engine/engine.h"
#include "platform/engine/json_text.h"
#include "platform/engine/store_journal.h"

namespace sdk {

namespace {
// Shared by every store in the process. Relaxed order is enough because the number only signals a
// possible change and guards no other data.
std::atomic<uint64_t> g_changes{0};
void Changed() { g_changes.fetch_add(1, std::memory_order_relaxed); }
}  // namespace

uint64_t EventStore::ChangeCount() { return g_changes.load(std::memory_order_relaxed); }

EventStore& EventStore::Get() { return engine::Engine::Get().Subsystem<EventStore>(); }

EventStore::~EventStore() { Close(); }

std::string EventStore::FilePath() {
  return (std::filesystem::path(engine::Application::persistentDataPath()) / kFileName).string();
}

double EventStore::Now() {
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

// The text is remembered even when the file cannot be opened, so a later successful Open still
// creates the table. When Open has just opened the file it has already run the whole list, and the
// Exec here runs createSql a second time, so the statement has to accept a table that exists.
void EventStore::EnsureTable(const std::string& createSql) {
  if (std::find(_tables.begin(), _tables.end(), createSql) == _tables.end()) _tables.push_back(createSql);
  if (Open()) Exec(createSql);
}

bool EventStore::Open() {
  std::string file = FilePath();
  if (_db && _path == file) return true;
  if (!_db && _failedPath == file) return false;  // said once already; the game goes on without it
  Close();
  Changed();
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ec);
  std::error_code missing;
  // Checked before opening, because SQLITE_OPEN_CREATE may create the file and the answer would be
  // lost.
  const bool fresh = !std::filesystem::exists(file, missing);
  if (sqlite3_open_v2(file.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    engine::Debug::LogError("EventStore: cannot open " + file + ": " + (_db ? sqlite3_errmsg(_db) : "out of memory") +
                            "; events are not recorded");
    // SQLite can hand back a handle even when opening fails, and it still has to be closed.
    Close();
    _failedPath = file;
    return false;
  }
  _path = file;
  _failedPath.clear();
  sqlite3_busy_timeout(_db, 2000);
  // A committed row survives a crash of the process, and readers (the sqlite3 tool) never
  // block the game.
  _journal.SetUp(_db, fresh, "EventStore");
  // Rows are appended and rarely read: a 256 KiB page cache (SQLite's default is 2 MiB,
  // filled as the file grows over a long session) is plenty.
  Exec("PRAGMA cache_size=-256");
  for (auto& t : _tables) Exec(t);
  return true;
}

void EventStore::Close() {
  if (_db) Changed();
  // sqlite3_close refuses a connection that still has unfinalized statements, so these go first.
  for (auto& [sql, st] : _statements) sqlite3_finalize(st);
  _statements.clear();
  if (_db) {
    _journal.BeforeClose();
    sqlite3_close(_db);
  }
  _db = nullptr;
  _path.clear();
}

bool EventStore::Exec(const std::string& sql) {
  Changed();
  return engine::StoreJournal::Exec(_db, sql.c_str(), "EventStore");
}

sqlite3_stmt* EventStore::Prepare(const std::string& sql) {
  auto it = _statements.find(sql);
  if (it != _statements.end()) return it->second;
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(_db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
    engine::Debug::LogError(std::string("EventStore: ") + sqlite3_errmsg(_db) + " in " + sql);
    return nullptr;
  }
  _statements.emplace(sql, st);
  return st;
}

bool EventStore::Bind(sqlite3_stmt* st, const std::vector<SqlValue>& values) {
  // A cached statement keeps its last run and values: binding needs it reset, and clearing makes
  // any parameter beyond the given values NULL instead of a leftover.
  sqlite3_reset(st);
  sqlite3_clear_bindings(st);
  for (size_t i = 0; i < values.size(); ++i) {
    int index = static_cast<int>(i) + 1;
    const SqlValue& v = values[i];
    int rc = SQLITE_OK;
    if (auto* n = std::get_if<int64_t>(&v)) rc = sqlite3_bind_int64(st, index, *n);
    else if (auto* d = std::get_if<double>(&v)) rc = sqlite3_bind_double(st, index, *d);
    else if (auto* s = std::get_if<std::string>(&v))
      rc = sqlite3_bind_text(st, index, s->c_str(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
    else rc = sqlite3_bind_null(st, index);
    if (rc != SQLITE_OK) {
      engine::Debug::LogError(std::string("EventStore: cannot bind value ") + std::to_string(index) + ": " +
                              sqlite3_errmsg(_db));
      return false;
    }
  }
  return true;
}

bool EventStore::Write(const std::string& sql, const std::vector<SqlValue>& values) {
  if (!Open()) return false;
  sqlite3_stmt* st = Prepare(sql);
  // Every text enters the store as UTF-8: names, values and attribution fields can come from
  // anywhere, and a stored byte that is not UTF-8 would break every later reader.
  std::vector<SqlValue> cleaned = values;
  for (auto& v : cleaned)
    if (auto* s = std::get_if<std::string>(&v); s && !engine::IsValidUtf8(*s)) *s = engine::CleanUtf8(*s);
  if (!st || !Bind(st, cleaned)) return false;
  Changed();
  int rc = sqlite3_step(st);
  sqlite3_reset(st);
  if (rc != SQLITE_DONE) {
    engine::Debug::LogError(std::string("EventStore: cannot write: ") + sqlite3_errmsg(_db));
    return false;
  }
  return true;
}

std::vector<std::vector<SqlValue>> EventStore::Read(const std::string& sql, const std::vector<SqlValue>& values) {
  std::vector<std::vector<SqlValue>> rows;
  if (!Open()) return rows;
  sqlite3_stmt* st = Prepare(sql);
  if (!st || !Bind(st, values)) return rows;
  // A statement that returns rows can also modify them, as INSERT with RETURNING does, and must
  // then count as a change.
  if (!sqlite3_stmt_readonly(st)) Changed();
  int rc;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    std::vector<SqlValue> row;
    for (int i = 0; i < sqlite3_column_count(st); ++i) {
      switch (sqlite3_column_type(st, i)) {
        case SQLITE_INTEGER: row.emplace_back(static_cast<int64_t>(sqlite3_column_int64(st, i))); break;
        case SQLITE_FLOAT: row.emplace_back(sqlite3_column_double(st, i)); break;
        case SQLITE_NULL: row.emplace_back(nullptr); break;
        default: {
          // Blobs land here too. The text is fetched before its length because that call may
          // convert the value, and the byte count keeps text with embedded zeros whole.
          const unsigned char* t = sqlite3_column_text(st, i);
          row.emplace_back(std::string(t ? reinterpret_cast<const char*>(t) : "",
                                       static_cast<size_t>(sqlite3_column_bytes(st, i))));
        }
      }
    }
    rows.push_back(std::move(row));
  }
  if (rc != SQLITE_DONE) engine::Debug::LogError(std::string("EventStore: cannot read: ") + sqlite3_errmsg(_db));
  // Ends the read even after an error, so the cached statement does not keep its lock on the file.
  sqlite3_reset(st);
  return rows;
}

}  // namespace sdk
