// The result popups' multiplier wheel: the sweep, the section under the arrow and Stop.
#include <gtest/gtest.h>

#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "tests/support/engine_fixture.h"
#include "ui/popups/fortune_wheel.h"

namespace {

using engine::GameObject;

// Each test drives one wheel on a bare object, with no popup around it. SetUp wires both callbacks
// before the first frame runs, so the section under the arrow at the start is already recorded in
// changes.
class FortuneWheelTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto* go = GameObject::Create("Wheel");
    wheel = go->AddComponent<FortuneWheel>();
    wheel->arrow = GameObject::Create("Arrow", go->transform())->transform();
    // A gap on purpose at the right edge: (60, 90] holds no section.
    wheel->rewards = {{-91, -30, 2}, {-30, 30, 5}, {30, 60, 3}};
    // A null section, meaning the arrow is over the gap, is recorded as 0.
    wheel->OnValueChange = [this](const FortuneWheelConfig* s) { changes.push_back(s ? s->multiply : 0); };
    wheel->OnX5 = [this] { ++x5; };
    Step();
  }
  void PointAt(float rotation) { wheel->arrow->SetLocalEulerAngles({0, 0, rotation}); }
  FortuneWheel* wheel = nullptr;
  std::vector<int> changes;
  int x5 = 0;
};

TEST_F(FortuneWheelTest, SweepsBetweenPlusAndMinusNinetyStartingOnTheLeft) {
  struct Case {
    double time;
    int speed;
    float angle;
  };
  // The sweep covers 100 degrees a second, so one side to the other takes 1.8 s and a full cycle
  // 3.6 s. The sign of the speed makes no difference: 0.45 s gives 45 either way.
  for (const Case& c : {Case{0.0, -100, 90}, Case{0.9, -100, 0}, Case{1.8, -100, -90}, Case{2.7, -100, 0},
                        Case{3.6, -100, 90}, Case{0.45, -100, 45}, Case{0.9, 100, 0}, Case{0.45, 100, 45}})
    EXPECT_NEAR(FortuneWheel::SweepAngle(c.time, c.speed), c.angle, 0.01) << c.time << " s at " << c.speed;
}

TEST_F(FortuneWheelTest, TheSectionHoldsTheNegatedArrowAngle) {
  struct Case {
    float rotation;
    int multiply;  // 0: none
  };
  // Rotation +90 points left, where the negated angle is -90.
  for (const Case& c : {Case{90, 2}, Case{30.5f, 2}, Case{30, 5}, Case{0, 5}, Case{-29.9f, 5}, Case{-30, 3},
                        Case{-59.9f, 3}, Case{-60, 0}, Case{-90, 0}}) {
    // A section includes its lower bound and excludes its upper one: rotation 30 negates to -30,
    // which is in the 5 section, and rotation -60 negates to 60, which is past the 3 section.
    PointAt(c.rotation);
    const FortuneWheelConfig* s = wheel->CurrentSection();
    EXPECT_EQ(s ? s->multiply : 0, c.multiply) << "rotation " << c.rotation;
  }
}

TEST_F(FortuneWheelTest, ReportsSectionChangesAndTheMiddleWhileSpinning) {
  ASSERT_TRUE(wheel->isSpining);
  // One pass takes 1.8 s. The remaining 0.1 s turns the arrow back only about 10 degrees, still
  // over the gap, so no fifth change is reported.
  RunSeconds(1.9);  // from +90 over the middle to -90
  EXPECT_EQ(changes, (std::vector<int>{2, 5, 3, 0}));
  EXPECT_GT(x5, 0);
}

TEST_F(FortuneWheelTest, StopFreezesTheArrowAndReturnsItsSection) {
  // About 80 degrees into the sweep the arrow stands near rotation 10; negated, that is inside -30
  // to 30, the section worth 5.
  RunSeconds(0.8);
  auto result = wheel->Stop();
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(result->multiply, 5);
  EXPECT_TRUE(log->Contains("Stop wheel. Angle: "));
  const float frozen = wheel->SignedAngle();
  RunSeconds(1.0);
  EXPECT_FLOAT_EQ(wheel->SignedAngle(), frozen);

  // Over the gap there is no section.
  PointAt(-75);
  EXPECT_FALSE(wheel->Stop().has_value());
}

}  // namespace
