// TutorialManager: the tutorials of a scene. The battle controller asks it, shortly after
// a level starts, to run every tutorial bound to the current zero-based level.
#pragma once

#include <vector>

#include "platform/engine/engine.h"

class Tutorial;

class TutorialManager : public engine::Behaviour {
 public:
  static TutorialManager* Instance();

  std::vector<Tutorial*> tutorials;

  // Runs every listed tutorial whose tutorialId is currentLevel, in list order.
  void CheckTutorial(int currentLevel);

  void Awake() override;
  void OnDestroy() override;
};
