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
  // The stored record: ToJson and FromJson name every field; its == compares them all.
  struct Record {
    int32_t CurrentLevel = 0;
    int64_t Gem = 0;
    int32_t Key = 0;
    bool IsFirstOpen = true;
    bool ReceiveFirstOpenGem = false;
    bool IsFirstTimePlaying = true;
    bool IsShowIntro = false;
    bool IsAcceptGDPR = false;
    bool IsReceiveFreeSkin = false;
    bool operator==(const Record&) const = default;
  };

  // Run after every change; never stored.
  std::function<void()> OnValueChanged;

  int32_t CurrentLevel() const { return _record.CurrentLevel; }
  int64_t Gem() const { return _record.Gem; }
  int32_t Key() const { return _record.Key; }
  bool IsFirstOpen() const { return _record.IsFirstOpen; }
  bool ReceiveFirstOpenGem() const { return _record.ReceiveFirstOpenGem; }
  bool IsFirstTimePlaying() const { return _record.IsFirstTimePlaying; }
  bool IsShowIntro() const { return _record.IsShowIntro; }
  bool IsAcceptGDPR() const { return _record.IsAcceptGDPR; }
  bool IsReceiveFreeSkin() const { return _record.IsReceiveFreeSkin; }

  void SetCurrentLevel(int32_t v) { Set(_record.CurrentLevel, v); }
  void SetGem(int64_t v) { Set(_record.Gem, v); }
  void SetKey(int32_t v) { Set(_record.Key, v); }
  void SetIsFirstOpen(bool v) { Set(_record.IsFirstOpen, v); }
  void SetReceiveFirstOpenGem(bool v) { Set(_record.ReceiveFirstOpenGem, v); }
  void SetIsFirstTimePlaying(bool v) { Set(_record.IsFirstTimePlaying, v); }
  void SetIsShowIntro(bool v) { Set(_record.IsShowIntro, v); }
  void SetIsAcceptGDPR(bool v) { Set(_record.IsAcceptGDPR, v); }
  void SetIsReceiveFreeSkin(bool v) { Set(_record.IsReceiveFreeSkin, v); }

  nlohmann::ordered_json ToJson() const;
  // The stored fields alone (the change callback aside).
  const Record& record() const { return _record; }
  // Members present overwrite the creation values; problems lists what could not be read.
  static UserData FromJson(const nlohmann::ordered_json& object, std::vector<std::string>& problems);

 private:
  template <class T>
  void Set(T& field, T value) {
    field = value;
    if (OnValueChanged) OnValueChanged();
  }

  Record _record;
};
