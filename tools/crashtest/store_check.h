// CheckStore: opens a copy of a data folder's preferences store as the game opens it and
// judges it against the commit history: the file must pass SQLite's integrity check, every
// key must hold a sound value (CommitHistory), and the player records (UserData,
// SettingData, SaveGameData) must parse and read without a problem, as must every other
// stored text that is a JSON document.
#pragma once

#include <string>
#include <vector>

#include "tools/crashtest/commit_history.h"

namespace crashtest {

struct StoreVerdict {
  bool opened = false;
  std::vector<std::string> lost;     // "key: holds an older value" ...
  std::vector<std::string> corrupt;  // "integrity: ...", "UserData: ..." ...
  size_t keys = 0;

  bool sound() const { return opened && lost.empty() && corrupt.empty(); }
};

// dataDir holds prefs.sqlite (and its -wal, -shm); scratchDir is emptied and receives the
// copy that is opened, so the folder itself is left exactly as the kill left it. Not
// thread-safe (the preferences store is one per process).
StoreVerdict CheckStore(const std::string& dataDir, const std::string& scratchDir, const CommitHistory& history);

// Whether a stored text reads as the game reads it; the problem otherwise.
bool RecordReads(const std::string& key, const std::string& text, std::string& problem);

}  // namespace crashtest
