/*
 * Reads the level sheet once, in the constructor, and hands out pointers into Levels, so that
 * vector must not change while a caller still holds a row from GetLevelData.
 */
#include "game/data/level_manager.h"

#include "game/config/const.h"
#include "game/config/game_config.h"
#include "game/data/row_lookup.h"
#include "game/data/table_loading.h"
#include "platform/engine/engine.h"

LevelManager& LevelManager::Instance() { return engine::Engine::Get().Subsystem<LevelManager>(); }

LevelManager::LevelManager() {
  DataAsset = LoadTableAsset(DATA_RESOURCES::LEVEL_RSD_ASSET, GameConfig::Instance().customLevelConfig);
  Levels = DataAsset->GetSheet<LevelDOB>("Level");
}

const LevelDOB* LevelManager::GetLevelData(int32_t level) const { return FindRow(Levels, level); }
