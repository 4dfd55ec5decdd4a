// TutorialDragToPlaceBox: the hand drags from one board cell to another; the task ends
// when a unit lands on any cell other than `from` (the target, or wherever the player
// put it). With fromUnit bound, the drag starts at the cell of the unit it returns.
#pragma once

#include <functional>

#include "tutorial/tutorial_task.h"

class Field;
class PlaceBox;
class Unit;

class TutorialDragToPlaceBox : public TutorialTask {
 public:
  PlaceBox* from = nullptr;
  PlaceBox* target = nullptr;
  Field* field = nullptr;
  // Optional (a GetUnit binding): the unit to drag, found when the task starts.
  std::function<Unit*()> fromUnit;

  void Process() override;
  const char* Kind() const override { return "TutorialDragToPlaceBox"; }
  TutorialPointing Pointing() const override;
  void OnDestroy() override;

 private:
  PlaceBox* Origin() const;
  engine::Ref<PlaceBox> _origin;
  bool _hooked = false;
};
