/*
 * Builds two grids of unit cards, one per race, and switches between them. Show refills both tabs
 * from the unit catalog and the saved unlock lists, then reselects the last tab, opens the popup
 * and scrolls both lists to the top. Because both grids are filled up front, ShowTab only toggles
 * objects and button colours. Fill also records one flag per created card, which Cards returns as
 * a copy.
 */
#include "ui/rewards/popup_collection.h"

#include <algorithm>

#include "game/save/data_manager.h"
#include "game/units/unit.h"
#include "game/units/unit_manager.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/gui/graphic.h"
#include "platform/gui/rect_transform.h"
#include "platform/gui/scroll_rect.h"
#include "platform/gui/selectable.h"
#include "ui/widgets/unit_card.h"
#include "ui/widgets/unit_templates.h"

namespace {
bool Contains(const std::vector<int32_t>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// Colours the Image on the button's own object; a button without one keeps its look.
void Tint(engine::Button* button, const glm::vec4& color) {
  if (!button) return;
  if (auto* image = button->gameObject()->GetComponent<engine::Image>()) image->color = color;
}
}  // namespace

void PopupCollection::Awake() {
  PopupFullScreen::Awake();
  // Keeps a repeated Awake from adding the click listeners twice.
  if (_wired) return;
  _wired = true;
  if (BeastTabButton) BeastTabButton->onClick.AddListener([this] { ShowTab(Race::Melee); });
  if (HumanTabButton) HumanTabButton->onClick.AddListener([this] { ShowTab(Race::Ranger); });
}

void PopupCollection::ShowTab(Race race) {
  _tab = race;
  if (BeastTab) BeastTab->SetActive(race == Race::Melee);
  if (HumanTab) HumanTab->SetActive(race == Race::Ranger);
  Tint(BeastTabButton, race == Race::Melee ? tabSelectedColor : tabIdleColor);
  Tint(HumanTabButton, race == Race::Ranger ? tabSelectedColor : tabIdleColor);
}

std::vector<bool> PopupCollection::Cards(Race race) const { return race == Race::Melee ? _melee : _ranger; }

void PopupCollection::Fill(Race race, engine::RectTransform* content) {
  std::vector<bool>& cards = race == Race::Melee ? _melee : _ranger;
  // Emptied before the content check, so a tab without content reports no cards rather than those
  // of an earlier opening.
  cards.clear();
  if (!content) return;
  // Out of the list at once, freed at the end of the frame.
  for (engine::Transform* child : std::vector<engine::Transform*>(content->transform()->children())) {
    engine::GameObject* old = child->gameObject();
    old->SetActive(false);
    // Detaching changes the parent's child list, which is why the loop walks a copy of it.
    child->SetParent(nullptr, false);
    engine::Destroy(old);
  }

  UnitManager* catalog = UnitManager::Instance();
  if (!catalog) {
    engine::Debug::LogWarning("PopupCollection: no unit catalog");
    return;
  }
  const auto& save = DataManager::Instance().SaveGameData;
  const std::vector<int32_t>& unlocked = race == Race::Melee ? save.beastUnlocked : save.humanUnlocked;
  const auto& templates = race == Race::Melee ? catalog->MeleeList : catalog->RangerList;
  // A column count of zero or less becomes 1, since perRow is a divisor below.
  const int perRow = std::max(1, columns);
  for (size_t i = 0; i < templates.size(); ++i) {
    const int level = static_cast<int>(i);
    const Unit* unit = UnitTemplates::Get(templates[i]);
    const UnitStatPtr stat = catalog->GetUnitStat(level, race);
    // The template's index is its level. An unlocked level that lacks its template or its stats
    // still gets the locked card, as Init needs both.
    const bool open = Contains(unlocked, level) && unit && stat;
    engine::GameObject* card = engine::Instantiate(open ? unitCardTemplate : unitCardLockedTemplate, content->transform());
    // A card that could not be created adds no flag but leaves its grid cell empty, because
    // positions follow the level and not the number of cards made.
    if (!card) continue;
    if (open) {
      if (auto* c = card->GetComponent<UnitCard>()) c->Init(*unit, *stat);
    } else if (unit) {
      if (auto* c = card->GetComponent<UnitCardLocked>()) c->Init(*unit);
    }
    if (auto* rect = card->GetComponent<engine::RectTransform>()) {
      const int row = level / perRow, column = level % perRow;
      // Anchored at the top centre of the content, so x runs to both sides of 0 and y goes down as
      // negative values.
      rect->anchorMin = rect->anchorMax = {0.5f, 1.0f};
      rect->pivot = {0.5f, 1.0f};
      rect->sizeDelta = cardSize;
      // With 3 columns of width 260 and spacing 24, a row is 3 * 260 + 2 * 24 = 828 wide, so the
      // card centres fall at -284, 0 and 284. With height 340 and padding 24, the second row
      // starts at -24 - 364 = -388.
      const float rowWidth = perRow * cardSize.x + (perRow - 1) * spacing.x;
      rect->anchoredPosition = {-rowWidth * 0.5f + cardSize.x * 0.5f + column * (cardSize.x + spacing.x),
                                -padding - row * (cardSize.y + spacing.y)};
    }
    cards.push_back(open);
  }
  // Rounds up: 7 templates in 3 columns give (7 + 2) / 3 = 3 rows. With the default sizes the
  // height is 48 + 3 * 340 + 2 * 24 = 1116, which gives the scroll view its range.
  const int rows = (static_cast<int>(templates.size()) + perRow - 1) / perRow;
  content->sizeDelta = {content->sizeDelta.x, 2.0f * padding + rows * cardSize.y + std::max(0, rows - 1) * spacing.y};
}

void PopupCollection::Show() {
  Fill(Race::Melee, BeastTabContent);
  Fill(Race::Ranger, HumanTabContent);
  ShowTab(_tab);
  PopupFullScreen::Show();
  if (scrollRectMelee) scrollRectMelee->SetVerticalNormalizedPosition(1.0f);
  if (scrollRectRanger) scrollRectRanger->SetVerticalNormalizedPosition(1.0f);
}
