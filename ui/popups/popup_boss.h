// PopupBoss: the prompt offered before the fight on a boss level. Play loads the boss
// fight; closing it marks the level so the prompt is not offered there again.
#pragma once

#include "ui/popups/popup_base.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class PopupBoss : public PopupBase {
 public:
  engine::Button* btnPlay = nullptr;
  engine::Text* descText = nullptr;

  void OnPlay();

  void Awake() override;

 private:
  bool _wired = false;
};
