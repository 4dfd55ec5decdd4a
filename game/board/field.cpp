/*
 * Turns the first touch into a drag on the merge board. Update polls the touch and passes its
 * position to Drag, which picks a unit by raycast, moves it under the finger and remembers and
 * lights the nearest cell. When the touch ends, Release hands the unit to Drop or
 * ReleaseInDeleteMode and then has the controller save the board. A unit's index field links it to
 * its cell and must agree with that cell's currentUnit, because the drop code finds the origin
 * cell through it.
 */
#include "game/board/field.h"

#include <glm/geometric.hpp>

#include "game/battle/i_battle_controller.h"
#include "game/save/data_manager.h"
#include "game/units/unit.h"
#include "game/units/unit_manager.h"
#include "platform/engine/debug.h"
#include "platform/engine/tween.h"
#include "platform/gui/event_system.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"

using engine::Debug;

void Field::Awake() { _camera = engine::Camera::main(); }

// ---- queries

PlaceBox* Field::BoxAt(int index) const {
  // Units may carry an index that names no cell, so the range is checked before the cast to
  // size_t. Callers must handle null.
  if (index < 0 || index >= static_cast<int>(placeableBoxes.size())) return nullptr;
  return placeableBoxes[static_cast<size_t>(index)].Get();
}

// An index of -1 is a silent search in list order, and null then means a full board, which IsFull
// relies on. Another index that finds no cell is logged as an error.
PlaceBox* Field::GetPlaceableBox(int index) const {
  if (index != -1) {
    PlaceBox* box = BoxAt(index);
    if (!box) Debug::LogError("Field: no cell at index " + std::to_string(index));
    return box;
  }
  for (auto& ref : placeableBoxes)
    if (PlaceBox* box = ref.Get(); box && box->placeable) return box;
  return nullptr;
}

bool Field::IsFull() const { return GetPlaceableBox(-1) == nullptr; }

PlaceBox* Field::GetNearestBox(const glm::vec3& p) const {
  // The bound starts at the squared limit and shrinks to the best match so far. A cell offset by
  // (1, 0, 1) has squared distance 2, which is not below 2.0, so it is out of reach. Height
  // differences count too.
  float bound = kMaxCheckDistance;
  PlaceBox* nearest = nullptr;
  for (auto& ref : placeableBoxes) {
    PlaceBox* box = ref.Get();
    if (!box) continue;
    glm::vec3 d = box->transform()->position() - p;
    float squared = glm::dot(d, d);
    if (squared < bound) {
      bound = squared;
      nearest = box;
    }
  }
  return nearest;
}

// The order of tests follows Drop: own or empty cell, then merge, then swap. Change both together,
// or the light will promise something the drop does not do.
PlaceBox::DropLight Field::DropLightFor(const Unit* unit, const PlaceBox* target) const {
  using Light = PlaceBox::DropLight;
  if (!unit || !target) return Light::Refused;
  const PlaceBox* origin = BoxAt(unit->index);
  // The origin keeps its unit during the drag and so is not placeable; it has to be compared
  // separately.
  if (target == origin || target->placeable) return Light::Fits;
  UnitManager* catalog = UnitManager::Instance();
  if (gameController && catalog && catalog->CanMerge(unit, target->unit())) return Light::Fits;
  // A swap sends the unit standing here to the dragged unit's cell: without one, nothing moves.
  return origin ? Light::Swap : Light::Refused;
}

bool Field::IsPointerOverUI(const glm::vec2& screenPoint) const {
  return !engine::EventSystem::current->RaycastAll(screenPoint).empty();
}

Unit* Field::selectedUnit() const { return _selectedUnit.Get(); }

// ---- operations

void Field::PlaceUnit(Unit* unit) {
  if (!unit) return;
  // The nearest cell is taken whether or not it is occupied, so the caller has to stand the unit
  // near an empty one.
  PlaceBox* box = GetNearestBox(unit->transform()->position());
  if (!box) {
    Debug::LogWarning("Field: no cell near " + unit->gameObject()->name() + ", it stays off the board");
    return;
  }
  box->PlaceUnit(unit);
}

void Field::Hide() {
  for (auto& ref : placeableBoxes)
    if (PlaceBox* box = ref.Get()) box->Hide();
}

// ---- input

bool Field::UpdateTouchState() {
  if (engine::Input::touchCount() == 0) return false;
  // The first frame with a touch counts as active whatever its phase. Later an Ended phase reports
  // inactive while the touch is still listed, so the release happens in that same frame.
  if (!_touchActive) {
    _touchActive = true;
    return true;
  }
  if (engine::Input::GetTouch(0).phase == engine::TouchPhase::Ended) {
    _touchActive = false;
    return false;
  }
  return true;
}

void Field::Update() {
  if (gameController && gameController->IsPlaying()) return;
  bool active = UpdateTouchState();
  if (active) {
    glm::vec2 point = engine::Input::GetTouch(0).position;
    // Over the interface the drag pauses: the unit stays where it was and remains selected.
    // Lifting the finger there still reaches Release, because an ended touch takes the other
    // branch.
    if (IsPointerOverUI(point)) return;
    Drag(point);
  } else if (_dragging) {
    Release();
  }
}

void Field::Drag(const glm::vec2& screenPoint) {
  engine::Camera* camera = _camera.Get();
  // Awake may have run before a main camera existed, or the camera may since have gone, so it is
  // looked up again when the reference is empty.
  if (!camera) camera = (_camera = engine::Camera::main()).Get();
  if (!camera) return;

  bool picked = false;
  if (!_selectedUnit) {
    // The picking ray runs from the finger's point on the near plane towards the same point on the
    // far plane, so kPickDistance is measured from the near plane.
    glm::vec3 nearPoint = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, camera->nearClipPlane});
    glm::vec3 farPoint = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, camera->farClipPlane});
    glm::vec3 direction = farPoint - nearPoint;
    float length = glm::length(direction);
    // Dividing by a length near zero would give an unusable direction, so such a ray gets a zero
    // vector instead.
    direction = length > 0.00001f ? direction / length : glm::vec3(0.0f);
    engine::RaycastHit hit;
    // The hit must be on the Unit layer and its collider tagged Player. The Unit component is
    // looked up through the parents because the collider may sit on a child object.
    if (engine::Physics::Raycast(nearPoint, direction, hit, kPickDistance, engine::LayerMask::GetMask({"Unit"})) &&
        hit.collider && hit.collider->gameObject()->CompareTag("Player")) {
      if (Unit* unit = hit.collider->gameObject()->GetComponentInParent<Unit>()) {
        _selectedUnit = unit;
        _dragging = true;
        picked = true;
      }
    }
  }

  Unit* unit = _selectedUnit.Get();
  if (!unit) return;
  // The finger has no depth of its own, so the unit's current view depth is used to turn the
  // screen point into a world point. The height is then replaced by kDragHeight, which alters the
  // depth used next frame; under a resting finger the unit therefore settles over several frames.
  float depth = camera->WorldToScreenPoint(unit->transform()->position()).z;
  glm::vec3 w = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, depth});
  unit->transform()->SetPosition({w.x, kDragHeight, w.z});
  if (isDeleteMode) return;

  PlaceBox* nearest = GetNearestBox(w);
  // With no cell in reach, the cell remembered earlier stays lit and remains the drop target.
  if (!nearest) return;
  PlaceBox* remembered = _rememberedBox.Get();
  // Worked out each frame, because the outcome can change while the finger rests over the same
  // cell.
  const PlaceBox::DropLight light = DropLightFor(unit, nearest);
  if (!remembered) {
    _rememberedBox = nearest;
    nearest->Highlight(light);
  } else if (nearest != remembered) {
    remembered->UnHighlight();
    nearest->Highlight(light);
    _rememberedBox = nearest;
  } else if (picked || nearest->light() != light) {
    // The cell remembered from the last drag (unlit when that drop ended), or what a drop
    // here would do has changed: light it again.
    nearest->Highlight(light);
  }
}

void Field::Release() {
  Unit* unit = _selectedUnit.Get();
  if (unit) {
    if (isDeleteMode) ReleaseInDeleteMode(unit);
    else Drop(unit);
  }
  // Saving comes after the drop so that the stored layout includes the move, merge, swap or
  // removal.
  if (gameController) gameController->Save();
  _selectedUnit.Reset();
  _dragging = false;
}

void Field::ReleaseInDeleteMode(Unit* unit) {
  glm::vec3 viewport{0.0f};
  if (engine::Camera* camera = _camera.Get()) viewport = camera->WorldToViewportPoint(unit->transform()->position());
  Debug::Logf("Screen position: ({}, {})", viewport.x, viewport.y);
  PlaceBox* box = BoxAt(unit->index);
  // The count comes from the saved layout, which is rewritten after each release, and it keeps the
  // last unit from being removed. With two saved units a release at height 0.30 deletes, since
  // 0.30 is below 0.35; with one saved unit it goes back to its cell.
  if (SavedUnitCount() > 1 && viewport.y < kViewportDeleteThreshold) {
    // The cell is emptied first so that it becomes placeable again and no longer refers to the
    // unit being destroyed.
    if (box) box->Reset();
    UnHighlightRemembered();
    unit->Destroy();
    return;
  }
  if (box) unit->transform()->SetPosition(box->transform()->position());
  UnHighlightRemembered();
}

void Field::Drop(Unit* unit) {
  // Looked up before any branch changes the unit's index, since PlaceUnit and SwapUnit overwrite
  // it.
  PlaceBox* origin = BoxAt(unit->index);
  PlaceBox* target = _rememberedBox.Get();
  if (!target || target == origin) {
    if (origin) unit->transform()->SetPosition(origin->transform()->position());
    else Debug::LogWarning("Something wrong. Drag unit has no box");
  } else if (target->placeable) {
    // The old cell has to be freed here because PlaceUnit updates just the receiving cell;
    // otherwise two cells would hold the same unit.
    if (origin) origin->Reset();
    target->PlaceUnit(unit);
  } else if (gameController && UnitManager::Instance() && UnitManager::Instance()->CanMerge(unit, target->unit())) {
    if (origin) origin->Reset();
    // Level and race are copied out before the unit is destroyed. Two merging units of level 3
    // leave both cells empty, and one unit of level 4 is then created on the target.
    int level = unit->level;
    Race race = unit->race;
    unit->Destroy();
    if (Unit* other = target->unit()) other->Destroy();
    target->Reset();
    Unit* merged = gameController->CreateUnit(level + 1, race, target->transform()->position(), glm::vec3(1.0f),
                                              Team::Player, true);
    if (merged) target->PlaceUnit(merged);
    else Debug::LogError("Field: the merged unit of level " + std::to_string(level + 1) + " could not be created");
    gameController->UpdateButtonStatus();
  } else {
    target->SwapUnit(origin);
  }
  UnHighlightRemembered();
}

void Field::UnHighlightRemembered() {
  if (PlaceBox* box = _rememberedBox.Get()) box->UnHighlight();
}

int Field::SavedUnitCount() const { return static_cast<int>(DataManager::Instance().SaveGameData.Units.size()); }
