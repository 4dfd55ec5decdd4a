// UserData: the player profile (current level, gem balance, first-start flags). Every
// setter stores the value and then runs OnValueChanged, through which DataManager writes
// the whole record at once. Stored as JSON under "UserData".
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class UserData {
 public:
  // Run after every change; never stored.
  std::function<void()> OnValueChanged;

  int32_t CurrentLevel() const { return _currentLevel; }
  int64_t Gem() const { return _gem; }
  int32_t Key() const { return _key; }
  bool IsFirstOpen() const { return _isFirstOpen; }
  bool ReceiveFirstOpenGem() const { return _receiveFirstOpenGem; }
  bool IsFirstTimePlaying() const { return _isFirstTimePlaying; }
  bool IsShowIntro() const { return _isShowIntro; }
  bool IsAcceptGDPR() const { return _isAcceptGDPR; }
  bool IsReceiveFreeSkin() const { return _isReceiveFreeSkin; }

  void SetCurrentLevel(int32_t v) { Set(_currentLevel, v); }
  void SetGem(int64_t v) { Set(_gem, v); }
  void SetKey(int32_t v) { Set(_key, v); }
  void SetIsFirstOpen(bool v) { Set(_isFirstOpen, v); }
  void SetReceiveFirstOpenGem(bool v) { Set(_receiveFirstOpenGem, v); }
  void SetIsFirstTimePlaying(bool v) { Set(_isFirstTimePlaying, v); }
  void SetIsShowIntro(bool v) { Set(_isShowIntro, v); }
  void SetIsAcceptGDPR(bool v) { Set(_isAcceptGDPR, v); }
  void SetIsReceiveFreeSkin(bool v) { Set(_isReceiveFreeSkin, v); }

  nlohmann::ordered_json ToJson() const;
  // The same stored record (the change callback aside).
  bool SameRecord(const UserData& other) const {
    return _currentLevel == other._currentLevel && _gem == other._gem && _key == other._key &&
           _isFirstOpen == other._isFirstOpen && _receiveFirstOpenGem == other._receiveFirstOpenGem &&
           _isFirstTimePlaying == other._isFirstTimePlaying && _isShowIntro == other._isShowIntro &&
           _isAcceptGDPR == other._isAcceptGDPR && _isReceiveFreeSkin == other._isReceiveFreeSkin;
  }
  // Members present overwrite the creation values; problems lists what could not be read.
  static UserData FromJson(const nlohmann::ordered_json& object, std::vector<std::string>& problems);

 private:
  template <class T>
  void Set(T& field, T value) {
    field = value;
    if (OnValueChanged) OnValueChanged();
  }

  // Every field below is part of the record: ToJson, FromJson and SameRecord name them all.
  int32_t _currentLevel = 0;
  int64_t _gem = 0;
  int32_t _key = 0;
  bool _isFirstOpen = true;
  bool _receiveFirstOpenGem = false;
  bool _isFirstTimePlaying = true;
  bool _isShowIntro = false;
  bool _isAcceptGDPR = false;
  bool _isReceiveFreeSkin = false;
};
