// PersistentLazySingleton<T>: made on first access and kept across scene loads, one per
// engine, a second component removes itself, nothing once the instance was destroyed.
#include <gtest/gtest.h>

#include "platform/engine/scene.h"
#include "services/common/persistent_lazy_singleton.h"
#include "tests/support/engine_fixture.h"

namespace {

class Downloader : public PersistentLazySingleton<Downloader> {};

using SingletonTest = testing_support::EngineTest;

TEST_F(SingletonTest, MadeOnFirstAccessAndPersistent) {
  Downloader* d = Downloader::Instance();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(Downloader::Instance(), d);
  EXPECT_NE(d->gameObject()->name().find("Downloader"), std::string::npos);
  EXPECT_EQ(d->gameObject()->scene(), engine::Engine::Get().persistentScene());
}

TEST_F(SingletonTest, ASecondComponentRemovesItself) {
  Downloader* d = Downloader::Instance();
  // Added outside a frame, the second one is gone by the time AddComponent returns.
  auto* extra = engine::GameObject::Create("extra")->AddComponent<Downloader>();
  EXPECT_EQ(extra, nullptr);
  engine::Ref<Downloader> extraRef(extra);
  Step();
  EXPECT_FALSE(extraRef);
  EXPECT_EQ(Downloader::Instance(), d);
}

TEST_F(SingletonTest, DestroyedInstanceGivesNothingWithAWarning) {
  engine::DestroyImmediate(Downloader::Instance()->gameObject());
  EXPECT_EQ(Downloader::Instance(), nullptr);
  EXPECT_TRUE(log->Has("[Singleton] Singleton was already destroyed by quiting game. Returning null"));
  Restart();
  EXPECT_NE(Downloader::Instance(), nullptr) << "a new engine starts clean";
}

}  // namespace
