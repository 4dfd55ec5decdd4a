// BossManager: the boss catalog of a boss level scene. Boss id 1 is the first template,
// so ids coming from the boss table map straight onto the list.
#pragma once

#include <vector>

#include "platform/engine/object.h"
#include "platform/engine/resources.h"
#include "platform/engine/engine.h"

class BossManager : public engine::Behaviour {
 public:
  // The boss catalog of the loaded level scene, or nullptr.
  static BossManager* Instance();

  std::vector<engine::PrefabPtr> bossTemplates;

  // The template of boss `id` (one-based), or nullptr for an id outside the list.
  engine::PrefabPtr GetBoss(int id) const;

  void Awake() override;

 private:
  static engine::Ref<BossManager> _instance;
};
