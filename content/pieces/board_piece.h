// Builds the player's merge board of a level scene: a "Field" object with 15 cells
// ("PlaceBox0" .. "PlaceBox14") laid out three rows of five, each with its frame quad.
// The field component is the level's Field, or a subclass (FieldFake) for other scenes.
#pragma once

#include "game/board/field.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"

namespace content {

// The board's root object, and its cells added to a field made on it.
engine::GameObject* CreateBoardRoot(engine::Transform* parent);
void AddBoardCells(Field& field);

template <class FieldType = Field>
FieldType* BuildBoard(engine::Transform* parent = nullptr) {
  engine::Engine::ConstructionScope scope;
  auto* field = CreateBoardRoot(parent)->AddComponent<FieldType>();
  AddBoardCells(*field);
  return field;
}

}  // namespace content
