// The physical and animated side of unit content: the collider on the layer "Unit", the
// projectile's hit sphere, the animator with the four parameters, and the pooled hand-back
// of effects.
#pragma once

#include <glm/vec3.hpp>

#include "platform/engine/game_object.h"

namespace engine {
class Animator;
}

namespace content {

// A box collider around a figure of that size standing on its pivot (reaching a little
// below the ground, so ground-level ray casts run through it); the root goes on "Unit".
void AddUnitBody(engine::GameObject& root, const glm::vec3& size);
// The projectile's hit sphere (it carries no collider: its flight is tested without one);
// call after the Projectile is added.
void AddProjectileBody(engine::GameObject& root, float radius);
// Builds projectiles with a trigger sphere collider instead (their hits then come from the
// physics world's trigger contacts, as before they flew without one); for comparisons.
// Takes effect for prefabs registered afterwards.
void UseProjectileColliders(bool on);
engine::Animator* AddUnitAnimator(engine::GameObject& root);
// The effect object goes back to the pool when its particles are done.
void AddDisposable(engine::GameObject& root);

}  // namespace content
