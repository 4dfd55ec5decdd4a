/*
 * On waking, both task bases look up the Unit on the object that owns the tree and keep the raw
 * pointer for their subclasses. RegisterUnitTasks gives the runtime the variable kinds and leaf
 * tasks under the names it knows them by.
 */
#include "game/ai/ai_task.h"

#include "game/ai/shared_unit.h"
#include "game/ai/unit_tasks.h"
#include "platform/bt/task_registry.h"
#include "platform/engine/game_object.h"

void AIAction::OnAwake() {
  bt::Action::OnAwake();
  // Stays null when the task has no game object or the object carries no Unit, so every task that
  // uses it tests it first.
  Unit = gameObject() ? gameObject()->GetComponent<::Unit>() : nullptr;
}

void AIConditional::OnAwake() {
  bt::Conditional::OnAwake();
  Unit = gameObject() ? gameObject()->GetComponent<::Unit>() : nullptr;
}

void RegisterUnitTasks() {
  // The static's initialiser runs once per process, so repeated calls register nothing twice.
  static const bool done = [] {
    bt::TaskRegistry::RegisterVariable<SharedUnit>("SharedUnit");
    bt::TaskRegistry::RegisterVariable<SharedUnitList>("SharedUnitList");
    bt::TaskRegistry::RegisterTask<Attack>("Attack");
    bt::TaskRegistry::RegisterTask<AttackEnemies>("AttackEnemies");
    bt::TaskRegistry::RegisterTask<FaceEnemy>("FaceEnemy");
    bt::TaskRegistry::RegisterTask<FindAllEnemy>("FindAllEnemy");
    bt::TaskRegistry::RegisterTask<FindNearestEnemy>("FindNearestEnemy");
    bt::TaskRegistry::RegisterTask<IsEnemiesAlive>("IsEnemiesAlive");
    bt::TaskRegistry::RegisterTask<IsEnemyAlive>("IsEnemyAlive");
    bt::TaskRegistry::RegisterTask<MoveUtilInAttackRange>("MoveUtilInAttackRange");
    bt::TaskRegistry::RegisterTask<ShakeCamera>("ShakeCamera");
    bt::TaskRegistry::RegisterTask<Victory>("Victory");
    return true;
  }();
  (void)done;
}
