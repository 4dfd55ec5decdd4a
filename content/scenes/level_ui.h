// The user interface of a level scene: the fight button, the gem buy buttons with their
// price texts, the ad buy buttons, the delete-mode buttons, the delete zone and the fade
// panel, on the canvas "LevelCanvas".
#pragma once

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace content {

struct LevelUi {
  engine::Button* fight = nullptr;
  engine::Button* buyMeleeGem = nullptr;
  engine::Text* meleePrice = nullptr;
  engine::Button* buyRangerGem = nullptr;
  engine::Text* rangerPrice = nullptr;
  engine::Button* buyMeleeAd = nullptr;
  engine::Button* buyRangerAd = nullptr;
  engine::Button* deleteMode = nullptr;
  engine::Button* stopDeleteMode = nullptr;
  engine::GameObject* deleteZone = nullptr;
  engine::RectTransform* panelLoader = nullptr;
};

// Builds the canvas; `withShop` false leaves out everything but the fight button and the
// fade panel (the hand-laid battle).
LevelUi BuildLevelUi(bool withShop = true);

}  // namespace content
