// BossRsd: the boss table ("BossRSD", sheets "Boss" and "Earn"), replaced wholesale by
// GameConfig::customBossConfig when that is set before first use. Says which levels
// have bosses, which bosses they bring and what a boss fight pays.
#pragma once

#include <memory>
#include <vector>

#include "game/data/boss_data.h"
#include "game/data/earn_dob.h"
#include "platform/sheets/sheet_asset.h"

class BossRsd {
 public:
  static BossRsd& Instance();

  std::shared_ptr<engine::SheetAsset> DataAsset;
  std::vector<BossDOB> Bosses;
  std::vector<EarnDOB> Earns;
  std::vector<int32_t> BossLevels;  // Lv of every boss row, in row order

  bool CheckBoss(int32_t level) const;
  // The bosses of the first row for level, in column order; empty when there is none.
  std::vector<BossData> GetBossData(int32_t level) const;
  // Gems for a won / lost boss fight of the current level, drawn in [min, max).
  int64_t GetGemWinForLevel() const;
  int64_t GetGemLoseForLevel() const;

  BossRsd();  // loads; use Instance()
};
