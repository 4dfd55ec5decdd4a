/*
 * Finds a pair of matching units and shows how to drag one onto the other. Process records the
 * cell indices, and both the arrow and Pointing work from that list, so they agree on the pair.
 * The board hooks then wait for a placement on a cell other than the first.
 */
#include "tutorial/tutorial_merge_unit.h"

#include "game/board/field.h"
#include "game/units/unit.h"
#include "platform/engine/tween.h"
#include "platform/render/camera.h"
#include "tutorial/board_hooks.h"
#include "tutorial/hand_pointing.h"
#include "ui/widgets/tutorial_hand.h"

void TutorialMergeUnit::Process() {
  // Rebuilt on each start, in the board's cell order; with matches in cells 3, 7 and 9, the pair
  // is 3 and 7.
  _mergeList.clear();
  if (field)
    for (auto& ref : field->placeableBoxes)
      if (PlaceBox* box = ref.Get(); box && box->unit())
        if (box->unit()->race == Race::Melee && box->unit()->level == 0) _mergeList.push_back(box->index);
  if (_mergeList.size() < 2) {
    Complete();
    return;
  }
  PlaceBox* a = field->GetPlaceableBox(_mergeList[0]);
  PlaceBox* b = field->GetPlaceableBox(_mergeList[1]);
  b->Highlight();
  if (arrow) {
    engine::Transform* t = arrow->transform();
    // Ends a tween still moving the arrow, which would compete with the new one for its position.
    engine::Tweens::Kill(t);
    t->SetPosition(a->transform()->position() + arrowOffset);
    t->LookAt(b->transform()->position() + arrowOffset);
    engine::Tweens::Move(t, b->transform()->position() + arrowOffset, arrowMovingDuration)
        ->SetEase(engine::Ease::OutSine)
        .SetLoops(-1, engine::LoopType::Restart);
  }
  TutorialPointing p = Pointing();
  if (hand && engine::Camera::main() && p.gesture == TutorialPointing::Gesture::Drag)
    tutorial::ShowHandDrag(*hand, p.from, p.to);
  _hooked = true;
  engine::Ref<TutorialMergeUnit> self(this);
  tutorial::HookBoardCells(*field, a, [self] {
    if (TutorialMergeUnit* t = self.Get()) {
      // Lowered before Complete, since the next task may hook the board inside it and OnDestroy
      // must then leave those hooks alone.
      t->_hooked = false;
      t->Complete();
    }
  });
}

TutorialPointing TutorialMergeUnit::Pointing() const {
  TutorialPointing p;
  // Before Process has found a pair there is nothing to index, so the gesture stays None.
  if (!field || _mergeList.size() < 2) return p;
  PlaceBox* a = field->GetPlaceableBox(_mergeList[0]);
  PlaceBox* b = field->GetPlaceableBox(_mergeList[1]);
  auto sa = tutorial::ScreenPointOf(a ? a->gameObject() : nullptr);
  auto sb = tutorial::ScreenPointOf(b ? b->gameObject() : nullptr);
  if (sa && sb) {
    p.gesture = TutorialPointing::Gesture::Drag;
    p.from = *sa;
    p.to = *sb;
  }
  return p;
}

void TutorialMergeUnit::OnDestroy() {
  if (_hooked && field) tutorial::ClearBoardHooks(*field);
}
