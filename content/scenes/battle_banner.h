// The short banners of a fight, over the level (and under any popup): "FIGHT!" when it
// starts, "VICTORY" or "DEFEAT" when it ends. Watches the battle controller and the
// units; changes nothing.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/object.h"

class IBattleController;

namespace engine {
class Text;
}

namespace content {

class BattleBanner : public engine::Behaviour {
 public:
  IBattleController* controller = nullptr;
  engine::Ref<engine::Text> text;

  void Update() override;
  // Shows a banner now (for a second and a half).
  void Show(const char* caption, bool victory);

 private:
  bool _wasPlaying = false;
  float _age = -1.0f;
};

}  // namespace content
