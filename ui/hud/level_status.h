// LevelStatus: one marker of the HUD's level progress bar, showing whether its level of
// the current section has been cleared.
#pragma once

#include "platform/engine/engine.h"
#include "platform/engine/texture.h"

namespace engine {
class Image;
}

class LevelStatus : public engine::Behaviour {
 public:
  engine::Image* image = nullptr;
  engine::SpritePtr clearedImage;
  engine::SpritePtr unclearedImage;

  // Shows the cleared or the uncleared picture.
  void SetStatus(bool cleared);
  bool cleared() const { return _cleared; }

 private:
  bool _cleared = false;
};
