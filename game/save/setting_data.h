// SettingData: the player's settings (sound, music, notification, vibration, rated).
// Every setter stores the value and then runs OnValueChanged, through which DataManager
// writes the record and runs its settings callbacks. Stored as JSON under "SettingData".
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class SettingData {
 public:
  std::function<void()> OnValueChanged;  // never stored

  bool HasRate() const { return _hasRate; }
  bool Sound() const { return _sound; }
  bool Music() const { return _music; }
  bool Notification() const { return _notification; }
  bool Vibration() const { return _vibration; }

  void SetHasRate(bool v) { Set(_hasRate, v); }
  void SetSound(bool v) { Set(_sound, v); }
  void SetMusic(bool v) { Set(_music, v); }
  void SetNotification(bool v) { Set(_notification, v); }
  void SetVibration(bool v) { Set(_vibration, v); }

  nlohmann::ordered_json ToJson() const;
  static SettingData FromJson(const nlohmann::ordered_json& object, std::vector<std::string>& problems);

 private:
  void Set(bool& field, bool value) {
    field = value;
    if (OnValueChanged) OnValueChanged();
  }

  bool _hasRate = false;
  bool _sound = true;
  bool _music = true;
  bool _notification = true;
  bool _vibration = false;
};
