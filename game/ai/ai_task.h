// AIAction / AIConditional: the bases of the unit tasks. On wake-up they run the
// runtime's own wake-up step and then fetch the Unit of the object that owns the tree.
#pragma once

#include "game/units/unit.h"
#include "platform/bt/task.h"

class AIAction : public bt::Action {
 public:
  void OnAwake() override;

 protected:
  ::Unit* Unit = nullptr;
};

class AIConditional : public bt::Conditional {
 public:
  void OnAwake() override;

 protected:
  ::Unit* Unit = nullptr;
};

// Registers the unit task types and the SharedUnit / SharedUnitList kinds with the
// runtime; safe to call more than once.
void RegisterUnitTasks();
