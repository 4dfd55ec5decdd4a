// The physical and animated side of unit content: the collider on the layer "Unit", the
// projectile's trigger, the animator with the four parameters, and the pooled hand-back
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
// A trigger sphere: the projectile and the units it touches hear of the contact.
void AddProjectileBody(engine::GameObject& root, float radius);
engine::Animator* AddUnitAnimator(engine::GameObject& root);
// The effect object goes back to the pool when its particles are done.
void AddDisposable(engine::GameObject& root);

}  // namespace content
