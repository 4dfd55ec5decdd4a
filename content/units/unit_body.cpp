#include "content/units/unit_body.h"

#include "game/enemies/disposable_particle.h"

namespace content {

void AddUnitBody(engine::GameObject& /*root*/, const glm::vec3& /*size*/) {}

void AddProjectileBody(engine::GameObject& /*root*/, float /*radius*/) {}

engine::Animator* AddUnitAnimator(engine::GameObject& /*root*/) { return nullptr; }

void AddDisposable(engine::GameObject& root) { root.AddComponent<DisposableParticle>(); }

}  // namespace content
