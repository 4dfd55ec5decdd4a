// DisposableParticle: on pooled particle effects; when the effect's particle system has
// stopped (its last particle gone) the effect object goes back to the pool.
#pragma once

#include "platform/engine/engine.h"

class DisposableParticle : public engine::Behaviour {
 public:
  void Awake() override;
};
