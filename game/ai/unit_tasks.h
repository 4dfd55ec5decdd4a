// The leaf tasks of unit trees: conditions that find enemies and test whether they live,
// actions that walk a melee unit into range, turn it, attack, shake the camera and
// celebrate. Their parameters come from the tree asset (shared fields name a variable).
#pragma once

#include "game/ai/ai_task.h"
#include "game/ai/shared_unit.h"

// Single-target attack on `enemy`; the unit's cooldown limits it. Success.
class Attack : public AIAction {
 public:
  SharedUnit* enemy = nullptr;
  void Bind(bt::TaskParams& p) override { p.Shared("enemy", enemy); }
  bt::TaskStatus OnUpdate() override;
};

// Area attack on `enemies`. Success.
class AttackEnemies : public AIAction {
 public:
  SharedUnitList* enemies = nullptr;
  void Bind(bt::TaskParams& p) override { p.Shared("enemies", enemies); }
  bt::TaskStatus OnUpdate() override;
};

// Turns the unit at once to look horizontally at `enemy`. Success.
class FaceEnemy : public AIAction {
 public:
  SharedUnit* enemy = nullptr;
  void Bind(bt::TaskParams& p) override { p.Shared("enemy", enemy); }
  bt::TaskStatus OnUpdate() override;
};

// `enemies` := a copy of the unit's enemy list. Success.
class FindAllEnemy : public AIConditional {
 public:
  SharedUnitList* enemies = nullptr;
  void Bind(bt::TaskParams& p) override { p.Shared("enemies", enemies); }
  bt::TaskStatus OnUpdate() override;
};

// `enemy` := the nearest living enemy (Success); none left: "Complete" and Failure.
class FindNearestEnemy : public AIConditional {
 public:
  SharedUnit* enemy = nullptr;
  void Bind(bt::TaskParams& p) override { p.Shared("enemy", enemy); }
  bt::TaskStatus OnUpdate() override;
};

// Success when a member of `enemies` lives; else "Complete" and Failure.
class IsEnemiesAlive : public AIConditional {
 public:
  SharedUnitList* enemies = nullptr;
  void Bind(bt::TaskParams& p) override { p.Shared("enemies", enemies); }
  bt::TaskStatus OnUpdate() override;
};

// Success while `enemy` has health left.
class IsEnemyAlive : public AIConditional {
 public:
  SharedUnit* enemy = nullptr;
  void Bind(bt::TaskParams& p) override { p.Shared("enemy", enemy); }
  bt::TaskStatus OnUpdate() override;
};

// Walks a melee unit until an opposing unit is within its attack box (Success); waits
// behind a team-mate in the way (Running); rangers never walk (Success).
class MoveUtilInAttackRange : public AIAction {
 public:
  SharedUnit* enemy = nullptr;
  void Bind(bt::TaskParams& p) override { p.Shared("enemy", enemy); }
  bt::TaskStatus OnUpdate() override;
};

// Starts a camera shake. Success.
class ShakeCamera : public AIAction {
 public:
  float duration = 0.2f;
  float amount = 0.1f;
  void Bind(bt::TaskParams& p) override {
    p.Float("duration", duration);
    p.Float("amount", amount);
  }
  bt::TaskStatus OnUpdate() override;
};

// Unit.SetWin(). Success.
class Victory : public AIAction {
 public:
  bt::TaskStatus OnUpdate() override;
};
