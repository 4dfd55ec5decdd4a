// LevelBase: the host of a level scene — the fade panel, the win confetti, the create and
// merge effects, the ad-buy buttons, the offer anchors, the delete-mode buttons and zone
// and the two lights. The battle controller reads these; the host itself only fades.
#pragma once

#include <functional>

#include <glm/vec2.hpp>

#include "platform/engine/engine.h"
#include "platform/engine/resources.h"

namespace engine {
class Button;
class Light;
class RectTransform;
}  // namespace engine
class WinConfettiEffect;

class LevelBase : public engine::Behaviour {
 public:
  using LiveListOwner = LevelBase;  // found through _live, not by walking the objects
  static constexpr float kFadeDuration = 0.5f;
  // The fade-in grows the panel to this many times its authored size.
  static constexpr float kFadeInGrowth = 20.0f;

  engine::RectTransform* PanelLoader = nullptr;
  ::WinConfettiEffect* WinConfettiEffect = nullptr;
  engine::PrefabPtr createUnitEffect;
  engine::PrefabPtr mergeUnitEffect;
  engine::Button* buyRangerAd = nullptr;
  engine::Button* buyMeleeAd = nullptr;
  engine::GameObject* meleeOffer = nullptr;
  engine::GameObject* rangerOffer = nullptr;
  engine::Button* btnDeleteMode = nullptr;      // may be none
  engine::Button* btnStopDeleteMode = nullptr;  // may be none
  engine::GameObject* deleteZone = nullptr;
  engine::Light* defaultLight = nullptr;
  engine::Light* highlightLight = nullptr;

  void FadeIn();
  void FadeOut(std::function<void()> callback = nullptr);

  // The fade panel's authored size, remembered when the host first became active.
  const glm::vec2& size() const { return _size; }

  void Start() override;

 private:
  engine::LiveList<LevelBase> _live{this};
  glm::vec2 _size{0.0f};
};
