#include "content/scenes/level_ui.h"

#include <string>

#include "content/pieces/system_popup_art.h"
#include "content/scenes/level_scene.h"
#include "content/units/unit_avatar.h"
#include "platform/anim/animator.h"
#include "platform/engine/engine.h"
#include "platform/gui/canvas.h"
#include "platform/gui/graphic.h"
#include "platform/gui/rect_transform.h"
#include "platform/gui/selectable.h"
#include "platform/gui/ui_skin.h"
#include "ui/widgets/ad_button_look.h"
#include "ui/widgets/button_ad.h"
#include "ui/widgets/rotate_loop.h"
#include "ui/widgets/ui_button_effect.h"

namespace content {

namespace {
using engine::GameObject;
using engine::PanelStyle;
using engine::SkinColor;
using engine::TextStyle;
using engine::UiSkin;

// The bottom row of buttons sits below the board's front row on screen, above the banner
// strip of the ad manager (up to 90 points, 270 canvas units).
constexpr float kRowY = 360.0f;
constexpr float kSideX = 362.0f;
const glm::vec2 kBuySize{300.0f, 176.0f};
const glm::vec2 kFightSize{380.0f, 176.0f};

engine::RectTransform* Rect(GameObject* go, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
  auto* rect = go->AddComponent<engine::RectTransform>();
  rect->anchorMin = rect->anchorMax = anchor;
  rect->anchoredPosition = position;
  rect->sizeDelta = size;
  return rect;
}

// A text in a part of its parent (anchors in the parent's fractions).
engine::Text* PartLabel(GameObject* parent, const std::string& name, const std::string& text, int fontSize,
                        glm::vec2 anchorMin, glm::vec2 anchorMax, TextStyle style) {
  engine::Text* label = UiSkin::AddLabel(parent, name, text, fontSize, style);
  auto* rect = label->GetComponent<engine::RectTransform>();
  rect->anchorMin = anchorMin;
  rect->anchorMax = anchorMax;
  return label;
}

// The race's face on a buy button, in a round well on its left.
void Face(GameObject* button, Race race) {
  auto* well = GameObject::Create("FaceWell", button->transform());
  Rect(well, {0.0f, 0.5f}, {76.0f, 8.0f}, {120.0f, 120.0f});
  UiSkin::AddPanel(well, PanelStyle::Inset)->raycastTarget = false;
  auto* face = GameObject::Create("Face", well->transform());
  Rect(face, {0.5f, 0.5f}, {0.0f, 0.0f}, {108.0f, 108.0f});
  auto* image = face->AddComponent<engine::Image>();
  image->sprite = race == Race::Melee ? MakeUnitAvatar("Face Melee", Race::Melee, {0.48f, 0.78f, 0.3f, 1.0f}, 128)
                                      : MakeUnitAvatar("Face Ranger", Race::Ranger, {0.3f, 0.55f, 0.95f, 1.0f}, 128);
  image->preserveAspect = true;
  image->raycastTarget = false;
}

// A gem buy button: the race's face, its name, and the price beside a gem.
engine::Button* MakeGemButton(GameObject* canvas, const std::string& name, float x, Race race, engine::Text*& price) {
  GameObject* go = UiSkin::MakeButton(canvas, name, SkinColor::Blue, {0.5f, 0.0f}, {x, kRowY}, kBuySize, "");
  Face(go, race);
  PartLabel(go, "Label", ToString(race), 34, {0.44f, 0.5f}, {0.97f, 0.95f}, TextStyle::Light);
  UiSkin::AddIcon(go, "Gem", "Gem", {-112.0f, -28.0f}, {58.0f, 58.0f}, {1.0f, 0.5f});
  price = PartLabel(go, "Price", "0", 50, {0.42f, 0.08f}, {1.0f, 0.52f}, TextStyle::Gold);
  // Room for the gem on the right of the price's half.
  price->GetComponent<engine::RectTransform>()->anchoredPosition = {26.0f, 0.0f};
  return go->GetComponent<engine::Button>();
}

// An ad buy button: the race's face and the video mark.
engine::Button* MakeAdButton(GameObject* canvas, const std::string& name, float x, Race race) {
  GameObject* go = UiSkin::MakeButton(canvas, name, SkinColor::Green, {0.5f, 0.0f}, {x, kRowY}, kBuySize, "");
  Face(go, race);
  PartLabel(go, "Label", ToString(race), 34, {0.44f, 0.5f}, {0.97f, 0.95f}, TextStyle::Light);
  engine::Image* video = UiSkin::AddIcon(go, "Video", "Video", {-80.0f, -30.0f}, {84.0f, 84.0f}, {1.0f, 0.5f});
  // The rewarded-video state: the HUD puts the pressed one into loading while its video is
  // asked for (ButtonAd); the look shows a spinner then, and pulses the mark while idle.
  go->AddComponent<engine::Animator>();
  go->AddComponent<ButtonAd>()->isPingPong = true;
  auto* look = go->AddComponent<AdButtonLook>();
  look->mark = video->transform();
  GameObject* spinner = GameObject::Create("Loading", go->transform());
  auto* spinRect = spinner->AddComponent<engine::RectTransform>();
  spinRect->sizeDelta = {110.0f, 110.0f};
  auto* spinImage = spinner->AddComponent<engine::Image>();
  spinImage->sprite = SystemSprite(SystemArt::Spinner);
  spinImage->raycastTarget = false;
  spinner->AddComponent<RotateLoop>()->rotateSpeed = -360.0f;
  spinner->SetActive(false);
  look->spinner = spinner;
  return go->GetComponent<engine::Button>();
}

// The fade panel is a window onto the scene: a round hole in a black frame whose
// curtains reach far past its edges, so the whole screen is covered however small it
// is. Growing it opens the level; shrinking it to nothing closes it.
engine::RectTransform* MakeFadePanel(GameObject* canvas) {
  auto* panel = GameObject::Create("PanelLoader", canvas->transform());
  engine::RectTransform* rect = Rect(panel, {0.5f, 0.5f}, {0.0f, 0.0f}, {120.0f, 120.0f});
  auto* hole = panel->AddComponent<engine::Image>();
  hole->sprite = UiSkin::Sprite("Iris");
  hole->raycastTarget = false;
  constexpr float kFar = 6000.0f;
  struct Curtain {
    const char* name;
    glm::vec2 anchorMin, anchorMax, pivot, size;
  };
  const Curtain curtains[] = {
      {"CurtainTop", {0, 1}, {1, 1}, {0.5f, 0.0f}, {2 * kFar, kFar}},
      {"CurtainBottom", {0, 0}, {1, 0}, {0.5f, 1.0f}, {2 * kFar, kFar}},
      {"CurtainLeft", {0, 0}, {0, 1}, {1.0f, 0.5f}, {kFar, 0}},
      {"CurtainRight", {1, 0}, {1, 1}, {0.0f, 0.5f}, {kFar, 0}},
  };
  for (const Curtain& c : curtains) {
    auto* go = GameObject::Create(c.name, panel->transform());
    auto* r = go->AddComponent<engine::RectTransform>();
    r->anchorMin = c.anchorMin;
    r->anchorMax = c.anchorMax;
    r->pivot = c.pivot;
    r->sizeDelta = c.size;
    auto* image = go->AddComponent<engine::Image>();
    image->color = {0.02f, 0.02f, 0.05f, 1.0f};
    image->raycastTarget = false;
  }
  return rect;
}
}  // namespace

LevelUi BuildLevelUi(bool withShop) {
  engine::Engine::ConstructionScope scope;
  LevelUi ui;
  auto* canvas = GameObject::Create(LevelNames::Canvas);
  canvas->AddComponent<engine::Canvas>()->expand = true;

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
    UiSkin::AddIcon(ui.deleteZone, "Trash", "Trash", {0.0f, 40.0f}, {120.0f, 120.0f}, {0.5f, 0.5f});
    PartLabel(ui.deleteZone, "Label", "Drop here to delete", 48, {0.0f, 0.1f}, {1.0f, 0.45f}, TextStyle::Light);
    ui.deleteZone->SetActive(false);
  }

  ui.fight = UiSkin::MakeButton(canvas, "FightButton", SkinColor::Orange, {0.5f, 0.0f}, {0.0f, kRowY}, kFightSize,
                                "FIGHT", 72)
                 ->GetComponent<engine::Button>();

  if (withShop) {
    ui.buyMeleeGem = MakeGemButton(canvas, "BuyMeleeGem", -kSideX, Race::Melee, ui.meleePrice);
    ui.buyRangerGem = MakeGemButton(canvas, "BuyRangerGem", kSideX, Race::Ranger, ui.rangerPrice);
    ui.buyMeleeAd = MakeAdButton(canvas, "BuyMeleeAd", -kSideX, Race::Melee);
    ui.buyRangerAd = MakeAdButton(canvas, "BuyRangerAd", kSideX, Race::Ranger);
    // Below the HUD's button column on the right.
    GameObject* del = UiSkin::MakeButton(canvas, "DeleteMode", SkinColor::Red, {1.0f, 1.0f}, {-96.0f, -520.0f},
                                         {140.0f, 140.0f}, "");
    UiSkin::AddIcon(del, "Icon", "Trash", {0.0f, 7.0f}, {96.0f, 96.0f});
    ui.deleteMode = del->GetComponent<engine::Button>();
    ui.stopDeleteMode = UiSkin::MakeButton(canvas, "StopDeleteMode", SkinColor::Grey, {0.5f, 0.0f}, {0.0f, kRowY},
                                           kFightSize, "DONE", 64)
                            ->GetComponent<engine::Button>();
    ui.stopDeleteMode->gameObject()->SetActive(false);
  }

  // Every button of the level clicks and gives a little when pressed, and keeps clear of
  // a phone's notch, rounded corners and home bar (the delete zone and the fade cover the
  // whole screen).
  for (engine::Button* button : {ui.fight, ui.buyMeleeGem, ui.buyRangerGem, ui.buyMeleeAd, ui.buyRangerAd,
                                 ui.deleteMode, ui.stopDeleteMode})
    if (button) {
      button->gameObject()->AddComponent<UIButtonEffect>();
      button->GetComponent<engine::RectTransform>()->keepInSafeArea = true;
    }

  ui.panelLoader = MakeFadePanel(canvas);
  return ui;
}

}  // namespace content
