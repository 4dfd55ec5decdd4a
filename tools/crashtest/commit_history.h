// CommitHistory: what the preferences store's commit logs say was written, key by key, and
// the verdict on a stored value: the last committed value, or the one being committed
// when the program was killed, is sound; an older committed value (or the key missing
// after a commit) is lost; anything never written is corrupt.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace crashtest {

// A digest as the commit log writes it; "-" is a deleted (absent) key.
inline constexpr const char* AbsentDigest = "-";

enum class Verdict { Sound, Lost, Corrupt };

struct KeyHistory {
  std::vector<std::string> committed;  // digests in commit order
  std::string pending;                 // begun after the last commit, with no outcome; empty if none
};

class CommitHistory {
 public:
  // Reads one log after those read before (a run's log after the previous run's). A cut
  // last line (the program killed while appending) is ignored; a malformed line elsewhere
  // is counted in malformedLines().
  void ReadText(const std::string& text);
  bool ReadFile(const std::string& path);

  // The verdict on the stored digest of key (AbsentDigest when the key is not stored).
  Verdict Judge(const std::string& key, const std::string& storedDigest) const;
  // Every key the logs name.
  std::vector<std::string> Keys() const;
  // What the key should hold now: its last committed digest (AbsentDigest if none).
  std::string Expected(const std::string& key) const;
  int malformedLines() const { return _malformed; }
  size_t commits() const { return _commits; }
  size_t failures() const { return _failures; }

 private:
  std::map<std::string, KeyHistory> _keys;
  int _malformed = 0;
  size_t _commits = 0;
  size_t _failures = 0;
};

}  // namespace crashtest
