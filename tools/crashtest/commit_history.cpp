/*
 * Replays commit logs into a per-key history and judges stored digests against it. Each complete
 * line updates one key, and since histories carry over from log to log, a chain's logs must be
 * read in the order of its runs.
 */
#include "tools/crashtest/commit_history.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace crashtest {

namespace {
// "S\tkey\tdigest" with S one of P, C, F.
bool Split(const std::string& line, char& step, std::string& key, std::string& digest) {
  size_t a = line.find('\t');
  // The step is one character, so the first tab must be at index 1: in "P\tgold\t-" the tabs are
  // at 1 and 6.
  if (a != 1) return false;
  size_t b = line.find('\t', a + 1);
  if (b == std::string::npos || line.find('\t', b + 1) != std::string::npos) return false;
  step = line[0];
  key = line.substr(a + 1, b - a - 1);
  digest = line.substr(b + 1);
  if (step != 'P' && step != 'C' && step != 'F') return false;
  return !key.empty() && (digest == AbsentDigest || digest.size() == 16);
}
}  // namespace

void CommitHistory::ReadText(const std::string& text) {
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) break;  // a cut last line: its step never finished
    std::string line = text.substr(start, end - start);
    start = end + 1;
    char step = 0;
    std::string key, digest;
    if (!Split(line, step, key, digest)) {
      ++_malformed;
      continue;
    }
    KeyHistory& h = _keys[key];
    if (step == 'P') {
      h.pending = digest;
    } else if (step == 'C') {
      h.committed.push_back(digest);
      h.pending.clear();
      ++_commits;
    } else {
      // The last committed digest stays the expected one; the refused digest is no longer accepted
      // as pending.
      h.pending.clear();
      ++_failures;
    }
  }
}

bool CommitHistory::ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::stringstream text;
  text << in.rdbuf();
  ReadText(text.str());
  return true;
}

std::string CommitHistory::Expected(const std::string& key) const {
  auto it = _keys.find(key);
  if (it == _keys.end() || it->second.committed.empty()) return AbsentDigest;
  return it->second.committed.back();
}

Verdict CommitHistory::Judge(const std::string& key, const std::string& stored) const {
  auto it = _keys.find(key);
  if (it == _keys.end()) return stored == AbsentDigest ? Verdict::Sound : Verdict::Corrupt;
  const KeyHistory& h = it->second;
  if (stored == Expected(key)) return Verdict::Sound;
  // With A and B committed and C pending, B and C are sound, A or a missing key is lost, and D is
  // corrupt. This test precedes the absent one so that a deletion under way counts as sound.
  if (!h.pending.empty() && stored == h.pending) return Verdict::Sound;
  // The key held this value (or was absent) before: a commit went missing.
  if (stored == AbsentDigest) return Verdict::Lost;
  if (std::find(h.committed.begin(), h.committed.end(), stored) != h.committed.end()) return Verdict::Lost;
  return Verdict::Corrupt;
}

std::vector<std::string> CommitHistory::Keys() const {
  std::vector<std::string> keys;
  for (auto& [key, h] : _keys) keys.push_back(key);
  return keys;
}

}  // namespace crashtest
