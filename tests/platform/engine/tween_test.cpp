// Tweens: eases, loops, delays, kill by target, unscaled time, sequences, target death.
#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/engine/tween.h"
#include "tests/support/engine_fixture.h"

namespace {
using namespace engine;
using testing_support::EngineTest;

class TweenTest : public EngineTest {};

TEST(EaseTest, EndsAndKnownMidpoints) {
  struct Case { Ease ease; float mid; };
  // The midpoints follow from the curves at 0.5: squared is 0.25, cubed is 0.125, and the Out
  // forms mirror them as 1 - 0.25 = 0.75 and 1 - 0.125 = 0.875. InOutSine is symmetric, so it
  // passes through 0.5.
  const Case cases[] = {{Ease::Linear, 0.5f}, {Ease::InQuad, 0.25f}, {Ease::OutQuad, 0.75f},
                        {Ease::InCubic, 0.125f}, {Ease::OutCubic, 0.875f}, {Ease::InOutSine, 0.5f}};
  for (auto& c : cases) {
    EXPECT_NEAR(EaseValue(c.ease, 0.0f), 0.0f, 1e-5);
    EXPECT_NEAR(EaseValue(c.ease, 1.0f), 1.0f, 1e-5);
    EXPECT_NEAR(EaseValue(c.ease, 0.5f), c.mid, 1e-4) << static_cast<int>(c.ease);
  }
  // A setter driven by this ease must therefore accept values beyond the end value, not just those
  // between start and end.
  EXPECT_GT(EaseValue(Ease::OutBack, 0.7f), 1.0f);  // overshoots
}

TEST_F(TweenTest, MoveReachesTargetAndCompletesOnce) {
  auto* go = GameObject::Create("A");
  int completed = 0;
  Tweens::Move(go->transform(), {10, 0, 0}, 0.5f)->SetEase(Ease::Linear).OnComplete([&] { ++completed; });
  RunSeconds(0.25);
  // Half of the 0.5 s has passed, so a linear move to 10 is at 5. The tolerance of 0.2 units is 10
  // ms of this move.
  EXPECT_NEAR(go->transform()->position().x, 5.0f, 0.2f);
  RunSeconds(0.5);
  // After 0.75 s the tween is past its end. The position must be exactly 10, neither short of it
  // nor carried beyond by the extra time.
  EXPECT_FLOAT_EQ(go->transform()->position().x, 10.0f);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, YoyoLoopsComeBackAndRestartLoopsJump) {
  float yoyo = 0, restart = 0;
  // Each loop lasts 0.5 s, so two of them end at 1.0 s, the second running from 1 back to 0.
  Tweens::Float(0, 1, 0.5f, [&](float v) { yoyo = v; })->SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
  // A loop count of -1 never runs out, so this tween stays active until something kills it.
  Tweens::Float(0, 1, 0.5f, [&](float v) { restart = v; })->SetEase(Ease::Linear).SetLoops(-1, LoopType::Restart);
  RunSeconds(0.75);
  EXPECT_NEAR(yoyo, 0.5f, 0.05f);     // halfway back
  EXPECT_NEAR(restart, 0.5f, 0.05f);  // halfway through the second run
  // The time is now 1.25 s. The yoyo ended at 1.0 s and rests on its start value, not on its end
  // value.
  RunSeconds(0.5);
  EXPECT_FLOAT_EQ(yoyo, 0.0f);
  EXPECT_EQ(Tweens::ActiveCount(), 1);  // the endless one goes on
}

TEST_F(TweenTest, KillByTargetStopsWithoutCompleting) {
  auto* go = GameObject::Create("A");
  bool completed = false;
  Tweens::Move(go->transform(), {10, 0, 0}, 1.0f)->OnComplete([&] { completed = true; });
  Tweens::Scale(go->transform(), 2.0f, 1.0f);
  RunSeconds(0.2);
  // Killing by the object also finds tweens made on its transform, and the result is how many were
  // ended: the move and the scale.
  EXPECT_EQ(Tweens::Kill(go), 2);
  // A plain kill leaves the value where the last frame put it, so x must still be the same a
  // second later.
  float x = go->transform()->position().x;
  RunSeconds(1.0);
  EXPECT_FALSE(completed);
  EXPECT_FLOAT_EQ(go->transform()->position().x, x);
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEnd) {
  auto* go = GameObject::Create("A");
  bool completed = false;
  Tweens::Move(go->transform(), {10, 0, 0}, 1.0f)->OnComplete([&] { completed = true; });
  // With true, the end value is written and OnComplete runs inside this call, as no frame is
  // stepped before the checks.
  Tweens::Kill(go->transform(), true);
  EXPECT_TRUE(completed);
  EXPECT_FLOAT_EQ(go->transform()->position().x, 10.0f);
}

TEST_F(TweenTest, UnscaledTweensIgnoreTimeScaleZero) {
  float scaled = 0, unscaled = 0;
  Tweens::Float(0, 1, 0.5f, [&](float v) { scaled = v; });
  Tweens::Float(0, 1, 0.5f, [&](float v) { unscaled = v; })->SetUpdate(true);
  bool called = false;
  Tweens::DelayedCall(0.3f, [&] { called = true; });  // unscaled by default
  // Set after the tweens were made, so the scale has to be read while they run, not when they are
  // created.
  Time::SetTimeScale(0);
  RunSeconds(1.0);
  EXPECT_FLOAT_EQ(unscaled, 1.0f);
  EXPECT_LT(scaled, 0.01f);
  EXPECT_TRUE(called);
}

TEST_F(TweenTest, DelayHoldsTheStartValue) {
  auto* go = GameObject::Create("A");
  Tweens::Move(go->transform(), {10, 0, 0}, 0.2f)->SetDelay(0.5f);
  // At 0.4 s the delay of 0.5 s is not over, so the tween has written nothing yet.
  RunSeconds(0.4);
  EXPECT_FLOAT_EQ(go->transform()->position().x, 0.0f);
  go->transform()->SetPosition({5, 0, 0});  // read when the tween starts, after the delay
  // At 0.8 s both the delay and the 0.2 s move are over. The target is an absolute position, so
  // the end is 10 and not 5 + 10.
  RunSeconds(0.4);
  EXPECT_FLOAT_EQ(go->transform()->position().x, 10.0f);
}

TEST_F(TweenTest, DestroyedTargetEndsItsTweensSilently) {
  auto* go = GameObject::Create("A");
  bool completed = false;
  Tweens::Move(go->transform(), {10, 0, 0}, 0.5f)->OnComplete([&] { completed = true; });
  // OnComplete does not run for a target that dies, so work that must happen in any case cannot
  // depend on it.
  Destroy(go);
  RunSeconds(1.0);
  EXPECT_FALSE(completed);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, SequenceRunsStepsInOrderWithCallbacks) {
  auto* go = GameObject::Create("A");
  std::vector<std::string> steps;
  auto seq = Tweens::CreateSequence();
  // The timeline is: move from 0 to 0.2 s, callback at 0.2 s, pause until 0.5 s, scale until 0.7
  // s. The first check at 0.35 s falls in the pause, the second at 0.85 s after the end.
  seq->Append(Tweens::Move(go->transform(), {1, 0, 0}, 0.2f));
  seq->AppendCallback([&] { steps.push_back("moved"); });
  seq->AppendInterval(0.3f);
  seq->Append(Tweens::Scale(go->transform(), 3.0f, 0.2f));
  seq->OnComplete([&] { steps.push_back("done"); });
  RunSeconds(0.35);
  EXPECT_EQ(steps, (std::vector<std::string>{"moved"}));
  // The scale tween was created at the start, but once appended it waits for its turn and does not
  // run by itself.
  EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1.0f);
  RunSeconds(0.5);
  EXPECT_EQ(steps, (std::vector<std::string>{"moved", "done"}));
  EXPECT_FLOAT_EQ(go->transform()->localScale().x, 3.0f);
}

TEST_F(TweenTest, PunchReturnsToRestAndPathEndsAtTheLastPoint) {
  auto* go = GameObject::Create("A");
  Tweens::PunchScale(go->transform(), {0.5f, 0.5f, 0.5f}, 0.5f, 4, 0.5f);
  auto* walker = GameObject::Create("W");
  // The walker's own position is the start of the path: from (0,0,0) to (1,0,0), then to (1,0,1).
  Tweens::Path(walker->transform(), {{1, 0, 0}, {1, 0, 1}}, 1.0f)->SetEase(Ease::Linear);
  RunSeconds(0.5);
  auto p = walker->transform()->position();
  EXPECT_NEAR(p.x, 1.0f, 0.05f);  // halfway along two unit segments is the corner
  EXPECT_NEAR(p.z, 0.0f, 0.05f);
  // At 1.1 s both the 0.5 s punch and the 1 s path are over, so the final values are compared
  // exactly.
  RunSeconds(0.6);
  EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1.0f);
  EXPECT_FLOAT_EQ(walker->transform()->position().z, 1.0f);
}

}  // namespace

namespace {
// A callback that ends every tween while the frame's walk is still on them: the walk goes
// on safely, the rest of that frame's tweens do not run, and none is left afterwards.
TEST_F(TweenTest, KillAllFromACallbackEndsTheWalkSafely) {
  int later = 0;
  engine::Tweens::Float(0, 1, 0.1f, [](float) {})->OnComplete([] { engine::KillAllTweens(); });
  // These last 1 s, so at 0.2 s only the kill can have ended them.
  for (int i = 0; i < 3; ++i) engine::Tweens::Float(0, 1, 1.0f, [&](float) { ++later; });
  RunSeconds(0.2);
  EXPECT_GT(later, 0);
  EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
  // A tween that had survived the kill would raise the count in the next 0.2 s.
  const int afterKill = later;
  RunSeconds(0.2);
  EXPECT_EQ(later, afterKill);
}
}  // namespace
