// The camera shake moves the rig on real time and always comes back to rest.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "game/enemies/camera_shake.h"
#include "tests/support/engine_fixture.h"

namespace {
using namespace engine;

class CameraShakeTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto* rig = GameObject::Create("CameraRig");
    // The rig is placed before the component exists, and one frame runs before the test body, so a
    // shake begins from this position.
    rig->transform()->SetLocalPosition(rest);
    shake = rig->AddComponent<CameraShake>();
    Step();
  }
  glm::vec3 Where() const { return shake->transform()->localPosition(); }

  const glm::vec3 rest{1, 8, -6};
  CameraShake* shake = nullptr;
};

TEST_F(CameraShakeTest, ZeroDurationLeavesTheRigInPlace) {
  CameraShake::Shake(0.0f, 1.0f);
  EXPECT_EQ(Where(), rest);
  Step(3);
  EXPECT_EQ(Where(), rest);
}

TEST_F(CameraShakeTest, ShakesWithinAmountThenReturns) {
  CameraShake::Shake(0.5f, 0.3f);
  bool moved = false;
  for (int i = 0; i < 20; ++i) {
    // The limit is on the length of the whole offset, not on each axis; 1e-5 allows for float
    // rounding.
    EXPECT_LE(glm::distance(Where(), rest), 0.3f + 1e-5f);
    moved = moved || Where() != rest;
    Step();
  }
  EXPECT_TRUE(moved);
  Step(20);
  EXPECT_FALSE(shake->IsShaking());
  EXPECT_EQ(Where(), rest);
}

TEST_F(CameraShakeTest, RunsOnRealTimeWhenTheGameIsStopped) {
  // Scaled time stands still here, so a shake that counted it down would still be running after
  // thirty frames.
  Time::SetTimeScale(0.0f);
  CameraShake::Shake(0.25f, 0.5f);
  Step(30);
  EXPECT_FALSE(shake->IsShaking());
  EXPECT_EQ(Where(), rest);
}

TEST_F(CameraShakeTest, OverlappingShakesStillEndAtTheFirstRest) {
  CameraShake::Shake(0.5f, 1.0f);
  Step(5);
  ASSERT_NE(Where(), rest);
  // The rig is off its rest when this shake starts; taking the current position as the new rest
  // would leave it displaced.
  CameraShake::Shake(0.2f, 1.0f);
  Step(40);
  EXPECT_EQ(Where(), rest);
}

}  // namespace
