// The object pool: reuse, despawn one and all, objects that die with their scene.
#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/engine/pool.h"
#include "tests/support/engine_fixture.h"

namespace {
using namespace engine;
using testing_support::EngineTest;

// Counts activations over a copy's life, which tells a reused copy from a rebuilt one.
struct Counter : Behaviour {
  int enables = 0;
  void OnEnable() override { ++enables; }
};

class PoolTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // A component and a child, so the tests can see that a copy carries the whole tree.
    prefab = Resources::RegisterPrefab("Bullet", [](GameObject& root) {
      root.AddComponent<Counter>();
      GameObject::Create("Trail", root.transform());
    });
    SceneManager::RegisterScene("Level", [](Scene&) {});
    // Gives the spawned copies an active scene to belong to, one that a test can load again to
    // destroy them.
    SceneManager::LoadScene("Level");
  }
  PrefabPtr prefab;
};

TEST_F(PoolTest, DespawnedCopiesAreReusedNotRebuilt) {
  auto* a = Pool::Spawn(prefab, {1, 2, 3}, glm::quat(1, 0, 0, 0));
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->transform()->position(), glm::vec3(1, 2, 3));
  EXPECT_EQ(a->transform()->childCount(), 1);
  Pool::Despawn(a);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_EQ(Pool::AvailableCount("Bullet"), 1);
  // Spawning by name draws on the same pool as spawning by pointer.
  auto* b = Pool::Spawn("Bullet", {4, 0, 0}, glm::quat(1, 0, 0, 0));
  EXPECT_EQ(a, b);
  EXPECT_TRUE(b->activeInHierarchy());
  // One enable from the first spawn and one from the reuse; a rebuilt copy would show 1.
  EXPECT_EQ(b->GetComponent<Counter>()->enables, 2);
  EXPECT_EQ(b->scene(), SceneManager::GetActiveScene());
  EXPECT_EQ(b->transform()->position(), glm::vec3(4, 0, 0));
}

TEST_F(PoolTest, DespawnAllReturnsEverySpawnedCopy) {
  for (int i = 0; i < 5; ++i) Pool::Spawn(prefab, {}, glm::quat(1, 0, 0, 0));
  EXPECT_EQ(Pool::SpawnedCount(), 5);
  Pool::DespawnAll();
  EXPECT_EQ(Pool::SpawnedCount(), 0);
  EXPECT_EQ(Pool::AvailableCount("Bullet"), 5);
}

TEST_F(PoolTest, DelayedDespawnAndObjectsLostWithTheirScene) {
  auto* a = Pool::Spawn(prefab, {}, glm::quat(1, 0, 0, 0));
  // Still active after 0.2 seconds and gone after 0.3, on either side of the 0.25 delay.
  Pool::Despawn(a, 0.25f);
  RunSeconds(0.2);
  EXPECT_TRUE(a->activeSelf());
  RunSeconds(0.1);
  EXPECT_FALSE(a->activeSelf());

  auto* b = Pool::Spawn(prefab, {}, glm::quat(1, 0, 0, 0));
  auto* c = Pool::Spawn(prefab, {}, glm::quat(1, 0, 0, 0));
  (void)b;
  (void)c;
  // After this b and c dangle. The pool must have dropped them from its count, and the next Spawn
  // must still give an object.
  SceneManager::LoadScene("Level");  // the copies in the old scene die with it
  EXPECT_EQ(Pool::SpawnedCount(), 0);
  EXPECT_NE(Pool::Spawn(prefab, {}, glm::quat(1, 0, 0, 0)), nullptr);
}

TEST_F(PoolTest, MissingPrefabGivesNothing) {
  // An unknown name gives null and a log entry naming it, not an exception.
  EXPECT_EQ(Pool::Spawn("Nope", {}, glm::quat(1, 0, 0, 0)), nullptr);
  EXPECT_TRUE(log->Contains("Nope"));
}

}  // namespace
