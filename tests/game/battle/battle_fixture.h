// A level scene on the virtual clock, opened on its own (no game shell): the real
// "LevelBase" / "LevelBoss" / "LevelFake" builders with the unit content, a level table
// and boss table set by the test, and a recorder for the sounds the battle plays.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/battle/battle_audio.h"
#include "game/battle/game_controller.h"
#include "game/data/boss_data.h"
#include "game/units/unit_types.h"
#include "tests/support/engine_fixture.h"

class SoundRecorder : public IBattleAudioPlayer {
 public:
  void PlayOneShot(const std::string& audioName, float) override { played.push_back(audioName); }
  std::vector<std::string> played;
};

class BattleTest : public testing_support::EngineTest {
 public:
  // "M2" / "R0".
  static std::string Name(int level, Race race);

 protected:
  void SetUp() override;
  void TearDown() override;

  // The level table's row for level 1: cells in position order ("M2", "", "R4", ...).
  void SetLevelRow(const std::vector<std::string>& cells);
  void SetBossRow(const BossDOB& row);
  // Puts the saved layout, cell -> "M5" / "R1".
  void SetSavedBoard(const std::map<int, std::string>& cells);
  // Loads the scene; the controller is found before its first frame (Start not yet run).
  GameController* Open(const std::string& scene);
  // Loads and runs the level start.
  GameController* Start(const std::string& scene = "LevelBase");

  // "M2" for every occupied board cell / every saved cell.
  std::map<int, std::string> Board() const;
  static std::map<int, std::string> Saved();

  GameController* controller = nullptr;
  SoundRecorder sounds;
};
