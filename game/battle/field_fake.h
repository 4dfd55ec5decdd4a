// FieldFake: the board of a hand-laid battle scene (GameFakeController). It drags, moves,
// swaps and merges as the level board does, but knows no delete mode, and it plays the
// merge sound itself just before the merged unit is created.
#pragma once

#include "game/board/field.h"

class FieldFake : public Field {
 public:
  void Update() override;

  // Whether releasing the finger now would merge the dragged unit into the unit under it.
  bool ReleaseWouldMerge() const;

 private:
  bool Releasing() const;
};
