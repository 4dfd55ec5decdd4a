// LevelSceneManager: decides which level is played and loads its scene. It keeps the
// current level index (stored in UserData.CurrentLevel at every change), advances it on a
// win, keeps it on a retry, switches to the boss scene when asked, and shows the waiting
// scene "LevelComingSoon" once the player has passed the last level of the table. Around
// a level change it schedules the free-unit popup and the rating prompt; from level 5 on
// it watches connectivity and the back key. Lives on the shell scene across scene loads.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/live_list.h"
#include "shell/base_controller.h"

class LevelSceneManager : public BaseController {
 public:
  using LiveListOwner = LevelSceneManager;  // found through _live, not by walking the objects
  static constexpr const char* kLevelScene = "LevelBase";
  static constexpr const char* kBossScene = "LevelBoss";
  static constexpr const char* kComingSoonScene = "LevelComingSoon";
  static constexpr float kFreeUnitDelay = 0.25f;  // real time
  static constexpr float kRateDelay = 1.0f;

  // The player has passed the last level of the table; every later load shows the waiting
  // scene. Set for the rest of the run.
  bool isFinished = false;

  int32_t CurrentLevel() const { return _currentLevel; }
  // The level index at which the rating prompt is due next.
  int32_t LevelForRate() const { return _levelForRate; }
  // The scene the last load asked for.
  const std::string& LoadedScene() const { return _loadedScene; }
  int32_t GetNumLevel() const;
  // "LevelBase" for every index (recorded in GameInfo::CurrentLevelId), "LevelComingSoon"
  // when the level table cannot be read.
  std::string GetLevelName(int32_t index) const;

  void LoadNextLevel();
  void LoadBossLevel();
  void WinLevel();
  void RestartLevel();
  void CalculateReplay();
  void SkipLevel();
  // level is one-based; ignored outside 1..GetNumLevel().
  void GotoLevel(int32_t level);
  bool CalculateLevelCanGo(int32_t level);
  void CheckInternet();
  void ShowRate();

  // Whether this load brings the free-unit popup: by the level number (every
  // levelPassedForFreeUnit levels) or after a run of defeatedTimesForFreeUnit defeats.
  enum class FreeUnit { None, ByLevel, ByDefeats };
  FreeUnit FreeUnitDue() const;

  // Seconds between two web probes of the connectivity watch.
  float timeCheck() const { return _timeCheck; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void CalculateCurrentLevel();
  // Schedules the free-unit popup when it is due; true when it was due by level number.
  bool CheckFreeUnit();
  void Load(const std::string& scene);

  int32_t _currentLevel = 0;
  int32_t _levelForRate = 0;
  float _timeCheck = 60.0f;
  float _tick = 0.0f;
  std::string _loadedScene;
  int _sceneLoadedHandler = 0;
  engine::LiveList<LevelSceneManager> _live{this};
};
