/*
 * Builds the row of level markers and repaints it from the saved level. Init must run before
 * UpdateProgress has markers to paint, and both take the section size from LevelsPerSection.
 */
#include "ui/hud/level_progress.h"

#include <algorithm>

#include "game/config/game_config.h"
#include "game/enemies/environment_manager.h"
#include "game/save/data_manager.h"
#include "platform/engine/debug.h"
#include "platform/gui/graphic.h"
#include "platform/gui/rect_transform.h"
#include "ui/hud/level_status.h"

namespace {
// At least 1, because UpdateProgress divides by it.
int LevelsPerSection() { return std::max(1, GameConfig::Instance().levelsPerSection); }
}  // namespace

void LevelProgress::Init() {
  for (LevelStatus* status : _levelStatusList)
    if (status) engine::Destroy(status->gameObject());
  // Emptied before the early return below, so no pointers to destroyed markers remain.
  _levelStatusList.clear();
  if (!levels || !levelStatusTemplate) {
    engine::Debug::LogWarning("LevelProgress: no marker parent or template; the bar stays empty");
    return;
  }
  const int count = LevelsPerSection();
  for (int i = 0; i < count; ++i) {
    engine::GameObject* marker = engine::Instantiate(levelStatusTemplate, levels->transform());
    if (!marker) continue;
    marker->SetName("Level" + std::to_string(i));
    if (auto* rect = marker->GetComponent<engine::RectTransform>()) {
      // The centre of the i-th of count equal slots: with 5 markers, 0.1, 0.3, 0.5, 0.7 and 0.9 of
      // the parent's width.
      float x = (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
      rect->anchorMin = {x, 0.5f};
      rect->anchorMax = {x, 0.5f};
      rect->anchoredPosition = {0.0f, 0.0f};
    }
    auto* status = marker->GetComponent<LevelStatus>();
    if (!status) {
      engine::Debug::LogWarning("LevelProgress: the marker template has no LevelStatus");
      continue;
    }
    status->SetStatus(false);
    _levelStatusList.push_back(status);
  }
}

void LevelProgress::UpdateProgress() {
  const int perSection = LevelsPerSection();
  const int level = std::max(0, DataManager::Instance().UserData.CurrentLevel());
  _section = level / perSection;
  if (EnvironmentManager* environment = EnvironmentManager::Instance()) {
    MapDataPtr left = environment->GetMapData(_section);
    MapDataPtr right = environment->GetMapData(_section + 1);
    // Without map data the earlier icon stays.
    if (leftTheme && left) leftTheme->sprite = left->icon;
    if (rightTheme && right) rightTheme->sprite = right->icon;
  }
  // With 5 levels per section, level 7 is in section 1 with 2 cleared, so markers 0 and 1 are lit.
  const int cleared = level % perSection;
  for (size_t i = 0; i < _levelStatusList.size(); ++i)
    if (_levelStatusList[i]) _levelStatusList[i]->SetStatus(static_cast<int>(i) < cleared);
}
