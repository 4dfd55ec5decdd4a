// EventStore: the SQLite file "analytics.sqlite" in the data folder, where the analytics,
// messaging and attribution clients append what they send. One per engine (a subsystem).
// Every write is one statement committed on its own, with every value bound as a
// parameter: no caller text ever becomes part of the SQL.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "platform/engine/store_journal.h"

struct sqlite3;
struct sqlite3_stmt;

namespace sdk {

using SqlValue = std::variant<std::nullptr_t, int64_t, double, std::string>;

class EventStore {
 public:
  static constexpr const char* kFileName = "analytics.sqlite";

  // The store of the running engine.
  static EventStore& Get();

  EventStore() = default;
  ~EventStore();
  EventStore(const EventStore&) = delete;
  EventStore& operator=(const EventStore&) = delete;

  // A table a client writes to; created at once and again whenever the file is reopened.
  void EnsureTable(const std::string& createSql);

  // Runs one statement with values bound to ?1, ?2, ... in order. False (and a log line)
  // when the file cannot be opened or the statement fails; nothing is half-written.
  bool Write(const std::string& sql, const std::vector<SqlValue>& values);

  // Runs one query with bound values and returns its rows; empty (and a log line) on
  // failure. For tools and the automation protocol, not for the game's own logic.
  std::vector<std::vector<SqlValue>> Read(const std::string& sql, const std::vector<SqlValue>& values = {});

  // The file in the current data folder.
  static std::string FilePath();

  // Moves on whenever what a store holds may have changed (a write, a statement that is not
  // a plain query, a file opened or closed), in any store of the process: a reader that saw
  // the same count saw the same rows.
  static uint64_t ChangeCount();

  // Wall-clock seconds since 1970, the "time" column of every table.
  static double Now();

 private:
  bool Open();
  void Close();
  sqlite3_stmt* Prepare(const std::string& sql);
  bool Exec(const std::string& sql);
  bool Bind(sqlite3_stmt* st, const std::vector<SqlValue>& values);

  sqlite3* _db = nullptr;
  engine::StoreJournal _journal;
  std::string _path;
  std::string _failedPath;  // the file that could not be opened, so the error is logged once
  std::vector<std::string> _tables;
  std::map<std::string, sqlite3_stmt*> _statements;
};

}  // namespace sdk
