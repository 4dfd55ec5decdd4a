// Builds the player's merge board of a level scene: a "Field" object with 15 cells
// ("PlaceBox0" .. "PlaceBox14") laid out three rows of five, each with its frame quad.
#pragma once

#include "platform/engine/transform.h"

class Field;

namespace content {

Field* BuildBoard(engine::Transform* parent = nullptr);

}  // namespace content
