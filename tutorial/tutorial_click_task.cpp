/*
 * Points the hand at a target and listens for one button's click. Process registers the listener
 * and turns the hand; OnClick undoes both and then completes the task, while OnDestroy drops the
 * listener if the click never came.
 */
#include "tutorial/tutorial_click_task.h"

#include "platform/engine/debug.h"
#include "platform/gui/selectable.h"
#include "tutorial/hand_pointing.h"
#include "ui/widgets/tutorial_hand.h"

void TutorialClickTask::Process() {
  if (!button) {
    engine::Debug::LogWarning("TutorialClickTask " + gameObject()->name() + " has no button; skipped");
    Complete();
    return;
  }
  // A second Process would otherwise leave the earlier listener registered beside the new one.
  StopListening();
  engine::Ref<TutorialClickTask> self(this);
  _listening = engine::Ref<engine::Button>(button);
  _listener = button->onClick.AddListener([self] {
    if (TutorialClickTask* t = self.Get()) t->OnClick();
  });
  if (!hand) return;
  // Saved before the hand takes the target's rotation below, so OnClick can put it back.
  _handRotation = hand->transform()->localRotation();
  TutorialPointing p = Pointing();
  if (p.gesture == TutorialPointing::Gesture::Tap) tutorial::PointHandAt(*hand, p.at);
  if (rotatingAndOffset) hand->transform()->SetLocalRotation(rotatingAndOffset->localRotation());
}

TutorialPointing TutorialClickTask::Pointing() const {
  TutorialPointing p;
  const engine::GameObject* target =
      rotatingAndOffset ? rotatingAndOffset->gameObject() : (button ? button->gameObject() : nullptr);
  if (auto at = tutorial::ScreenPointOf(target)) {
    p.gesture = TutorialPointing::Gesture::Tap;
    p.at = *at;
  }
  return p;
}

void TutorialClickTask::OnClick() {
  // Unhooked before Complete, which may start the next task inside this call.
  StopListening();
  if (hand) {
    hand->transform()->SetLocalRotation(_handRotation);
    hand->Hide();
  }
  Complete();
}

void TutorialClickTask::StopListening() {
  if (engine::Button* b = _listening.Get(); b && _listener) b->onClick.RemoveListener(_listener);
  _listening.Reset();
  _listener = 0;
}

void TutorialClickTask::OnDestroy() { StopListening(); }
