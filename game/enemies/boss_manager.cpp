/*
 * Makes the BossManager that woke last the shared instance and turns one-based boss ids into list
 * positions.
 */
#include "game/enemies/boss_manager.h"

engine::Ref<BossManager> BossManager::_instance;

BossManager* BossManager::Instance() { return _instance.Get(); }

void BossManager::Awake() {
  _instance = this;
}

engine::PrefabPtr BossManager::GetBoss(int id) const {
  if (id <= 0 || id > static_cast<int>(bossTemplates.size())) return nullptr;
  return bossTemplates[static_cast<size_t>(id - 1)];
}
