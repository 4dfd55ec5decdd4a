// PopupCollection: the unit collection, one tab per race (beasts and humans). Each opening
// rebuilds the cards in catalog order: an obtained level gets a card with its name, health
// and damage, a level not yet obtained a locked card with its dark portrait; both lists
// open scrolled to the top.
#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "game/units/unit_types.h"
#include "platform/engine/resources.h"
#include "ui/popups/popup_full_screen.h"

namespace engine {
class Button;
class RectTransform;
class ScrollRect;
}  // namespace engine

class PopupCollection : public PopupFullScreen {
 public:
  // ---- set by the scene builder
  engine::GameObject* BeastTab = nullptr;
  engine::GameObject* HumanTab = nullptr;
  engine::Button* BeastTabButton = nullptr;
  engine::Button* HumanTabButton = nullptr;
  engine::RectTransform* BeastTabContent = nullptr;
  engine::RectTransform* HumanTabContent = nullptr;
  engine::PrefabPtr unitCardTemplate;        // has a UnitCard
  engine::PrefabPtr unitCardLockedTemplate;  // has a UnitCardLocked
  engine::ScrollRect* scrollRectMelee = nullptr;
  engine::ScrollRect* scrollRectRanger = nullptr;
  // The grid of the cards in a tab's content (canvas units).
  int columns = 3;
  glm::vec2 cardSize{260.0f, 340.0f};
  glm::vec2 spacing{24.0f, 24.0f};
  float padding = 24.0f;
  // The tab buttons' looks: the selected tab and the others.
  glm::vec4 tabSelectedColor{1.0f, 1.0f, 1.0f, 1.0f};
  glm::vec4 tabIdleColor{0.7f, 0.7f, 0.7f, 1.0f};

  void Show() override;
  void ShowTab(Race race);

  // What a tab holds after Show: one entry per card in order, true for an unlocked card.
  std::vector<bool> Cards(Race race) const;
  Race SelectedTab() const { return _tab; }

  void Awake() override;

 private:
  void Fill(Race race, engine::RectTransform* content);

  Race _tab = Race::Melee;
  std::vector<bool> _melee;
  std::vector<bool> _ranger;
  bool _wired = false;
};
