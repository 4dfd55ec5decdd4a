/*
 * Looks up a live box by index and leaves `position` untouched when there is none.
 */
#include "game/enemies/field_enemy.h"

bool FieldEnemy::TryGetPosition(int index, glm::vec3& position) const {
  if (index < 0 || index >= static_cast<int>(boxes.size())) return false;
  engine::GameObject* box = boxes[static_cast<size_t>(index)].Get();
  if (!box) return false;
  position = box->transform()->position();
  return true;
}
