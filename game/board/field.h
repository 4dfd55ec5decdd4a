// Field: the player's merge board. Between fights the player drags a unit with one finger
// onto an empty cell (move), an equal unit (merge into the next level) or any other unit
// (swap); in delete mode a unit released low on the screen is removed. After every drop
// the battle controller writes the board into the saved layout.
#pragma once

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "game/board/place_box.h"
#include "platform/engine/engine.h"

class IBattleController;
class Unit;
namespace engine { class Camera; }

class Field : public engine::Behaviour {
 public:
  using LiveListOwner = Field;  // found through _live, not by walking the objects
  static constexpr int kCells = 15;
  // Compared with the squared distance: a cell is near when closer than sqrt(2).
  static constexpr float kMaxCheckDistance = 2.0f;
  // Released below this viewport height, a unit in delete mode is removed.
  static constexpr float kViewportDeleteThreshold = 0.35f;
  static constexpr float kPickDistance = 10.0f;
  static constexpr float kDragHeight = 0.25f;

  Field() { placeableBoxes.reserve(kCells); }

  std::vector<engine::Ref<PlaceBox>> placeableBoxes;
  IBattleController* gameController = nullptr;
  bool isDeleteMode = false;

  // ---- queries
  // The cell at `index`, or for -1 the first empty cell; nullptr when there is none.
  PlaceBox* GetPlaceableBox(int index) const;
  bool IsFull() const;
  // The nearest cell closer than sqrt(2) to the point (ties keep the earlier cell).
  PlaceBox* GetNearestBox(const glm::vec3& worldPosition) const;
  // Whether a pointer at the screen point lies over a user-interface element.
  bool IsPointerOverUI(const glm::vec2& screenPoint) const;
  // What releasing `unit` over `target` would do, as the cell shows it: a move, a merge or
  // a return to its own cell fits; another unit swaps; a swap for a unit without a cell
  // of its own is refused.
  PlaceBox::DropLight DropLightFor(const Unit* unit, const PlaceBox* target) const;

  // ---- operations
  // Places the unit on the cell nearest to where it stands.
  void PlaceUnit(Unit* unit);
  void Hide();

  // ---- drag state, for tools and tests
  Unit* selectedUnit() const;
  bool dragging() const { return _dragging; }
  PlaceBox* rememberedBox() const { return _rememberedBox.Get(); }

  void Awake() override;
  void Update() override;

 private:
  bool UpdateTouchState();
  void Drag(const glm::vec2& screenPoint);
  void Release();
  void ReleaseInDeleteMode(Unit* unit);
  void Drop(Unit* unit);
  void UnHighlightRemembered();
  PlaceBox* BoxAt(int index) const;
  int SavedUnitCount() const;

  engine::Ref<engine::Camera> _camera;
  engine::Ref<Unit> _selectedUnit;
  bool _dragging = false;
  bool _touchActive = false;
  engine::Ref<PlaceBox> _rememberedBox;
  engine::LiveList<Field> _live{this};
};
