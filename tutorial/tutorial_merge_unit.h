// TutorialMergeUnit: teaches the first merge. It finds the first two level-0 Melee units
// on the board, lights the second one's cell, runs the arrow from the first to the second
// and has the hand drag between them; any unit landing on another cell ends it. With
// fewer than two such units it ends at once.
#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "tutorial/tutorial_task.h"

class Field;

class TutorialMergeUnit : public TutorialTask {
 public:
  engine::GameObject* arrow = nullptr;
  float arrowMovingDuration = 1.5f;
  glm::vec3 arrowOffset{0.0f, 0.5f, -0.5f};
  Field* field = nullptr;

  void Process() override;
  const char* Kind() const override { return "TutorialMergeUnit"; }
  TutorialPointing Pointing() const override;
  void OnDestroy() override;

  const std::vector<int>& MergeList() const { return _mergeList; }

 private:
  std::vector<int> _mergeList;
  bool _hooked = false;
};
