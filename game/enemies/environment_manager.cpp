/*
 * Turns a level into a section by integer division and wraps the section onto the list of
 * sceneries. The children of this object are the scenery, and they are replaced only when the
 * section differs from the one in _currentMap. That field keeps the section before wrapping and
 * starts at -1, so the first check at level 0 builds the scenery too.
 */
#include "game/enemies/environment_manager.h"

#include "game/config/game_config.h"
#include "game/save/data_manager.h"
#include "platform/engine/debug.h"
#include "platform/render/camera.h"

engine::Ref<EnvironmentManager> EnvironmentManager::_instance;

EnvironmentManager* EnvironmentManager::Instance() { return _instance.Get(); }

void EnvironmentManager::Awake() { _instance = this; }

void EnvironmentManager::CheckEnvironment() {
  CheckEnvironment(DataManager::Instance().UserData.CurrentLevel(), GameConfig::Instance().levelsPerSection);
}

void EnvironmentManager::CheckEnvironment(int currentLevel, int levelsPerSection) {
  // A zero length would divide by zero below.
  if (levelsPerSection <= 0) {
    engine::Debug::LogError("EnvironmentManager: levelsPerSection must be positive, got " +
                            std::to_string(levelsPerSection));
    return;
  }
  // An empty list would make count zero and break the remainder.
  if (mapReference.empty()) {
    engine::Debug::LogWarning("EnvironmentManager: no sceneries to show");
    return;
  }
  int section = currentLevel / levelsPerSection;
  int count = static_cast<int>(mapReference.size());
  // The second remainder keeps a negative section in range: with 4 sceneries, section 6 shows
  // entry 2 and section -1 entry 3.
  int shown = ((section % count) + count) % count;
  const MapDataPtr& map = mapReference[static_cast<size_t>(shown)];
  if (section != _currentMap) {
    ReplaceScenery(map);
    _currentMap = section;
  }
  // Applied even for an unchanged section, because a newly loaded scene may bring another main
  // camera.
  ApplyBackground(map);
}

void EnvironmentManager::ReplaceScenery(const MapDataPtr& map) {
  // Every child goes at once, so the old scenery never shows beside the new one.
  std::vector<engine::GameObject*> old;
  // Collected first, since destroying a child at once would change the list being walked.
  for (auto* child : transform()->children()) old.push_back(child->gameObject());
  for (auto* go : old) engine::DestroyImmediate(go);
  if (map && map->model) engine::Instantiate(map->model, transform());
}

MapDataPtr EnvironmentManager::GetCurrentMapData() const { return GetMapData(_currentMap); }

MapDataPtr EnvironmentManager::GetMapData(int index) const {
  if (mapReference.empty()) return nullptr;
  if (index < 0 || index >= static_cast<int>(mapReference.size())) return mapReference.front();
  return mapReference[static_cast<size_t>(index)];
}

void EnvironmentManager::ApplyBackground(const MapDataPtr& map) {
  engine::Camera* camera = engine::Camera::main();
  if (camera && map) camera->backgroundColor = map->environmentColor;
}
