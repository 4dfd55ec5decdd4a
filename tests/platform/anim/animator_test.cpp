/*
 * Drives one Animator frame by frame and checks its parameters (bools, triggers and floats,
 * reached by name or by hashed id) together with the presentation derived from them. The fixture
 * makes a new object for each test, so no parameter carries over. A parameter write can be read
 * back at once, but the presentation picks it up, and a bound trigger is consumed, only in a Step.
 * The tests therefore write, step, then read.
 */
#include "platform/anim/animator.h"
#include "platform/engine/game_object.h"
#include "tests/support/engine_fixture.h"

using namespace engine;

namespace {

class AnimatorTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    animator = GameObject::Create("Unit")->AddComponent<Animator>();
  }
  Animator* animator = nullptr;
};

TEST_F(AnimatorTest, ParametersByNameAndByIdAreTheSame) {
  static const int kMoving = Animator::StringToHash("Moving");
  EXPECT_EQ(kMoving, Animator::StringToHash("Moving"));
  EXPECT_NE(kMoving, Animator::StringToHash("Die"));
  EXPECT_FALSE(animator->GetBool("Moving"));
  animator->SetBool(kMoving, true);
  EXPECT_TRUE(animator->GetBool("Moving"));
  animator->SetBool("Moving", false);
  EXPECT_FALSE(animator->GetBool(kMoving));
}

TEST_F(AnimatorTest, TriggersStaySetUntilConsumedOrReset) {
  animator->SetTrigger("Custom");  // nothing consumes it
  animator->SetTrigger("Attacking");
  EXPECT_TRUE(animator->GetBool("Attacking"));
  // One frame consumes "Attacking" because the default binding names it as the attack trigger.
  // "Custom" is bound to nothing, so it outlives the frame.
  Step();
  EXPECT_FALSE(animator->GetBool("Attacking"));
  EXPECT_TRUE(animator->GetBool("Custom"));
  animator->ResetTrigger("Custom");
  EXPECT_FALSE(animator->GetBool("Custom"));
}

TEST_F(AnimatorTest, WritingAParameterAsTheWrongKindIsRefused) {
  animator->SetTrigger("Win");
  // If this write went through, it would clear the trigger. That the value still reads true shows
  // the call left it alone.
  animator->SetBool("Win", false);
  EXPECT_TRUE(animator->GetBool("Win"));
  EXPECT_TRUE(log->Contains("'Win' is a trigger, not a bool"));
}

TEST_F(AnimatorTest, PresentationFollowsTheParameters) {
  const auto& p = animator->presentation();
  animator->SetBool("Moving", true);
  Step(10);
  EXPECT_TRUE(p.moving);
  EXPECT_GT(p.movePhase, 0.1f);

  animator->SetTrigger("Attacking");
  Step();
  EXPECT_TRUE(p.attacking);
  // The extra 0.05 s keeps rounding to whole frames from leaving the attack on its last one.
  RunSeconds(animator->binding.attackDuration + 0.05);
  EXPECT_FALSE(p.attacking);

  animator->SetTrigger("Win");
  Step();
  EXPECT_TRUE(p.winning);
  // Play acts at once: there is no Step before the checks.
  animator->Play("Idle");
  EXPECT_FALSE(p.winning);
  EXPECT_EQ(p.state, "Idle");

  animator->SetBool("Die", true);
  // 30 frames give 0.5 s, so a frame is about 1/60 s and the tolerance is little more than one
  // frame.
  Step(30);
  EXPECT_TRUE(p.dying);
  EXPECT_FALSE(p.moving);  // a dying figure does not walk, whatever "Moving" says
  EXPECT_NEAR(p.dieTime, 0.5f, 0.02f);
}

// The presentation keeps its bound parameters between frames: a renamed binding or a
// parameter made later must show in the very next frame.
TEST_F(AnimatorTest, ARenamedBindingOrALaterParameterDrivesTheNextFrame) {
  const auto& p = animator->presentation();
  // This frame looks the bindings up under their first names, so the renames below test a refresh
  // and not a first lookup.
  Step();
  animator->binding.moving = "Run";
  animator->SetBool("Moving", true);
  Step();
  EXPECT_FALSE(p.moving);
  animator->SetBool("Run", true);  // made after the binding was looked up
  Step();
  EXPECT_TRUE(p.moving);
  animator->binding.moving = "Moving";
  animator->SetBool("Moving", false);
  Step();
  EXPECT_FALSE(p.moving);

  animator->binding.attack = "Swing";
  animator->SetTrigger("Attacking");
  Step();
  EXPECT_FALSE(p.attacking);
  EXPECT_TRUE(animator->GetBool("Attacking"));  // no longer bound: nothing consumes it
  animator->SetTrigger("Swing");
  Step();
  EXPECT_TRUE(p.attacking);
  EXPECT_FALSE(animator->GetBool("Swing"));

  animator->binding.win = "Joy";
  animator->SetFloat("Joy", 1.0f);  // a float does not start a win
  Step();
  EXPECT_FALSE(p.winning);
}

TEST_F(AnimatorTest, FloatsByNameAndByIdAreTheSame) {
  static const int kSpeed = Animator::StringToHash("Speed");
  EXPECT_FALSE(animator->HasParameter(kSpeed));
  animator->SetFloat(kSpeed, 2.5f);
  EXPECT_TRUE(animator->HasParameter("Speed"));
  EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 2.5f);
  animator->SetFloat("Speed", 0.5f);
  EXPECT_FLOAT_EQ(animator->GetFloat(kSpeed), 0.5f);
  // A float read as a bool gives false, even with 0.5 stored.
  EXPECT_FALSE(animator->GetBool(kSpeed));
}

}  // namespace
