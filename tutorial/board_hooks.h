// The board hooks of the drag and merge tasks: every cell but the one the unit comes from
// reports a unit placed on it; the first report clears every cell's hook and highlight
// and then ends the task.
#pragma once

#include <functional>

class Field;
class PlaceBox;

namespace tutorial {

void HookBoardCells(Field& field, const PlaceBox* from, std::function<void()> onFirstPlace);
void ClearBoardHooks(Field& field);

}  // namespace tutorial
