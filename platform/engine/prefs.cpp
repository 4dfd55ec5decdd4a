/*
 * Keeps the preferences in one SQLite table of key, type and value. Calls reach it through Db,
 * which opens the store on first use and opens another when the data path changes. Setters go
 * through Write, which skips a value already stored; getters go through Lookup and Read and fall
 * back to the caller's default when the key is absent or holds another type. While the commit log
 * is open, a write or delete is framed by one line before it and one after.
 */
#include "platform/engine/prefs.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>

#include "platform/engine/application.h"
#include "platform/engine/debug.h"
#include "platform/engine/store_journal.h"

namespace engine {

namespace {
// Types as stored in the "type" column.
enum StoredType { kInt = 0, kFloat = 1, kString = 2 };

// The commit log of crash trials (see PlayerPrefs::CommitLogVariable), opened with the
// store: one line per step, each in a single append, so a kill leaves whole lines (at most
// the last one cut).
class CommitLog {
 public:
  CommitLog() = default;
  CommitLog(const CommitLog&) = delete;
  CommitLog& operator=(const CommitLog&) = delete;
  ~CommitLog() { Close(); }

  void Open() {
    Close();
    const char* path = std::getenv(PlayerPrefs::CommitLogVariable);
    if (!path || !*path) return;
    // O_APPEND keeps the lines of earlier runs and puts each write at the end; O_CLOEXEC keeps the
    // descriptor out of programs started from here.
    _fd = ::open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (_fd < 0) Debug::LogError(std::string("Preferences: cannot open the commit log ") + path + ": " + std::strerror(errno));
  }
  void Close() {
    if (_fd >= 0) ::close(_fd);
    _fd = -1;
  }
  bool enabled() const { return _fd >= 0; }
  // Does nothing while the log is closed, so callers need not ask first. A failed append is
  // reported once per log object, not for each line.
  void Line(char step, const std::string& key, const std::string& digest) {
    if (_fd < 0) return;
    std::string line = std::string(1, step) + "\t" + key + "\t" + digest + "\n";
    if (::write(_fd, line.data(), line.size()) != static_cast<ssize_t>(line.size()) && !_warned) {
      _warned = true;
      Debug::LogError(std::string("Preferences: cannot append to the commit log: ") + std::strerror(errno));
    }
  }

 private:
  int _fd = -1;
  bool _warned = false;
};

struct Store {
  sqlite3* db = nullptr;
  StoreJournal journal;
  CommitLog log;
  std::string path;
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* select = nullptr;

  bool Open(const std::string& file) {
    path = file;
    log.Open();
    std::error_code missing;
    // Asked before the open, which creates the file and would make a new store look like an old
    // one.
    const bool fresh = !std::filesystem::exists(file, missing);
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr) != SQLITE_OK) {
      Debug::LogError("Preferences: cannot open " + file + ": " + (db ? sqlite3_errmsg(db) : "out of memory"));
      // SQLite can hand back a handle even when opening fails, so it is closed here, after its
      // message has been read.
      Close();
      return false;
    }
    // Waits up to two seconds for another connection's lock before a statement fails as busy.
    sqlite3_busy_timeout(db, 2000);
    // A committed write survives a crash or kill of the program; only a power cut can take
    // the last commits since the log was last synced (never a half-written record).
    journal.SetUp(db, fresh, "Preferences");
    Exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)");
    // Prepared once and reused by each write. For a key already present, type and value change in
    // the same statement, so they cannot get out of step.
    sqlite3_prepare_v2(db, "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
                           "ON CONFLICT(key) DO UPDATE SET type=excluded.type, value=excluded.value",
                       -1, &upsert, nullptr);
    sqlite3_prepare_v2(db, "SELECT type, value FROM prefs WHERE key=?1", -1, &select, nullptr);
    return upsert && select;
  }

  void Exec(const char* sql) { StoreJournal::Exec(db, sql, "Preferences"); }

  // The statements are finalized first, because sqlite3_close refuses a connection that still has
  // some. Clearing the pointers lets the destructor call this again without effect.
  void Close() {
    if (upsert) sqlite3_finalize(upsert);
    if (select) sqlite3_finalize(select);
    upsert = select = nullptr;
    if (db) {
      journal.BeforeClose();
      sqlite3_close(db);
    }
    db = nullptr;
    log.Close();
  }
  ~Store() { Close(); }
};

// Never destroyed, so closing the store is safe at any point of the program's end, in
// whatever order the static objects go; the file itself is closed when the program exits.
std::unique_ptr<Store>& Current() {
  static auto* store = new std::unique_ptr<Store>();
  // The static's initializer runs once, so the exit handler is registered a single time.
  static const bool closedAtExit = (std::atexit([] { PlayerPrefs::Close(); }), true);
  (void)closedAtExit;
  return *store;
}

// When SQLite cannot open the file, the Store stays in place without a db, so later calls for the
// same path get null at once and do not retry until Close.
Store* Db() {
  auto& s = Current();
  std::string file = (std::filesystem::path(Application::persistentDataPath()) / "prefs.sqlite").string();
  if (s && s->path == file) return s->db ? s.get() : nullptr;
  // The assignment destroys the store of the former path, which closes it.
  s = std::make_unique<Store>();
  if (!s->Open(file)) return nullptr;
  return s.get();
}

PlayerPrefs::Value Read(sqlite3_stmt* st, int typeCol, int valueCol);

// The stored value of key, if any.
std::optional<PlayerPrefs::Value> Lookup(Store& s, const std::string& key) {
  // The statement is shared between look-ups, and SQLite refuses to bind to one that is still in
  // the middle of a run.
  sqlite3_reset(s.select);
  sqlite3_bind_text(s.select, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  std::optional<PlayerPrefs::Value> out;
  if (sqlite3_step(s.select) == SQLITE_ROW) out = Read(s.select, 0, 1);
  // Read has copied the value by now; the reset invalidates the column's text and ends the read,
  // so none is left open when Write goes on to its upsert.
  sqlite3_reset(s.select);
  return out;
}

// The comparison with the stored value covers its type: int 1 over a stored float 1.0 counts as a
// change and is written.
void Write(const std::string& key, int type, const PlayerPrefs::Value& v) {
  Store* s = Db();
  if (!s) return;
  // A record that already holds this value is not written again (no commit, no sync).
  if (auto stored = Lookup(*s, key); stored && *stored == v) return;
  CommitLog& log = s->log;
  std::string digest = log.enabled() ? PlayerPrefs::Digest(v) : std::string();
  // P goes out before the statement and C or F after it, so a kill in between leaves a P with no
  // closing line.
  log.Line('P', key, digest);
  sqlite3_reset(s->upsert);
  sqlite3_bind_text(s->upsert, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  sqlite3_bind_int(s->upsert, 2, type);
  // A double holds every float exactly, so the cast back in Read returns the number that was
  // stored.
  if (auto* i = std::get_if<int>(&v)) sqlite3_bind_int(s->upsert, 3, *i);
  else if (auto* f = std::get_if<float>(&v)) sqlite3_bind_double(s->upsert, 3, *f);
  else {
    auto& str = std::get<std::string>(v);
    sqlite3_bind_text(s->upsert, 3, str.c_str(), static_cast<int>(str.size()), SQLITE_TRANSIENT);
  }
  bool stored = sqlite3_step(s->upsert) == SQLITE_DONE;
  if (!stored) Debug::LogError("Preferences: cannot store '" + key + "': " + sqlite3_errmsg(s->db));
  sqlite3_reset(s->upsert);
  log.Line(stored ? 'C' : 'F', key, digest);
}

// Any type code other than kInt and kFloat is read as a string.
PlayerPrefs::Value Read(sqlite3_stmt* st, int typeCol, int valueCol) {
  int type = sqlite3_column_int(st, typeCol);
  if (type == kInt) return sqlite3_column_int(st, valueCol);
  if (type == kFloat) return static_cast<float>(sqlite3_column_double(st, valueCol));
  const unsigned char* t = sqlite3_column_text(st, valueCol);
  // Asked after the text, because fetching the text may convert the value and the count must
  // belong to the converted form. Building the string from the count keeps zero bytes inside it; a
  // null column has count 0 and gives an empty string.
  int n = sqlite3_column_bytes(st, valueCol);
  return std::string(t ? reinterpret_cast<const char*>(t) : "", static_cast<size_t>(n));
}
}  // namespace

void PlayerPrefs::SetInt(const std::string& key, int value) { Write(key, kInt, value); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { Write(key, kFloat, value); }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Write(key, kString, value); }

// Empty both for an absent key and for a store that does not open.
std::optional<PlayerPrefs::Value> PlayerPrefs::Get(const std::string& key) {
  Store* s = Db();
  if (!s) return std::nullopt;
  return Lookup(*s, key);
}

// Nothing is converted between types: a key written by SetFloat gives d here.
int PlayerPrefs::GetInt(const std::string& key, int d) {
  auto v = Get(key);
  if (v)
    if (auto* i = std::get_if<int>(&*v)) return *i;
  return d;
}

float PlayerPrefs::GetFloat(const std::string& key, float d) {
  auto v = Get(key);
  if (v)
    if (auto* f = std::get_if<float>(&*v)) return *f;
  return d;
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& d) {
  auto v = Get(key);
  if (v)
    if (auto* s = std::get_if<std::string>(&*v)) return *s;
  return d;
}

bool PlayerPrefs::HasKey(const std::string& key) { return Get(key).has_value(); }

void PlayerPrefs::DeleteKey(const std::string& key) {
  Store* s = Db();
  if (!s) return;
  CommitLog& log = s->log;
  log.Line('P', key, "-");
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(s->db, "DELETE FROM prefs WHERE key=?1", -1, &st, nullptr);
  sqlite3_bind_text(st, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  // Deleting an absent key also ends in SQLITE_DONE, so it is logged as C.
  bool deleted = sqlite3_step(st) == SQLITE_DONE;
  if (!deleted) Debug::LogError("Preferences: cannot delete '" + key + "': " + sqlite3_errmsg(s->db));
  sqlite3_finalize(st);
  log.Line(deleted ? 'C' : 'F', key, "-");
}

void PlayerPrefs::DeleteAll() {
  Store* s = Db();
  if (!s) return;
  CommitLog& log = s->log;
  // Collected before the delete, since the table cannot name the keys afterwards; with the log
  // closed the full read is skipped.
  std::vector<std::string> keys;
  if (log.enabled())
    for (auto& [key, value] : All()) keys.push_back(key);
  for (auto& key : keys) log.Line('P', key, "-");
  char* err = nullptr;
  bool deleted = sqlite3_exec(s->db, "DELETE FROM prefs", nullptr, nullptr, &err) == SQLITE_OK;
  if (!deleted) Debug::LogError(std::string("Preferences: cannot delete every key: ") + (err ? err : "error"));
  // The message is allocated by SQLite and must go back to it; null is accepted.
  sqlite3_free(err);
  for (auto& key : keys) log.Line(deleted ? 'C' : 'F', key, "-");
}

std::vector<std::pair<std::string, PlayerPrefs::Value>> PlayerPrefs::All() {
  std::vector<std::pair<std::string, Value>> out;
  Store* s = Db();
  if (!s) return out;
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(s->db, "SELECT key, type, value FROM prefs ORDER BY key", -1, &st, nullptr);
  while (sqlite3_step(st) == SQLITE_ROW) {
    const unsigned char* k = sqlite3_column_text(st, 0);
    out.emplace_back(k ? reinterpret_cast<const char*>(k) : "", Read(st, 1, 2));
  }
  sqlite3_finalize(st);
  return out;
}

// The next call that needs the store opens it anew, also after a failed open.
void PlayerPrefs::Close() { Current().reset(); }

bool PlayerPrefs::CheckIntegrity(std::string* problem) {
  Store* s = Db();
  if (!s) {
    if (problem) *problem = "the store does not open";
    return false;
  }
  sqlite3_stmt* st = nullptr;
  std::string verdict;
  if (sqlite3_prepare_v2(s->db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK) {
    // SQLite answers with a single row, ok, or with rows describing problems, which are joined
    // into one text.
    while (sqlite3_step(st) == SQLITE_ROW) {
      const unsigned char* t = sqlite3_column_text(st, 0);
      verdict += (verdict.empty() ? "" : "; ") + std::string(t ? reinterpret_cast<const char*>(t) : "");
    }
  } else {
    verdict = sqlite3_errmsg(s->db);
  }
  sqlite3_finalize(st);
  if (verdict == "ok") return true;
  if (problem) *problem = verdict.empty() ? "no answer from the integrity check" : verdict;
  return false;
}

std::string PlayerPrefs::Digest(const Value& value) {
  // FNV-1a over a type letter and the value's exact bytes (a float by its bit pattern).
  std::string bytes;
  // The letter keeps types apart: int 1 becomes i1, the string 1 becomes s1.
  if (auto* i = std::get_if<int>(&value)) bytes = "i" + std::to_string(*i);
  else if (auto* f = std::get_if<float>(&value)) {
    uint32_t bits = 0;
    std::memcpy(&bits, f, sizeof bits);
    bytes = "f" + std::to_string(bits);
  } else bytes = "s" + std::get<std::string>(value);
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
  // Sixteen hex digits and the closing zero.
  char out[17];
  std::snprintf(out, sizeof out, "%016" PRIx64, h);
  return out;
}

std::string PlayerPrefs::FilePath() {
  return (std::filesystem::path(Application::persistentDataPath()) / "prefs.sqlite").string();
}

}  // namespace engine
