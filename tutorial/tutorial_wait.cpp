/*
 * Completes from a delayed call, which a restart or destruction of the task kills.
 */
#include "tutorial/tutorial_wait.h"

void TutorialWait::Process() {
  if (_timer) _timer->Kill();
  engine::Ref<TutorialWait> self(this);
  _timer = engine::Tweens::DelayedCall(duration, [self] {
    if (TutorialWait* t = self.Get()) {
      t->_timer.reset();
      t->Complete();
    }
  }, true);
}

void TutorialWait::OnDestroy() {
  if (_timer) _timer->Kill();
  _timer.reset();
}
