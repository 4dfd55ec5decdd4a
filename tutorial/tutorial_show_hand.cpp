/*
 * Places and turns the hand, then completes without waiting for input.
 */
#include "tutorial/tutorial_show_hand.h"

#include "tutorial/hand_pointing.h"
#include "ui/widgets/tutorial_hand.h"

void TutorialShowHand::Process() {
  if (hand && rotatingAndOffset) {
    TutorialPointing p = Pointing();
    // With no screen point for the object, the hand keeps its position and only takes the rotation
    // below.
    if (p.gesture == TutorialPointing::Gesture::Tap) tutorial::PointHandAt(*hand, p.at);
    hand->transform()->SetLocalRotation(rotatingAndOffset->localRotation());
  }
  Complete();
}

TutorialPointing TutorialShowHand::Pointing() const {
  TutorialPointing p;
  if (auto at = tutorial::ScreenPointOf(rotatingAndOffset ? rotatingAndOffset->gameObject() : nullptr)) {
    p.gesture = TutorialPointing::Gesture::Tap;
    p.at = *at;
  }
  return p;
}
