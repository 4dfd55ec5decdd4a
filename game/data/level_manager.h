// LevelManager: the level table ("LevelRSD", sheet "Level"), replaced wholesale by
// GameConfig::customLevelConfig when that is set before first use. Created on first
// access, one per engine; rows are looked up by one-based level number.
#pragma once

#include <memory>
#include <vector>

#include "game/data/level_dob.h"
#include "platform/sheets/sheet_asset.h"

class LevelManager {
 public:
  static LevelManager& Instance();

  std::shared_ptr<engine::SheetAsset> DataAsset;
  std::vector<LevelDOB> Levels;

  // The first row whose Lv is level; nullptr when there is none.
  const LevelDOB* GetLevelData(int32_t level) const;
  int32_t NumberLevel() const { return static_cast<int32_t>(Levels.size()); }

  LevelManager();  // loads; use Instance()
};
