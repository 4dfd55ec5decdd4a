// The cross-promotion area as the result popups hold it: a "MORE GAMES" caption over a
// row of three promotion cells (CrossPromoList with its CrossPromoItems), each with a
// rounded frame, the promoted image, the clip and a cover shown while it loads.
// BuildCrossPromoArea makes it under a popup's container; the list drives itself.
#pragma once

#include <glm/vec2.hpp>

#include "platform/engine/game_object.h"

class CrossPromoList;

namespace content {

struct CrossPromoAreaLayout {
  static constexpr int kCells = 3;
  static constexpr float kCell = 250.0f;      // a cell's side, canvas units
  static constexpr float kSpacing = 34.0f;
  static constexpr float kInset = 14.0f;      // frame around the picture
  static constexpr float kCaption = 64.0f;    // caption height above the row
};

// The area's root (named "CrossPromoArea", stretched over parent); the list is its child
// "List". cell is a cell's side in canvas units; the caption takes about a quarter of it
// above the row. Call inside a construction scope or outside a frame.
engine::GameObject* BuildCrossPromoArea(engine::Transform* parent, float cell = CrossPromoAreaLayout::kCell);
CrossPromoList* FindCrossPromoList(engine::GameObject* area);

}  // namespace content
