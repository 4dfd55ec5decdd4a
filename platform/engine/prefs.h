// PlayerPrefs: the key-value preferences store (int, float and string values) in an
// SQLite file "prefs.sqlite" under the data folder. Every write is its own committed
// transaction in WAL mode (synchronous NORMAL), so a write that returns survives a crash
// or kill of the process and no record is ever half-written; writing the value a key
// already holds writes nothing.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class PlayerPrefs {
 public:
  using Value = std::variant<int, float, std::string>;

  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);
  static int GetInt(const std::string& key, int defaultValue = 0);
  static float GetFloat(const std::string& key, float defaultValue = 0.0f);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  // Writes are committed as they happen; kept for callers that ask for it.
  static void Save() {}

  static std::optional<Value> Get(const std::string& key);
  static std::vector<std::pair<std::string, Value>> All();

  // The store opens on first use in the application's data folder.
  static void Close();
  static std::string FilePath();

  // Whether the store's file opens and SQLite finds it whole (its integrity check); the
  // reason otherwise. Opens the store as any read does.
  static bool CheckIntegrity(std::string* problem = nullptr);

  // A 16-hex-digit fingerprint of a value (its type and bytes): what the commit log holds.
  static std::string Digest(const Value& value);
  // The commit log, for crash trials only: when the environment variable
  // "MB_PREFS_COMMIT_LOG" names a file when the store opens, every write appends
  // "P\t<key>\t<digest>" before it is committed and "C\t..." (committed) or "F\t..."
  // (failed) after; a deleted key has the digest "-". Nothing is written without it.
  static constexpr const char* CommitLogVariable = "MB_PREFS_COMMIT_LOG";
};

}  // namespace engine
