// Box5Star and StarRate: the five-star row of the rating prompt. Stars get ids 1..n in
// order when the row first becomes active; pressing star k lights stars 1..k and darkens
// the rest. Reset darkens all and counts 0.
#pragma once

#include <vector>

#include "platform/engine/engine.h"
#include "platform/gui/graphic.h"
#include "platform/gui/selectable.h"

class StarRate : public engine::Behaviour {
 public:
  int StarID = 0;

  void Awake() override;
  void SetActive();
  void SetDisable();
  bool IsLit() const;
  engine::Button* button() const { return _button.Get(); }

 private:
  engine::Ref<engine::Button> _button;
  engine::Ref<engine::Image> _starLight;  // the image of the first child
};

class Box5Star : public engine::Behaviour {
 public:
  std::vector<StarRate*> ArrStar;

  void Start() override;
  int GetNumStar() const { return _numStarRate; }
  void Reset();
  // What a press on the star with this id does.
  void OnStarPressed(int starId);

 private:
  int _numStarRate = 0;
  bool _bound = false;
};
