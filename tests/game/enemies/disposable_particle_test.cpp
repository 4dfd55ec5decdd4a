// A pooled effect goes back to the pool once its particles are gone, ready for reuse.
#include <gtest/gtest.h>

#include "game/enemies/disposable_particle.h"
#include "platform/engine/pool.h"
#include "platform/render/particle_system.h"
#include "tests/support/engine_fixture.h"

namespace {
using namespace engine;

using DisposableParticleTest = testing_support::EngineTest;

TEST_F(DisposableParticleTest, ReturnsToThePoolWhenStopped) {
  auto prefab = Resources::RegisterPrefab("TestHitEffect", [](GameObject& root) {
    auto* particles = root.AddComponent<ParticleSystem>();
    particles->loop = false;
    particles->duration = 0.2f;
    particles->startLifetime = 0.3f;
    particles->burstCount = 5;
    root.AddComponent<DisposableParticle>();
  });
  GameObject* effect = Pool::Spawn(prefab, {0, 0, 0}, glm::quat(1, 0, 0, 0));
  ASSERT_TRUE(Pool::IsSpawned(effect));
  RunSeconds(0.2);
  EXPECT_TRUE(Pool::IsSpawned(effect));  // particles still alive
  RunSeconds(0.6);
  EXPECT_FALSE(Pool::IsSpawned(effect));
  EXPECT_FALSE(effect->activeSelf());
  // Taken again, it plays and hands itself back again.
  GameObject* again = Pool::Spawn(prefab, {1, 0, 0}, glm::quat(1, 0, 0, 0));
  EXPECT_EQ(again, effect);
  RunSeconds(1.0);
  EXPECT_FALSE(Pool::IsSpawned(again));
}

}  // namespace
