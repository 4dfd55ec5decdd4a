#include "game/save/data_manager.h"

#include "game/config/const.h"
#include "platform/engine/debug.h"
#include "platform/engine/engine.h"
#include "platform/engine/json_text.h"
#include "platform/engine/prefs.h"

using engine::Debug;
using engine::PlayerPrefs;

namespace {

// A stored text that cannot be read must not cost the player the progress in it: the text
// is kept under a backup key before the record under the key is written again.
void KeepUnreadable(const std::string& key, const std::string& text, const std::string& why) {
  std::string backup = key + DataManager::UnreadableSuffix;
  PlayerPrefs::SetString(backup, text);
  Debug::LogError("Stored record \"" + key + "\" could not be read (" + why + "); its text is kept under \"" +
                  backup + "\"");
}

std::string Join(const std::vector<std::string>& parts) {
  std::string out;
  for (auto& p : parts) out += (out.empty() ? "" : "; ") + p;
  return out;
}

// Parses the stored text of one record; a text that is not a JSON object gives a new record.
template <class Record>
Record ReadRecord(const std::string& key, const std::string& text) {
  std::string why;
  auto doc = engine::ParseJson<nlohmann::ordered_json>(text, &why);
  if (doc.is_discarded() || !doc.is_object()) {
    KeepUnreadable(key, text, doc.is_discarded() ? why : "not a JSON object");
    return Record{};
  }
  std::vector<std::string> problems;
  Record record = Record::FromJson(doc, problems);
  if (!problems.empty()) KeepUnreadable(key, text, Join(problems));
  return record;
}

}  // namespace

DataManager& DataManager::Instance() { return engine::Engine::Get().Subsystem<DataManager>(); }

DataManager::DataManager() {
  if (PlayerPrefs::HasKey(CONST::PLAYER_PREF_USER_DATA)) {
    std::string text = PlayerPrefs::GetString(CONST::PLAYER_PREF_USER_DATA);
    Debug::Log("User Data: " + text);
    UserData = ReadRecord<::UserData>(CONST::PLAYER_PREF_USER_DATA, text);
  }
  UserData.OnValueChanged = [this] { SaveUserData(); };
  SaveUserData();

  if (PlayerPrefs::HasKey(CONST::PLAYER_PREF_SETTING_DATA)) {
    std::string text = PlayerPrefs::GetString(CONST::PLAYER_PREF_SETTING_DATA);
    Debug::Log("Setting Data: " + text);
    SettingData = ReadRecord<::SettingData>(CONST::PLAYER_PREF_SETTING_DATA, text);
  }
  SettingData.OnValueChanged = [this] { SaveSetting(); };
  SaveSetting();

  if (PlayerPrefs::HasKey(CONST::PLAYER_PREF_SAVE_GAME_DATA))
    SaveGameData =
        ReadRecord<::SaveGameData>(CONST::PLAYER_PREF_SAVE_GAME_DATA, PlayerPrefs::GetString(CONST::PLAYER_PREF_SAVE_GAME_DATA));
  SaveGame();
}

void DataManager::SaveUserData() {
  PlayerPrefs::SetString(CONST::PLAYER_PREF_USER_DATA, UserData.ToJson().dump());
  // By index: a callback may register another.
  for (size_t i = 0; i < OnUserChangeCallback.size(); ++i)
    if (OnUserChangeCallback[i]) OnUserChangeCallback[i]();
}

void DataManager::SaveSetting() {
  Debug::Log("Save Setting");
  PlayerPrefs::SetString(CONST::PLAYER_PREF_SETTING_DATA, SettingData.ToJson().dump());
  for (size_t i = 0; i < OnSettingChangeCallback.size(); ++i)
    if (OnSettingChangeCallback[i]) OnSettingChangeCallback[i]();
}

void DataManager::SaveGame() {
  PlayerPrefs::SetString(CONST::PLAYER_PREF_SAVE_GAME_DATA, SaveGameData.ToJson().dump());
}

void DataManager::SaveGame(const ::SaveGameData& record) {
  SaveGameData = record;
  SaveGame();
}
