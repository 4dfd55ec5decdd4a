/*
 * Shows one tab's content by clearing the whole row and then raising the chosen tab. The group
 * holds plain pointers to tabs, which add themselves at Start and remove themselves in OnDestroy.
 */
#include "ui/widgets/tab_group.h"

#include <algorithm>

void TabGroup::Subscribe(TabButton* button) {
  if (tabButtons.empty()) tabButtons.reserve(2);
  // A tab already in the list is not added twice.
  if (std::find(tabButtons.begin(), tabButtons.end(), button) == tabButtons.end()) tabButtons.push_back(button);
}

void TabGroup::ResetTabs() {
  for (TabButton* tab : tabButtons) {
    if (tab->background) tab->background->sprite = tabIdle;
    if (tab->tabContent) tab->tabContent->SetActive(false);
  }
}

void TabGroup::OnTabSelected(TabButton* button) {
  ResetTabs();
  if (!button) return;
  if (button->background) button->background->sprite = tabSelected;
  selectedTab = button;
  if (button->tabContent) button->tabContent->SetActive(true);
}

void TabButton::Start() {
  if (!background) background = GetComponent<engine::Image>();
  if (tabGroup) tabGroup->Subscribe(this);
}

void TabButton::OnPointerClick(const engine::PointerEventData&) {
  if (tabGroup) tabGroup->OnTabSelected(this);
}

void TabButton::OnDestroy() {
  if (!tabGroup) return;
  auto& tabs = tabGroup->tabButtons;
  // Without this, ResetTabs would follow a pointer to a destroyed tab.
  tabs.erase(std::remove(tabs.begin(), tabs.end(), this), tabs.end());
  if (tabGroup->selectedTab == this) tabGroup->selectedTab = nullptr;
}
