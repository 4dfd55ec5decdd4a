#include "platform/sdk/event_store/event_store.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "platform/engine/application.h"
#include "platform/engine/debug.h"
#include "platform/engine/engine.h"

namespace sdk {

EventStore& EventStore::Get() { return engine::Engine::Get().Subsystem<EventStore>(); }

EventStore::~EventStore() { Close(); }

std::string EventStore::FilePath() {
  return (std::filesystem::path(engine::Application::persistentDataPath()) / kFileName).string();
}

double EventStore::Now() {
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

void EventStore::EnsureTable(const std::string& createSql) {
  if (std::find(_tables.begin(), _tables.end(), createSql) == _tables.end()) _tables.push_back(createSql);
  if (Open()) Exec(createSql);
}

bool EventStore::Open() {
  std::string file = FilePath();
  if (_db && _path == file) return true;
  Close();
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ec);
  if (sqlite3_open_v2(file.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    engine::Debug::LogError("EventStore: cannot open " + file + ": " + (_db ? sqlite3_errmsg(_db) : "out of memory"));
    Close();
    return false;
  }
  _path = file;
  sqlite3_busy_timeout(_db, 2000);
  // WAL with NORMAL sync: a committed row survives a crash of the process, and readers
  // (the sqlite3 tool) never block the game.
  Exec("PRAGMA journal_mode=WAL");
  Exec("PRAGMA synchronous=NORMAL");
  for (auto& t : _tables) Exec(t);
  return true;
}

void EventStore::Close() {
  for (auto& [sql, st] : _statements) sqlite3_finalize(st);
  _statements.clear();
  if (_db) sqlite3_close(_db);
  _db = nullptr;
  _path.clear();
}

bool EventStore::Exec(const std::string& sql) {
  char* err = nullptr;
  if (sqlite3_exec(_db, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
    engine::Debug::LogError(std::string("EventStore: ") + (err ? err : "error") + " in " + sql);
    sqlite3_free(err);
    return false;
  }
  return true;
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

bool EventStore::Write(const std::string& sql, const std::vector<SqlValue>& values) {
  if (!Open()) return false;
  sqlite3_stmt* st = Prepare(sql);
  if (!st) return false;
  sqlite3_reset(st);
  sqlite3_clear_bindings(st);
  for (size_t i = 0; i < values.size(); ++i) {
    int index = static_cast<int>(i) + 1;
    const SqlValue& v = values[i];
    if (auto* n = std::get_if<int64_t>(&v)) sqlite3_bind_int64(st, index, *n);
    else if (auto* d = std::get_if<double>(&v)) sqlite3_bind_double(st, index, *d);
    else if (auto* s = std::get_if<std::string>(&v))
      sqlite3_bind_text(st, index, s->c_str(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
    else sqlite3_bind_null(st, index);
  }
  int rc = sqlite3_step(st);
  sqlite3_reset(st);
  if (rc != SQLITE_DONE) {
    engine::Debug::LogError(std::string("EventStore: cannot write: ") + sqlite3_errmsg(_db));
    return false;
  }
  return true;
}

}  // namespace sdk
