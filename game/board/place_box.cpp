/*
 * Keeps a cell's unit, its placeable flag and the unit's index in step, and draws the frame for
 * the cell's current light. PlaceUnit fills a cell, Reset empties it, and SwapUnit updates both
 * cells of an exchange. Highlight and UnHighlight both go through SetFrame.
 */
#include "game/board/place_box.h"

#include "game/enemies/environment_manager.h"
#include "game/units/unit.h"
#include "platform/engine/debug.h"
#include "platform/engine/tween.h"
#include "platform/render/renderer.h"

void PlaceBox::Awake() {}

void PlaceBox::Start() {
  // Starting from the renderer's own block keeps its other properties when SetFrame writes the
  // block back.
  if (renderer) renderer->GetPropertyBlock(_propertyBlock);
  SetFrame(std::nullopt);
}

void PlaceBox::PlaceUnit(Unit* unit) {
  if (!unit) return;
  currentUnit = unit;
  unit->index = index;
  unit->transform()->SetPosition(transform()->position());
  placeable = false;
  if (OnUnitPlace) OnUnitPlace(this);
}

// Called on the cell under the finger, with the dragged unit's origin as the argument. The dragged
// unit snaps into place here while the resident glides to the origin.
void PlaceBox::SwapUnit(PlaceBox* anotherBox) {
  if (!anotherBox) {
    engine::Debug::LogWarning("Something wrong. Drag unit has no box");
    return;
  }
  Unit* mine = currentUnit.Get();
  Unit* dragged = anotherBox->currentUnit.Get();
  const glm::vec3 here = transform()->position();
  if (mine) {
    // A glide left over from an earlier swap would go on moving the unit, so it is stopped before
    // the position is set.
    engine::Tweens::Kill(mine->transform());
    mine->transform()->SetPosition(here);
    mine->index = anotherBox->index;
    engine::Tweens::Move(mine->transform(), anotherBox->transform()->position(), kSwapDuration);
  }
  if (dragged) {
    dragged->index = index;
    engine::Tweens::Kill(dragged->transform());
    dragged->transform()->SetPosition(here);
  }
  anotherBox->currentUnit = mine;
  currentUnit = dragged;
  // Each flag follows from what the cell now holds, so an origin that receives no unit becomes
  // placeable.
  anotherBox->placeable = !mine;
  placeable = !dragged;
  if (OnUnitPlace) OnUnitPlace(this);
}

void PlaceBox::Reset() {
  currentUnit.Reset();
  placeable = true;
}

void PlaceBox::Hide() {
  if (renderer) renderer->SetEnabled(false);
}

void PlaceBox::Highlight(DropLight light) { SetFrame(light); }
void PlaceBox::UnHighlight() { SetFrame(std::nullopt); }

void PlaceBox::SetFrame(std::optional<DropLight> light) {
  // Stored before the early returns, so light() is right even when nothing can be drawn.
  _light = light;
  if (!renderer) return;
  EnvironmentManager* environment = EnvironmentManager::Instance();
  MapDataPtr map = environment ? environment->GetCurrentMapData() : nullptr;
  if (!map) return;
  _propertyBlock.SetTexture("_MainTex", light ? map->battleFrameSelected : map->battleFrameIdle);
  // White stays in use for an unlit cell, as an empty optional equals none of the three lights.
  glm::vec4 tint{1.0f};
  if (light == DropLight::Fits) tint = {0.45f, 1.0f, 0.35f, 1.0f};
  else if (light == DropLight::Swap) tint = {1.0f, 0.72f, 0.2f, 1.0f};
  else if (light == DropLight::Refused) tint = {1.0f, 0.25f, 0.2f, 1.0f};
  _propertyBlock.SetColor("_Color", tint);
  renderer->SetPropertyBlock(_propertyBlock);
}
