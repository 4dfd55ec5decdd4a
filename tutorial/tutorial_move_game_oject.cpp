/*
 * Places an object at its start point and tweens it to the end point, completing either at once or
 * from the tween's completion callback.
 */
#include "tutorial/tutorial_move_game_oject.h"

#include "platform/engine/debug.h"

void TutorialMoveGameOject::Process() {
  if (!target || !from || !to) {
    engine::Debug::LogWarning("TutorialMoveGameOject " + gameObject()->name() + " lacks its object or points; skipped");
    Complete();
    return;
  }
  engine::Transform* t = target->transform();
  engine::Tweens::Kill(t);
  t->SetPosition(from->position() + offset);
  t->LookAt(to->position());
  engine::TweenPtr move = engine::Tweens::Move(t, to->position() + offset, duration);
  move->SetEase(easing);
  if (isLoop) move->SetLoops(-1, engine::LoopType::Restart);
  // The tween keeps running after this early completion, so the following tasks play while the
  // object moves.
  if (!callbackWhenFinish) {
    Complete();
    return;
  }
  engine::Ref<TutorialMoveGameOject> self(this);
  move->OnComplete([self] {
    if (TutorialMoveGameOject* task = self.Get()) task->Complete();
  });
}
