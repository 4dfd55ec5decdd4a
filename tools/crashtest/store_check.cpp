/*
 * Copies a store into a scratch folder, opens the copy through the process-wide PlayerPrefs and
 * gathers what is wrong with it. Stored keys are judged first, then the keys the history names but
 * the store does not hold. Text values also go through RecordReads, which looks at their form and
 * not at the history.
 */
#include "tools/crashtest/store_check.h"

#include <algorithm>
#include <filesystem>
#include <variant>

#include "game/config/const.h"
#include "game/save/save_game_data.h"
#include "game/save/setting_data.h"
#include "game/save/user_data.h"
#include "platform/engine/application.h"
#include "platform/engine/json_text.h"
#include "platform/engine/prefs.h"

namespace fs = std::filesystem;

namespace crashtest {

namespace {

// The record built from the document is thrown away; only the problems FromJson lists matter, and
// the first one is passed on.
template <class Record>
bool ReadsAs(const nlohmann::ordered_json& doc, std::string& problem) {
  std::vector<std::string> problems;
  (void)Record::FromJson(doc, problems);
  if (problems.empty()) return true;
  problem = problems.front();
  return false;
}

}  // namespace

bool RecordReads(const std::string& key, const std::string& text, std::string& problem) {
  bool record = key == CONST::PLAYER_PREF_USER_DATA || key == CONST::PLAYER_PREF_SETTING_DATA ||
                key == CONST::PLAYER_PREF_SAVE_GAME_DATA;
  size_t first = text.find_first_not_of(" \t\r\n");
  bool looksJson = first != std::string::npos && (text[first] == '{' || text[first] == '[');
  // Other keys may hold plain text, which passes unless it begins with a brace or bracket. A
  // player record is parsed whatever it begins with, so a blank one is a problem.
  if (!record && !looksJson) return true;
  std::string why;
  auto doc = engine::ParseJson<nlohmann::ordered_json>(text, &why);
  if (doc.is_discarded()) {
    problem = "not JSON (" + why + ")";
    return false;
  }
  if (!record) return true;
  if (!doc.is_object()) {
    problem = "not a JSON object";
    return false;
  }
  if (key == CONST::PLAYER_PREF_USER_DATA) return ReadsAs<UserData>(doc, problem);
  if (key == CONST::PLAYER_PREF_SETTING_DATA) return ReadsAs<SettingData>(doc, problem);
  return ReadsAs<SaveGameData>(doc, problem);
}

StoreVerdict CheckStore(const std::string& dataDir, const std::string& scratchDir, const CommitHistory& history) {
  StoreVerdict verdict;
  std::error_code ec;
  engine::PlayerPrefs::Close();
  fs::remove_all(scratchDir, ec);
  fs::create_directories(scratchDir, ec);
  // SQLite keeps commits not yet checkpointed in the -wal file; without it the copy could lack the
  // newest values and be judged lost. A file that does not exist is skipped without a problem.
  for (const char* name : {"prefs.sqlite", "prefs.sqlite-wal", "prefs.sqlite-shm"}) {
    fs::path from = fs::path(dataDir) / name;
    if (fs::exists(from, ec)) fs::copy_file(from, fs::path(scratchDir) / name, fs::copy_options::overwrite_existing, ec);
    if (ec) verdict.corrupt.push_back(std::string("cannot copy ") + name + ": " + ec.message());
  }
  engine::Application::Reset(scratchDir);
  std::string problem;
  verdict.opened = engine::PlayerPrefs::CheckIntegrity(&problem);
  // A store that fails here is not judged key by key, so keys stays 0 and lost stays empty.
  if (!verdict.opened) {
    verdict.corrupt.push_back("integrity: " + problem);
    engine::PlayerPrefs::Close();
    return verdict;
  }
  auto all = engine::PlayerPrefs::All();
  verdict.keys = all.size();
  std::vector<std::string> seen;
  for (auto& [key, value] : all) {
    seen.push_back(key);
    std::string digest = engine::PlayerPrefs::Digest(value);
    Verdict v = history.Judge(key, digest);
    if (v == Verdict::Lost) verdict.lost.push_back(key + ": holds an older value");
    if (v == Verdict::Corrupt) verdict.corrupt.push_back(key + ": holds a value never written");
    // Independent of the digest: a value that was committed as logged can still fail to read, and
    // one key can add two entries.
    if (auto* text = std::get_if<std::string>(&value); text && !RecordReads(key, *text, problem))
      verdict.corrupt.push_back(key + ": " + problem);
  }
  for (auto& key : history.Keys()) {
    // Keys found in the store were judged above. A missing key is sound if its last commit was a
    // deletion or it has no commit.
    if (std::find(seen.begin(), seen.end(), key) != seen.end()) continue;
    Verdict v = history.Judge(key, AbsentDigest);
    if (v == Verdict::Lost) verdict.lost.push_back(key + ": missing after its commit");
    if (v == Verdict::Corrupt) verdict.corrupt.push_back(key + ": missing");
  }
  engine::PlayerPrefs::Close();
  return verdict;
}

}  // namespace crashtest
