/*
 * Loads the boss workbook in the constructor and answers from the rows kept there. BossLevels is
 * built from Bosses at that moment and is what CheckBoss searches, so the two must stay in step.
 * GetBossData takes its level from the caller, while the two gem methods take theirs from the save
 * data through BossEarnRow and draw from that row's win or lose range.
 */
#include "game/data/boss_rsd.h"

#include <algorithm>

#include "game/config/const.h"
#include "game/config/game_config.h"
#include "game/data/row_lookup.h"
#include "game/data/table_loading.h"
#include "game/save/data_manager.h"
#include "platform/engine/debug.h"
#include "platform/engine/engine.h"
#include "platform/engine/random.h"

using engine::Debug;

BossRsd& BossRsd::Instance() { return engine::Engine::Get().Subsystem<BossRsd>(); }

BossRsd::BossRsd() {
  DataAsset = LoadTableAsset(DATA_RESOURCES::BOSS_RSD_ASSET, GameConfig::Instance().customBossConfig);
  Bosses = DataAsset->GetSheet<BossDOB>("Boss");
  Earns = DataAsset->GetSheet<EarnDOB>("Earn");
  for (auto& b : Bosses) BossLevels.push_back(b.Lv);
}

bool BossRsd::CheckBoss(int32_t level) const {
  return std::find(BossLevels.begin(), BossLevels.end(), level) != BossLevels.end();
}

std::vector<BossData> BossRsd::GetBossData(int32_t level) const {
  std::vector<BossData> out;
  const BossDOB* row = FindRow(Bosses, level);
  if (!row) {
    Debug::LogError("No boss row for level " + std::to_string(level));
    return out;
  }
  // A wrong count is only reported; the loop below clamps it, so C = 3 still gives two bosses and
  // C = 0 gives none.
  if (row->C < 1 || row->C > 2)
    Debug::LogError("Boss row of level " + std::to_string(level) + " has " + std::to_string(row->C) +
                    " bosses; it must have 1 or 2");
  for (int32_t id = 0; id < std::min(row->C, 2); ++id) {
    if (id == 0)
      out.emplace_back(row->Id1, row->Hp1, row->Dmg1, row->AtkRate1, row->Pos1);
    else
      out.emplace_back(row->Id2, row->Hp2, row->Dmg2, row->AtkRate2, row->Pos2);
  }
  return out;
}

namespace {
// CurrentLevel counts from zero and Lv from one, so a saved 4 looks up row 5. Both callers turn a
// null result into 0 gems.
const EarnDOB* BossEarnRow(const std::vector<EarnDOB>& earns) {
  int32_t n = DataManager::Instance().UserData.CurrentLevel() + 1;
  const EarnDOB* row = FindRow(earns, n);
  if (!row) {
    Debug::LogError("No boss Earn row for level " + std::to_string(n));
    return nullptr;
  }
  Debug::Log("Reward for boss level " + std::to_string(n) + ": " + row->ToString());
  return row;
}
}  // namespace

int64_t BossRsd::GetGemWinForLevel() const {
  const EarnDOB* row = BossEarnRow(Earns);
  return row ? engine::Random::Range(row->WinMin, row->WinMax) : 0;
}

int64_t BossRsd::GetGemLoseForLevel() const {
  const EarnDOB* row = BossEarnRow(Earns);
  return row ? engine::Random::Range(row->LoseMin, row->LoseMax) : 0;
}
