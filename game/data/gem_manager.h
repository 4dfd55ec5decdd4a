// GemManager: the economy table ("TarnwickRSD": sheets "Cost", "Earn", "Offline",
// "Reward"), replaced wholesale by GameConfig::customGemConfig when that is set before
// first use. Turns the curves into gem amounts for the level being played
// (UserData::CurrentLevel + 1) and the units the player has obtained per race.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/data/earn_dob.h"
#include "game/data/gem_rows.h"
#include "game/units/unit_types.h"
#include "platform/sheets/sheet_asset.h"

class GemManager {
 public:
  static GemManager& Instance();

  std::shared_ptr<engine::SheetAsset> DataAsset;
  std::vector<CostDOB> Costs;
  std::vector<EarnDOB> Earns;
  std::vector<OfflineDOB> Offlines;
  std::vector<RewardDOB> Rewards;

  // Cost + units of the race obtained so far x IncPerUnit.
  int64_t GetPriceOfUnit(Race race) const;
  // Drawn in [min, max) of the level's Earn row; equal bounds give that value.
  int64_t GetGemWinForLevel() const;
  int64_t GetGemLoseForLevel() const;
  // A price drawn between the two races' prices, times the level's Multiply.
  int64_t GetLuckyRewardGem() const;
  int64_t GetOfflineGem() const;

  // Uniform in [min, max) by rejection of 64-bit draws; min when max <= min.
  static int64_t UniformInRange(int64_t min, int64_t max);

  GemManager();  // loads; use Instance()
};
