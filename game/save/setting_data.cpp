/*
 * Converts the settings to JSON and back; a member renamed in one direction must be renamed in the
 * other.
 */
#include "game/save/setting_data.h"

#include "game/save/record_json.h"

nlohmann::ordered_json SettingData::ToJson() const {
  nlohmann::ordered_json j;
  j["HasRate"] = _hasRate;
  j["Sound"] = _sound;
  j["Music"] = _music;
  j["Notification"] = _notification;
  j["Vibration"] = _vibration;
  return j;
}

SettingData SettingData::FromJson(const nlohmann::ordered_json& object, std::vector<std::string>& problems) {
  // The reads fill the fields directly, not through the setters, so OnValueChanged is not run.
  SettingData d;
  RecordReader r(object);
  r.Read("HasRate", d._hasRate);
  r.Read("Sound", d._sound);
  r.Read("Music", d._music);
  r.Read("Notification", d._notification);
  r.Read("Vibration", d._vibration);
  problems = r.Problems();
  return d;
}
