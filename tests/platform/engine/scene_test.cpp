// Scene loads: single and additive, persistent objects, held background loads.
#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "tests/support/engine_fixture.h"

namespace {
using namespace engine;
using testing_support::EngineTest;

// Each registered scene builds one named object, so finding InOne or InTwo by name tells whether
// that scene's content is in the world.
class SceneTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SceneManager::RegisterScene("One", [](Scene&) { GameObject::Create("InOne"); });
    SceneManager::RegisterScene("Two", [](Scene&) { GameObject::Create("InTwo"); });
  }
};

TEST_F(SceneTest, SingleLoadReplacesButPersistentObjectsSurvive) {
  ASSERT_TRUE(SceneManager::LoadScene("One"));
  auto* keeper = GameObject::Create("Keeper");
  DontDestroyOnLoad(keeper);
  // A Ref turns false once its object is destroyed, so it can still be asked after the load, when
  // a raw pointer would dangle.
  Ref<GameObject> one(GameObject::Find("InOne"));
  ASSERT_TRUE(one);
  SceneManager::LoadScene("Two");
  EXPECT_FALSE(one);
  EXPECT_NE(GameObject::Find("Keeper"), nullptr);
  EXPECT_NE(GameObject::Find("InTwo"), nullptr);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Two");
  // The object kept over the load adds no scene to the count: only Two is counted.
  EXPECT_EQ(SceneManager::sceneCount(), 1);
}

TEST_F(SceneTest, AdditiveLoadKeepsTheActiveScene) {
  SceneManager::LoadScene("One");
  SceneManager::LoadScene("Two", LoadSceneMode::Additive);
  EXPECT_EQ(SceneManager::sceneCount(), 2);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "One");
  // An object belongs to the scene whose builder made it, here Two, even though One stays the
  // active scene.
  EXPECT_EQ(GameObject::Find("InTwo")->scene()->name(), "Two");
}

TEST_F(SceneTest, LoadInsideAFrameWaitsForTheNextFrame) {
  struct Loader : Behaviour {
    void Update() override {
      SceneManager::LoadScene("Two");
      // The caller is not destroyed under its own feet.
      EXPECT_NE(GameObject::Find("InOne"), nullptr);
    }
  };
  SceneManager::LoadScene("One");
  GameObject::Create("L")->AddComponent<Loader>();
  // This frame runs Update, which only requests the load. The swap comes in the second Step, so
  // code after a LoadScene call in the same frame still sees the old scene.
  Step();
  EXPECT_NE(GameObject::Find("InOne"), nullptr);
  Step();
  EXPECT_EQ(GameObject::Find("InOne"), nullptr);
  EXPECT_NE(GameObject::Find("InTwo"), nullptr);
}

TEST_F(SceneTest, HeldBackgroundLoadStopsAtNinetyPercent) {
  int loaded = 0;
  // The name filter keeps the count to loads of Two, whatever other scene may load.
  SceneManager::AddSceneLoaded([&](Scene& s, LoadSceneMode) { if (s.name() == "Two") ++loaded; });
  auto op = SceneManager::LoadSceneAsync("Two");
  op->allowSceneActivation = false;
  // Twenty frames pass with activation held, and the load neither finishes nor announces the
  // scene: progress stays at 0.9 and the loaded callback has not run.
  Step(20);
  // Exactly 0.9, since loaders wait for "progress >= 0.9".
  EXPECT_GE(op->progress(), 0.9f);
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(loaded, 0);
  bool completed = false;
  // Added while the load is held, so the callback cannot have been due already. One frame after
  // the flag is set, it has run.
  op->OnCompleted([&](AsyncOperation&) { completed = true; });
  op->allowSceneActivation = true;
  Step();
  EXPECT_TRUE(op->isDone());
  EXPECT_TRUE(completed);
  EXPECT_FLOAT_EQ(op->progress(), 1.0f);
  EXPECT_EQ(loaded, 1);
  EXPECT_NE(GameObject::Find("InTwo"), nullptr);
}

TEST_F(SceneTest, UnknownSceneIsAnErrorLine) {
  EXPECT_FALSE(SceneManager::LoadScene("Nope"));
  // An unknown name still gives an operation that can be read, already done and marked failed, so
  // code that waits for isDone() does not wait forever.
  auto op = SceneManager::LoadSceneAsync("Nope");
  EXPECT_TRUE(op->isDone());
  EXPECT_TRUE(op->failed());
  EXPECT_TRUE(log->Contains("Nope"));
}

TEST_F(SceneTest, UnloadRemovesTheScenesObjects) {
  SceneManager::LoadScene("One");
  SceneManager::LoadScene("Two", LoadSceneMode::Additive);
  auto op = SceneManager::UnloadSceneAsync("Two");
  Step();
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(GameObject::Find("InTwo"), nullptr);
  EXPECT_EQ(SceneManager::sceneCount(), 1);
}

}  // namespace
