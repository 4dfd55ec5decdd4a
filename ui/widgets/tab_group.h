// TabGroup and TabButton: a row of tabs of which one is selected. Each tab subscribes to its
// group when it first becomes active; a click selects it: every tab gets the idle sprite
// and hides its content, then the clicked one gets the selected sprite and shows its own.
#pragma once

#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/texture.h"
#include "platform/gui/graphic.h"

class TabButton;

class TabGroup : public engine::Behaviour {
 public:
  std::vector<TabButton*> tabButtons;  // filled by the tabs themselves
  engine::SpritePtr tabIdle;
  engine::SpritePtr tabSelected;
  TabButton* selectedTab = nullptr;

  void Subscribe(TabButton* button);
  void OnTabSelected(TabButton* button);
  void ResetTabs();
};

class TabButton : public engine::Behaviour {
 public:
  TabGroup* tabGroup = nullptr;
  engine::Image* background = nullptr;      // the image on the same object
  engine::GameObject* tabContent = nullptr;  // shown while this tab is selected

  void Start() override;
  void OnPointerClick(const engine::PointerEventData& data) override;
  void OnDestroy() override;
};
