// The level scenes: "LevelBase" (an army from the level table) and "LevelBoss" (the
// level's bosses). Each holds the board, the enemy positions, the units root, both
// health-bar overlays, the level's buttons and texts, the delete zone, the two lights,
// the fade panel, the confetti, the offer anchors, the LevelBase host and the battle
// controller. Opened without the game shell they still play: the unit catalog and the
// scenery are created when no earlier scene left them.
#pragma once

#include <string>

namespace content {

// Object names the level scenes use, for scripts and tests.
struct LevelNames {
  static constexpr const char* Canvas = "LevelCanvas";
  static constexpr const char* FightButton = "LevelCanvas/FightButton";
  static constexpr const char* BuyMeleeGem = "LevelCanvas/BuyMeleeGem";
  static constexpr const char* BuyRangerGem = "LevelCanvas/BuyRangerGem";
  static constexpr const char* BuyMeleeAd = "LevelCanvas/BuyMeleeAd";
  static constexpr const char* BuyRangerAd = "LevelCanvas/BuyRangerAd";
  static constexpr const char* DeleteMode = "LevelCanvas/DeleteMode";
  static constexpr const char* StopDeleteMode = "LevelCanvas/StopDeleteMode";
};

// The standalone prerequisites of a level: the unit catalog and the scenery manager,
// created (kept across loads, as the shell keeps its own) only when missing.
void EnsureLevelServices();

void RegisterLevelScenes();

// Prefab names of the unit create and merge effects.
extern const char* const kCreateUnitEffect;
extern const char* const kMergeUnitEffect;

}  // namespace content
