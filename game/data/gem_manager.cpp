/*
 * Turns the economy sheets, read once in the constructor, into gem amounts. The level is taken
 * from the save data on every call, so amounts follow the player's progress, and a level with no
 * row is logged and yields 0. GetLuckyRewardGem builds on GetPriceOfUnit and UniformInRange,
 * whereas win and lose gems come from the engine's own range draw.
 */
#include "game/data/gem_manager.h"

#include <algorithm>

#include "game/config/const.h"
#include "game/config/game_config.h"
#include "game/data/row_lookup.h"
#include "game/data/table_loading.h"
#include "game/save/data_manager.h"
#include "platform/engine/debug.h"
#include "platform/engine/engine.h"
#include "platform/engine/number_text.h"
#include "platform/engine/random.h"

using engine::Debug;

namespace {

int32_t CurrentLevelNumber() { return DataManager::Instance().UserData.CurrentLevel() + 1; }

// The result points into the given vector, so it holds only while that vector is unchanged; sheet
// serves just the error text.
template <class Row>
const Row* RowForCurrentLevel(const std::vector<Row>& rows, const char* sheet) {
  int32_t n = CurrentLevelNumber();
  const Row* row = FindRow(rows, n);
  if (!row) Debug::LogError(std::string("No \"") + sheet + "\" row for level " + std::to_string(n));
  return row;
}

}  // namespace

GemManager& GemManager::Instance() { return engine::Engine::Get().Subsystem<GemManager>(); }

GemManager::GemManager() {
  DataAsset = LoadTableAsset(DATA_RESOURCES::GEM_RSD_ASSET, GameConfig::Instance().customGemConfig);
  Costs = DataAsset->GetSheet<CostDOB>("Cost");
  Earns = DataAsset->GetSheet<EarnDOB>("Earn");
  Offlines = DataAsset->GetSheet<OfflineDOB>("Offline");
  Rewards = DataAsset->GetSheet<RewardDOB>("Reward");
}

int64_t GemManager::GetPriceOfUnit(Race race) const {
  const CostDOB* row = RowForCurrentLevel(Costs, "Cost");
  if (!row) return 0;
  const SaveGameData& save = DataManager::Instance().SaveGameData;
  // Widened before the sum: a long-played count must not wrap the price negative.
  switch (race) {
    // With Cost 100, IncPerUnit 10 and beastOwned 3 the price is 100 + 3 * 10 = 130.
    case Race::Melee: return int64_t{row->Cost} + int64_t{save.beastOwned} * row->IncPerUnit;
    case Race::Ranger: return int64_t{row->Cost} + int64_t{save.humanOwned} * row->IncPerUnit;
  }
  return row->Cost;
}

int64_t GemManager::GetGemWinForLevel() const {
  const EarnDOB* row = RowForCurrentLevel(Earns, "Earn");
  if (!row) return 0;
  Debug::Log("Reward for level " + std::to_string(CurrentLevelNumber()) + ": " + row->ToString());
  return engine::Random::Range(row->WinMin, row->WinMax);
}

int64_t GemManager::GetGemLoseForLevel() const {
  const EarnDOB* row = RowForCurrentLevel(Earns, "Earn");
  if (!row) return 0;
  Debug::Log("Reward for level " + std::to_string(CurrentLevelNumber()) + ": " + row->ToString());
  return engine::Random::Range(row->LoseMin, row->LoseMax);
}

int64_t GemManager::UniformInRange(int64_t min, int64_t max) {
  if (max <= min) return min;
  // Unsigned subtraction gives the right width even where max - min would overflow int64_t.
  uint64_t range = static_cast<uint64_t>(max) - static_cast<uint64_t>(min);
  // Largest multiple of range that fits; draws above it would favour the low values.
  uint64_t limit = UINT64_MAX - (UINT64_MAX % range + 1) % range;
  auto& gen = engine::Random::Generator();
  uint64_t u;
  // Two draws form the high and low halves of u. For range 10, 2^64 leaves remainder 6, so the top
  // six values are redrawn and each remainder stays equally likely.
  do {
    u = (static_cast<uint64_t>(gen()) << 32) | static_cast<uint64_t>(gen());
  } while (u > limit);
  return static_cast<int64_t>(static_cast<uint64_t>(min) + u % range);
}

int64_t GemManager::GetLuckyRewardGem() const {
  const RewardDOB* row = RowForCurrentLevel(Rewards, "Reward");
  if (!row) return 0;
  int64_t a = GetPriceOfUnit(Race::Melee);
  int64_t b = GetPriceOfUnit(Race::Ranger);
  // Equal prices skip the draw. Prices 130 and 150 give a base of 130 to 149, which Multiply 3
  // turns into 390 to 447.
  int64_t base = a == b ? a : UniformInRange(std::min(a, b), std::max(a, b));
  return base * row->Multiply;
}

int64_t GemManager::GetOfflineGem() const {
  const OfflineDOB* row = RowForCurrentLevel(Offlines, "Offline");
  if (!row) return 0;
  const std::string& t = row->GemPerMinute;
  auto v = engine::ParseIntegerAs<int32_t>(t);
  if (!v) {
    Debug::LogError("Offline row of level " + std::to_string(row->Lv) + ": GemPerMinute \"" + t +
                    "\" is not a decimal integer");
    return 0;
  }
  return *v;
}
