/*
 * Builds the two unit card prefabs in code: each registered callback fills a root with a backing
 * panel and its widgets, and puts the card component on the root with pointers to the widgets that
 * differ from unit to unit. Names, values and pictures start as placeholders (an empty name, "0",
 * no sprite) and are reached later through those pointers. Both cards share the backing and the
 * portrait helper, so their outer size is the same.
 */
#include "content/pieces/unit_card_piece.h"

#include "content/ui/ui_kit.h"
#include "platform/engine/game_object.h"
#include "platform/engine/resources.h"
#include "platform/gui/graphic.h"
#include "platform/gui/rect_transform.h"
#include "ui/widgets/unit_card.h"

namespace content {

namespace {
using engine::GameObject;
using glm::vec2;
using ui::Palette;
constexpr vec2 kCentre{0.5f, 0.5f};
// The silhouette of a locked unit: its portrait drawn in this colour.
constexpr glm::vec4 kSilhouette{0.10f, 0.09f, 0.16f, 1.0f};

// Returns the backing panel, not the root: widgets hang under the panel, while the card component
// goes on the root. The 270 by 350 size is written twice and both must change together.
GameObject* CardRoot(GameObject& root, engine::PanelStyle style, glm::vec4 tint) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->sizeDelta = {270.0f, 350.0f};
  GameObject* back = ui::Panel(&root, "Back", {0.5f, 0.5f}, {0.0f, 0.0f}, {270.0f, 350.0f}, style, tint)->gameObject();
  back->GetComponent<engine::Image>()->raycastTarget = false;
  return back;
}

// Returns the value's label, the one part that changes per unit. The callers' y values, -100 and
// -148, lie one pill height of 48 apart, so the rows meet without overlapping.
engine::Text* StatLine(GameObject* card, const std::string& name, const std::string& caption, float y,
                       glm::vec4 color) {
  engine::Image* pill = ui::Panel(card, name, kCentre, {0.0f, y}, {240.0f, 48.0f}, engine::PanelStyle::Dark);
  pill->raycastTarget = false;
  engine::Image* badge =
      ui::Panel(pill->gameObject(), "Badge", {0.0f, 0.5f}, {44.0f, 0.0f}, {84.0f, 40.0f}, engine::PanelStyle::Pill, color);
  badge->raycastTarget = false;
  ui::Label(badge->gameObject(), "Caption", caption, 24);
  return ui::Label(pill->gameObject(), "Value", "0", 34, {1.0f, 0.5f}, {-70.0f, 0.0f}, {130.0f, 44.0f},
                   engine::TextStyle::Gold);
}
}  // namespace

engine::Image* Portrait(GameObject* parent, const std::string& name, vec2 position, float size) {
  auto* go = GameObject::Create(name, parent->transform());
  ui::Place(go, kCentre, position, {size, size});
  auto* image = go->AddComponent<engine::Image>();
  image->preserveAspect = true;
  image->raycastTarget = false;
  return image;
}

void RegisterUnitCardTemplates() {
  ui::RegisterIcons();
  engine::Resources::RegisterPrefab(UnitCardNames::Unlocked, [](GameObject& root) {
    GameObject* back = CardRoot(root, engine::PanelStyle::Light, {1.0f, 1.0f, 1.0f, 1.0f});
    auto* card = root.AddComponent<UnitCard>();
    engine::Image* well = ui::Panel(back, "Well", kCentre, {0.0f, 70.0f}, {200.0f, 180.0f}, engine::PanelStyle::Inset);
    well->raycastTarget = false;
    card->avatar = Portrait(back, "Avatar", {0.0f, 70.0f}, 170.0f);
    card->unitName = ui::Label(back, "Name", "", 36, kCentre, {0.0f, -46.0f}, {250.0f, 50.0f}, engine::TextStyle::Dark);
    card->unitHealth = StatLine(back, "Health", "HP", -100.0f, Palette::Green);
    card->unitDmg = StatLine(back, "Damage", "ATK", -148.0f, Palette::Red);
  });
  engine::Resources::RegisterPrefab(UnitCardNames::Locked, [](GameObject& root) {
    GameObject* back = CardRoot(root, engine::PanelStyle::Dark, {0.75f, 0.75f, 0.85f, 1.0f});
    auto* card = root.AddComponent<UnitCardLocked>();
    card->avatar = Portrait(back, "Avatar", {0.0f, 50.0f}, 190.0f);
    // The tint belongs to the image, so a sprite set later is darkened too; resetting it to white
    // would reveal the unit.
    card->avatar->color = kSilhouette;
    ui::Label(back, "Question", "?", 96, kCentre, {0.0f, 50.0f}, {120.0f, 120.0f}, engine::TextStyle::Title);
    ui::Label(back, "Locked", "LOCKED", 36, kCentre, {0.0f, -120.0f}, {250.0f, 60.0f});
  });
}

}  // namespace content
