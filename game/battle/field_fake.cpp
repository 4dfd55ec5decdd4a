/*
 * Runs the normal board update with delete mode forced off and, outside a fight, plays the merge
 * sound on the frame a release would merge two units. Whether it would is worked out beforehand
 * from the dragged unit, the remembered box and the unit catalog.
 */
#include "game/battle/field_fake.h"

#include "game/battle/battle_audio.h"
#include "game/battle/i_battle_controller.h"
#include "game/units/unit.h"
#include "game/units/unit_manager.h"
#include "platform/input/input.h"

void FieldFake::Update() {
  isDeleteMode = false;
  bool fighting = gameController && gameController->IsPlaying();
  // Asked before Field::Update(), which deals with the release itself.
  if (!fighting && Releasing() && ReleaseWouldMerge()) BattleAudio::PlayOneShot("Audios/Merge", 1.0f);
  Field::Update();
}

// The board lets go of a dragged unit on the frame the finger is lifted.
bool FieldFake::Releasing() const {
  if (!dragging()) return false;
  // No touch at all also counts as a release, in case the Ended phase was not seen.
  return engine::Input::touchCount() == 0 || engine::Input::GetTouch(0).phase == engine::TouchPhase::Ended;
}

bool FieldFake::ReleaseWouldMerge() const {
  Unit* unit = selectedUnit();
  PlaceBox* target = rememberedBox();
  if (!unit || !target || target->placeable || !gameController) return false;
  // An index outside the board gives no origin box instead of reading past the list.
  PlaceBox* origin = unit->index >= 0 && unit->index < static_cast<int>(placeableBoxes.size())
                         ? placeableBoxes[static_cast<size_t>(unit->index)].Get()
                         : nullptr;
  // Putting a unit back on its own box is no merge.
  if (target == origin) return false;
  UnitManager* catalog = UnitManager::Instance();
  return catalog && catalog->CanMerge(unit, target->unit());
}
