/*
 * Shows a drag between two cells and ends on the first unit placed away from the start cell.
 * Process fixes the start cell, shows the hand and hooks the board; Pointing recomputes the screen
 * points on request from the same start cell.
 */
#include "tutorial/tutorial_drag_to_place_box.h"

#include "game/board/field.h"
#include "game/units/unit.h"
#include "platform/engine/debug.h"
#include "platform/render/camera.h"
#include "tutorial/board_hooks.h"
#include "tutorial/hand_pointing.h"
#include "ui/widgets/tutorial_hand.h"

PlaceBox* TutorialDragToPlaceBox::Origin() const {
  if (PlaceBox* o = _origin.Get()) return o;
  return from;
}

void TutorialDragToPlaceBox::Process() {
  // The configured cell is the fallback: it stays when there is no binding, no unit or no cell for
  // the unit's index.
  _origin = engine::Ref<PlaceBox>(from);
  if (fromUnit && field)
    if (Unit* unit = fromUnit())
      if (PlaceBox* box = field->GetPlaceableBox(unit->index)) _origin = engine::Ref<PlaceBox>(box);
  if (!field) {
    engine::Debug::LogWarning("TutorialDragToPlaceBox " + gameObject()->name() + " has no board; skipped");
    Complete();
    return;
  }
  TutorialPointing p = Pointing();
  if (hand && engine::Camera::main() && p.gesture == TutorialPointing::Gesture::Drag)
    tutorial::ShowHandDrag(*hand, p.from, p.to);
  _hooked = true;
  engine::Ref<TutorialDragToPlaceBox> self(this);
  tutorial::HookBoardCells(*field, Origin(), [self] {
    if (TutorialDragToPlaceBox* t = self.Get()) {
      // The board hooks are already cleared by now. Lowering the flag before Complete keeps
      // OnDestroy from wiping hooks a later task has set.
      t->_hooked = false;
      t->Complete();
    }
  });
}

TutorialPointing TutorialDragToPlaceBox::Pointing() const {
  TutorialPointing p;
  PlaceBox* origin = Origin();
  auto a = tutorial::ScreenPointOf(origin ? origin->gameObject() : nullptr);
  auto b = tutorial::ScreenPointOf(target ? target->gameObject() : nullptr);
  if (a && b) {
    p.gesture = TutorialPointing::Gesture::Drag;
    p.from = *a;
    p.to = *b;
  }
  return p;
}

void TutorialDragToPlaceBox::OnDestroy() {
  if (_hooked && field) tutorial::ClearBoardHooks(*field);
}
