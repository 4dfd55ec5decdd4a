#include "game/save/user_data.h"

#include "game/save/record_json.h"

nlohmann::ordered_json UserData::ToJson() const {
  nlohmann::ordered_json j;
  j["CurrentLevel"] = _currentLevel;
  j["Gem"] = _gem;
  j["Key"] = _key;
  j["IsFirstOpen"] = _isFirstOpen;
  j["ReceiveFirstOpenGem"] = _receiveFirstOpenGem;
  j["IsFirstTimePlaying"] = _isFirstTimePlaying;
  j["IsShowIntro"] = _isShowIntro;
  j["IsAcceptGDPR"] = _isAcceptGDPR;
  j["IsReceiveFreeSkin"] = _isReceiveFreeSkin;
  return j;
}

UserData UserData::FromJson(const nlohmann::ordered_json& object, std::vector<std::string>& problems) {
  UserData d;
  RecordReader r(object);
  r.ReadCount("CurrentLevel", d._currentLevel);
  r.Read("Gem", d._gem);
  r.Read("Key", d._key);
  r.Read("IsFirstOpen", d._isFirstOpen);
  r.Read("ReceiveFirstOpenGem", d._receiveFirstOpenGem);
  r.Read("IsFirstTimePlaying", d._isFirstTimePlaying);
  r.Read("IsShowIntro", d._isShowIntro);
  r.Read("IsAcceptGDPR", d._isAcceptGDPR);
  r.Read("IsReceiveFreeSkin", d._isReceiveFreeSkin);
  problems = r.Problems();
  return d;
}
