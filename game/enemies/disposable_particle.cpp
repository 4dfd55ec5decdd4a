/*
 * Ties each effect's return to the pool to its particle system's stop callback, set once on awake.
 */
#include "game/enemies/disposable_particle.h"

#include "platform/engine/debug.h"
#include "platform/engine/pool.h"
#include "platform/render/particle_system.h"

void DisposableParticle::Awake() {
  auto* particles = GetComponent<engine::ParticleSystem>();
  if (!particles) {
    engine::Debug::LogWarning("DisposableParticle: " + gameObject()->name() + " has no particle system");
    return;
  }
  // Held as a Ref and looked up on stop, since the object may be gone by then.
  engine::Ref<engine::GameObject> self = gameObject();
  particles->OnStopped = [self](engine::ParticleSystem&) {
    if (engine::GameObject* go = self.Get()) engine::Pool::Despawn(go);
  };
}
