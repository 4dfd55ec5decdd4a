// Builds the enemy side of a level scene: a "FieldEnemy" object with its 15 positions.
#pragma once

#include "platform/engine/transform.h"

class FieldEnemy;

namespace content {

FieldEnemy* BuildEnemyField(engine::Transform* parent = nullptr);

}  // namespace content
