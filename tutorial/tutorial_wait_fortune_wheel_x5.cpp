/*
 * Races a wheel callback against a timer. Whichever arrives first sets _done, removes the hook and
 * completes the task; the other then finds _done set and does nothing.
 */
#include "tutorial/tutorial_wait_fortune_wheel_x5.h"

#include "ui/popups/fortune_wheel.h"

void TutorialWaitFortuneWheelX5::Process() {
  _success = false;
  _done = false;
  engine::Ref<TutorialWaitFortuneWheelX5> self(this);
  // Without a wheel only the timer can end the task.
  if (fortuneWheel)
    fortuneWheel->OnX5 = [self] {
      if (TutorialWaitFortuneWheelX5* t = self.Get()) t->OnX5();
    };
  if (_timer) _timer->Kill();
  _timer = engine::Tweens::DelayedCall(kTimeout, [self] {
    if (TutorialWaitFortuneWheelX5* t = self.Get()) t->OnTimeout();
  }, true);
}

void TutorialWaitFortuneWheelX5::OnX5() {
  if (_done) return;
  _done = true;
  // Stays false on a timeout, so ReachedX5 tells the two endings apart.
  _success = true;
  ClearHook();
  if (_timer) _timer->Kill();
  _timer.reset();
  Complete();
}

void TutorialWaitFortuneWheelX5::OnTimeout() {
  _timer.reset();
  if (_done || _success) return;
  _done = true;
  ClearHook();
  Complete();
}

void TutorialWaitFortuneWheelX5::ClearHook() {
  // Only the hook this task set: a later task may have set its own.
  if (fortuneWheel) fortuneWheel->OnX5 = nullptr;
}

void TutorialWaitFortuneWheelX5::OnDestroy() {
  if (!_done) ClearHook();
  if (_timer) _timer->Kill();
  _timer.reset();
}
