#include "tutorial/board_hooks.h"

#include <memory>

#include "game/board/field.h"
#include "game/board/place_box.h"

namespace tutorial {

void HookBoardCells(Field& field, const PlaceBox* from, std::function<void()> onFirstPlace) {
  engine::Ref<Field> board(&field);
  auto fired = std::make_shared<bool>(false);
  auto done = std::make_shared<std::function<void()>>(std::move(onFirstPlace));
  for (auto& ref : field.placeableBoxes) {
    PlaceBox* box = ref.Get();
    if (!box || box == from) continue;
    box->OnUnitPlace = [board, fired, done](PlaceBox*) {
      if (*fired) return;
      *fired = true;
      // Keeps the callback alive past the clearing below, which drops this very hook.
      auto keep = done;
      if (Field* f = board.Get()) ClearBoardHooks(*f);
      // Cleared first: the next task may hook the cells again inside this call.
      if (*keep) (*keep)();
    };
  }
}

void ClearBoardHooks(Field& field) {
  for (auto& ref : field.placeableBoxes) {
    if (PlaceBox* box = ref.Get()) {
      box->OnUnitPlace = nullptr;
      box->UnHighlight();
    }
  }
}

}  // namespace tutorial
