// LevelProgress: the HUD's progress bar through the current section of levels — one
// marker per level of the section, cleared up to the level being played, between the
// icons of this section's map and the next one's.
#pragma once

#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/resources.h"

namespace engine {
class Image;
}
class LevelStatus;

class LevelProgress : public engine::Behaviour {
 public:
  engine::Image* leftTheme = nullptr;
  engine::Image* rightTheme = nullptr;
  // Parent of the markers; they are spread evenly across its width.
  engine::GameObject* levels = nullptr;
  // One marker: a prefab whose root carries a LevelStatus.
  engine::PrefabPtr levelStatusTemplate;

  // Creates GameConfig.levelsPerSection markers under `levels` (markers made by an
  // earlier Init are replaced).
  void Init();
  // Section s = CurrentLevel / levelsPerSection: the icons of maps s and s + 1, and
  // marker i cleared exactly when i < CurrentLevel mod levelsPerSection.
  void UpdateProgress();

  const std::vector<LevelStatus*>& levelStatusList() const { return _levelStatusList; }
  // The section shown by the last UpdateProgress (-1 before it).
  int section() const { return _section; }

 private:
  std::vector<LevelStatus*> _levelStatusList;
  int _section = -1;
};
