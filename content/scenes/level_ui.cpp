#include "content/scenes/level_ui.h"

#include <string>

#include "content/scenes/level_scene.h"
#include "platform/engine/engine.h"
#include "platform/gui/canvas.h"
#include "platform/gui/graphic.h"
#include "platform/gui/rect_transform.h"
#include "platform/gui/selectable.h"

namespace content {

namespace {
using engine::GameObject;

// The bottom row of buttons sits below the board's front row on screen, above the banner
// strip of the ad manager (up to 90 points, 270 canvas units).
constexpr float kRowY = 360.0f;
constexpr float kSideX = 330.0f;
const glm::vec2 kBuySize{260.0f, 140.0f};

engine::RectTransform* Rect(GameObject* go, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
  auto* rect = go->AddComponent<engine::RectTransform>();
  rect->anchorMin = rect->anchorMax = anchor;
  rect->anchoredPosition = position;
  rect->sizeDelta = size;
  return rect;
}

engine::Text* Label(GameObject* parent, const std::string& name, const std::string& text, int fontSize) {
  auto* go = GameObject::Create(name, parent->transform());
  go->AddComponent<engine::RectTransform>()->Stretch();
  auto* label = go->AddComponent<engine::Text>();
  label->text = text;
  label->fontSize = fontSize;
  label->raycastTarget = false;
  return label;
}

engine::Button* MakeButton(GameObject* canvas, const std::string& name, glm::vec2 position, glm::vec2 size,
                           glm::vec4 color, const std::string& text, glm::vec2 anchor = {0.5f, 0.0f}) {
  auto* go = GameObject::Create(name, canvas->transform());
  Rect(go, anchor, position, size);
  auto* image = go->AddComponent<engine::Image>();
  image->color = color;
  auto* button = go->AddComponent<engine::Button>();
  button->targetGraphic = image;
  Label(go, "Label", text, 40);
  return button;
}

// A gem buy button: the race's name above its price.
engine::Button* MakeGemButton(GameObject* canvas, const std::string& name, float x, const std::string& race,
                              engine::Text*& price) {
  engine::Button* button = MakeButton(canvas, name, {x, kRowY}, kBuySize, {0.25f, 0.55f, 0.95f, 1.0f}, race);
  auto* label = button->gameObject()->transform()->children()[0]->GetComponent<engine::RectTransform>();
  label->anchorMin = {0.0f, 0.5f};
  price = Label(button->gameObject(), "Price", "0", 44);
  auto* priceRect = price->GetComponent<engine::RectTransform>();
  priceRect->anchorMax = {1.0f, 0.5f};
  return button;
}
}  // namespace

LevelUi BuildLevelUi(bool withShop) {
  engine::Engine::ConstructionScope scope;
  LevelUi ui;
  auto* canvas = GameObject::Create(LevelNames::Canvas);
  canvas->AddComponent<engine::Canvas>();

  if (withShop) {
    // Drawn first, so the buttons shown in delete mode stay on top of it.
    ui.deleteZone = GameObject::Create("DeleteZone", canvas->transform());
    auto* zone = ui.deleteZone->AddComponent<engine::RectTransform>();
    zone->anchorMin = {0.0f, 0.0f};
    zone->anchorMax = {1.0f, 0.3f};
    zone->sizeDelta = {0.0f, 0.0f};
    auto* zoneImage = ui.deleteZone->AddComponent<engine::Image>();
    zoneImage->color = {0.85f, 0.15f, 0.1f, 0.35f};
    // The finger drags units into it: it must not take the touch from the board.
    zoneImage->raycastTarget = false;
    Label(ui.deleteZone, "Label", "Drop here to delete", 44);
    ui.deleteZone->SetActive(false);
  }

  ui.fight = MakeButton(canvas, "FightButton", {0.0f, kRowY}, {340.0f, 150.0f}, {0.9f, 0.35f, 0.2f, 1.0f}, "FIGHT");

  if (withShop) {
    ui.buyMeleeGem = MakeGemButton(canvas, "BuyMeleeGem", -kSideX, "Melee", ui.meleePrice);
    ui.buyRangerGem = MakeGemButton(canvas, "BuyRangerGem", kSideX, "Ranger", ui.rangerPrice);
    ui.buyMeleeAd = MakeButton(canvas, "BuyMeleeAd", {-kSideX, kRowY}, kBuySize, {0.3f, 0.75f, 0.35f, 1.0f}, "Melee AD");
    ui.buyRangerAd = MakeButton(canvas, "BuyRangerAd", {kSideX, kRowY}, kBuySize, {0.3f, 0.75f, 0.35f, 1.0f}, "Ranger AD");
    ui.deleteMode = MakeButton(canvas, "DeleteMode", {-90.0f, -90.0f}, {140.0f, 110.0f}, {0.6f, 0.2f, 0.2f, 1.0f},
                               "DEL", {1.0f, 1.0f});
    ui.stopDeleteMode = MakeButton(canvas, "StopDeleteMode", {0.0f, kRowY}, {340.0f, 150.0f},
                                   {0.35f, 0.35f, 0.4f, 1.0f}, "DONE");
    ui.stopDeleteMode->gameObject()->SetActive(false);
  }

  auto* panel = GameObject::Create("PanelLoader", canvas->transform());
  ui.panelLoader = Rect(panel, {0.5f, 0.5f}, {0.0f, 0.0f}, {120.0f, 120.0f});
  auto* panelImage = panel->AddComponent<engine::Image>();
  panelImage->color = {0.0f, 0.0f, 0.0f, 0.6f};
  panelImage->raycastTarget = false;
  return ui;
}

}  // namespace content
