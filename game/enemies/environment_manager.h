// EnvironmentManager: picks the scenery, the camera background and the board-cell frames
// for the section of levels being played. One for the whole run; it survives scene loads,
// and its scenery is rebuilt only when a level of a new section starts.
#pragma once

#include <vector>

#include "game/enemies/map_data.h"
#include "platform/engine/engine.h"

class EnvironmentManager : public engine::Behaviour {
 public:
  static EnvironmentManager* Instance();

  // One scenery per section, used in turn when there are more sections than sceneries.
  std::vector<MapDataPtr> mapReference;

  // Brings scenery and background up to date with the saved current level.
  void CheckEnvironment();
  // The same for an explicit level and section length (levelsPerSection > 0).
  void CheckEnvironment(int currentLevel, int levelsPerSection);

  // Map data of the shown section (through GetMapData, so past the list: the first).
  MapDataPtr GetCurrentMapData() const;
  // Entry `index`, or the first entry when index is past the list; nullptr for no list.
  MapDataPtr GetMapData(int index) const;

  int currentMap() const { return _currentMap; }

  void Awake() override;

 private:
  void ReplaceScenery(const MapDataPtr& map);
  void ApplyBackground(const MapDataPtr& map);

  static engine::Ref<EnvironmentManager> _instance;
  int _currentMap = -1;
};
