// PlaceBox: one cell of the merge board, holding at most one of the player's units.
// Its frame shows the current scenery's idle or selected texture.
#pragma once

#include <functional>
#include <optional>

#include <glm/vec3.hpp>

#include "platform/engine/engine.h"
#include "platform/render/material.h"

class Unit;
namespace engine { class Renderer; }

class PlaceBox : public engine::Behaviour {
 public:
  // Glide of a unit pushed out of its cell by a swap.
  static constexpr float kSwapDuration = 0.25f;

  int index = 0;
  engine::Ref<Unit> currentUnit;
  bool placeable = true;
  std::function<void(PlaceBox*)> OnUnitPlace;
  engine::Renderer* renderer = nullptr;

  Unit* unit() const { return currentUnit.Get(); }

  // Puts the unit on this cell (the cell must be empty or hold it already).
  void PlaceUnit(Unit* unit);
  // Exchanges this (occupied) cell's unit with the unit of anotherBox, the dragged one.
  void SwapUnit(PlaceBox* anotherBox);
  void Reset();
  void Hide();
  // How a cell lights up under a dragged unit: green where it would move or merge, amber
  // where it would swap with the unit standing here, red where the drop would be refused.
  enum class DropLight { Fits, Swap, Refused };
  void Highlight(DropLight light = DropLight::Fits);
  void UnHighlight();
  // The light shown, or none when unlit.
  std::optional<DropLight> light() const { return _light; }

  void Awake() override;
  void Start() override;

 private:
  void SetFrame(std::optional<DropLight> light);

  engine::MaterialPropertyBlock _propertyBlock;
  std::optional<DropLight> _light;
};
