/*
 * Converts the player profile to a JSON object and back, with one member name for each field of
 * Record. A field added to Record needs a line in both functions, or its value does not survive a
 * restart.
 */
#include "game/save/user_data.h"

#include "game/save/record_json.h"

nlohmann::ordered_json UserData::ToJson() const {
  nlohmann::ordered_json j;
  j["CurrentLevel"] = _record.CurrentLevel;
  j["Gem"] = _record.Gem;
  j["Key"] = _record.Key;
  j["IsFirstOpen"] = _record.IsFirstOpen;
  j["ReceiveFirstOpenGem"] = _record.ReceiveFirstOpenGem;
  j["IsFirstTimePlaying"] = _record.IsFirstTimePlaying;
  j["IsShowIntro"] = _record.IsShowIntro;
  j["IsAcceptGDPR"] = _record.IsAcceptGDPR;
  j["IsReceiveFreeSkin"] = _record.IsReceiveFreeSkin;
  return j;
}

UserData UserData::FromJson(const nlohmann::ordered_json& object, std::vector<std::string>& problems) {
  // Filled past the setters, so loading does not run OnValueChanged.
  UserData d;
  RecordReader r(object);
  r.ReadCount("CurrentLevel", d._record.CurrentLevel);
  r.Read("Gem", d._record.Gem);
  r.Read("Key", d._record.Key);
  r.Read("IsFirstOpen", d._record.IsFirstOpen);
  r.Read("ReceiveFirstOpenGem", d._record.ReceiveFirstOpenGem);
  r.Read("IsFirstTimePlaying", d._record.IsFirstTimePlaying);
  r.Read("IsShowIntro", d._record.IsShowIntro);
  r.Read("IsAcceptGDPR", d._record.IsAcceptGDPR);
  r.Read("IsReceiveFreeSkin", d._record.IsReceiveFreeSkin);
  // Assigned, not appended: what the caller already had in the list is replaced.
  problems = r.Problems();
  return d;
}
