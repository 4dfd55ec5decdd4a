/*
 * Builds the in-game HUD as one object tree and wires it to a UIGameController. BuildHud registers
 * the icons and the marker prefab, creates the canvas with the controller on it, then calls small
 * builders whose returned buttons, texts and components go into the controller's fields. The
 * banner strip hangs directly under the canvas, while the counters, buttons and captions hang
 * under a SafeArea object. The code only lays out and connects; no click handler is attached here.
 */
#include "content/scenes/hud_ui.h"

#include "content/ui/ui_kit.h"
#include "platform/engine/engine.h"
#include "platform/engine/resources.h"
#include "platform/gui/canvas.h"
#include "platform/gui/canvas_group.h"
#include "platform/gui/graphic.h"
#include "platform/gui/rect_transform.h"
#include "platform/gui/safe_area.h"
#include "platform/gui/selectable.h"
#include "platform/image/sprite_assets.h"
#include "ui/hud/gem_box.h"
#include "ui/hud/level_progress.h"
#include "ui/hud/level_status.h"
#include "ui/hud/ui_game_controller.h"
#include "ui/widgets/ui_button_effect.h"

namespace content {

// A const pointer at namespace scope has internal linkage by default; the extern declaration in
// the included header is what lets other sources link to this one.
const char* const kLevelStatusPrefab = "HUD/LevelStatus";

namespace {
using engine::GameObject;
using glm::vec2;
using ui::Palette;

// Anchors are fractions of the parent with y pointing up, so offsets from a top anchor are
// negative to move down, and offsets from the right edge are negative to move left.
constexpr vec2 kTopLeft{0.0f, 1.0f};
constexpr vec2 kTopRight{1.0f, 1.0f};
constexpr vec2 kTop{0.5f, 1.0f};
constexpr float kSideButton = 116.0f;

// Registers a recipe, not an object: the lambda runs on the root it is given. SetStatus comes
// last, once the image and both sprites are in place, so a new marker starts as uncleared.
void RegisterMarkerPrefab() {
  engine::Resources::RegisterPrefab(kLevelStatusPrefab, [](GameObject& root) {
    ui::Place(&root, {0.5f, 0.5f}, {0.0f, 0.0f}, {46.0f, 46.0f});
    auto* status = root.AddComponent<LevelStatus>();
    status->image = root.AddComponent<engine::Image>();
    status->image->raycastTarget = false;
    status->clearedImage = engine::SpriteAssets::Load(ui::Icons::MarkerCleared);
    status->unclearedImage = engine::SpriteAssets::Load(ui::Icons::MarkerUncleared);
    status->SetStatus(false);
  });
}

// All icon buttons share one column on the right edge and differ only in y, colour and icon. The
// button's own label is empty because the icon is a child object.
engine::Button* IconButton(GameObject* canvas, const char* name, float y, engine::SkinColor color, const char* icon) {
  engine::Button* button =
      ui::Button(canvas, name, kTopRight, {-86.0f, y}, {kSideButton, kSideButton + 8.0f}, color, "");
  ui::Icon(button->gameObject(), "Icon", icon, {0.5f, 0.5f}, {0.0f, 6.0f}, {78.0f, 78.0f});
  button->gameObject()->AddComponent<UIButtonEffect>();  // the click and the give of a press
  return button;
}

::GemBox* BuildGemBox(GameObject* canvas) {
  engine::Image* pill = ui::Panel(canvas, "GemBox", kTopLeft, {200.0f, -84.0f}, {330.0f, 96.0f},
                                  engine::PanelStyle::Dark);
  // The pill is only a display, so it must not catch touches meant for what lies behind it.
  pill->raycastTarget = false;
  GameObject* go = pill->gameObject();
  ui::Icon(go, "Icon", ui::Icons::Gem, {0.0f, 0.5f}, {48.0f, 2.0f}, {96.0f, 96.0f});
  // The number is moved 40 units right of the pill's centre to leave room for the gem at the left
  // end.
  engine::Text* value = ui::Label(go, "Value", "0", 54, {0.5f, 0.5f}, {40.0f, 0.0f}, {230.0f, 90.0f});
  value->alignment = engine::TextAnchor::MiddleCenter;
  auto* box = go->AddComponent<::GemBox>();
  box->gemValue = value;
  return box;
}

// Builds the bar's fixed parts and an empty "Levels" container, and gives LevelProgress the marker
// prefab as its template. RegisterMarkerPrefab must have run first, because the prefab is fetched
// by name.
LevelProgress* BuildProgress(GameObject* canvas) {
  auto* go = GameObject::Create("LevelProgress", canvas->transform());
  ui::Place(go, kTop, {0.0f, -190.0f}, {640.0f, 76.0f});
  auto* progress = go->AddComponent<LevelProgress>();
  engine::Image* track = ui::Panel(go, "Track", {0.5f, 0.5f}, {0.0f, 0.0f}, {560.0f, 58.0f},
                                   engine::PanelStyle::BarBack);
  track->raycastTarget = false;
  progress->leftTheme = ui::Icon(go, "LeftTheme", ui::Icons::MarkerUncleared, {0.0f, 0.5f}, {38.0f, 0.0f},
                                 {76.0f, 76.0f});
  progress->rightTheme = ui::Icon(go, "RightTheme", ui::Icons::MarkerUncleared, {1.0f, 0.5f}, {-38.0f, 0.0f},
                                  {76.0f, 76.0f});
  auto* levels = GameObject::Create("Levels", go->transform());
  auto* rect = levels->AddComponent<engine::RectTransform>();
  rect->anchorMin = {0.0f, 0.0f};
  rect->anchorMax = {1.0f, 1.0f};
  // With the anchors stretched over the parent, sizeDelta is added to the parent's width: 640 -
  // 190 leaves 450 units for the markers between the two theme icons.
  rect->sizeDelta = {-190.0f, 0.0f};
  progress->levels = levels;
  progress->levelStatusTemplate = engine::Resources::LoadPrefab(kLevelStatusPrefab);
  return progress;
}

// Returns the ribbon's object rather than its text, so switching it on or off takes the ribbon and
// the words together.
GameObject* Caption(GameObject* parent, const char* name, const char* text, glm::vec4 color) {
  engine::Image* ribbon =
      ui::Panel(parent, name, {0.5f, 0.5f}, {0.0f, 0.0f}, {820.0f, 190.0f}, engine::PanelStyle::Pill, color);
  ribbon->raycastTarget = false;
  ui::Label(ribbon->gameObject(), "Text", text, 104, engine::TextStyle::Title);
  return ribbon->gameObject();
}
}  // namespace

UIGameController* BuildHud() {
  engine::Engine::ConstructionScope scope;
  // Both registrations come before the builders, which ask for icons and the marker prefab by
  // name.
  ui::RegisterIcons();
  RegisterMarkerPrefab();
  auto* canvasGo = GameObject::Create(HudNames::Canvas);
  auto* canvas = canvasGo->AddComponent<engine::Canvas>();
  canvas->sortingOrder = 10;  // over the level's canvas, under the popups
  // Scaled as the level's canvas is (the whole 9:16 reference fits), so on a wide window
  // the counters and buttons keep the size of the level's buttons.
  canvas->expand = true;

  auto* hud = canvasGo->AddComponent<UIGameController>();

  // The banner area sits at the bottom, drawn first; it takes its size from the banner.
  auto* banner = GameObject::Create("PanelBannerAd", canvasGo->transform());
  auto* bannerRect = banner->AddComponent<engine::RectTransform>();
  // Anchors and pivot all sit in the bottom left corner, so the strip grows to the right and
  // upwards when it gets a size. At zero size it shows nothing.
  bannerRect->anchorMin = bannerRect->anchorMax = {0.0f, 0.0f};
  bannerRect->pivot = {0.0f, 0.0f};
  bannerRect->sizeDelta = {0.0f, 0.0f};
  auto* bannerImage = banner->AddComponent<engine::Image>();
  bannerImage->color = {0.05f, 0.06f, 0.1f, 0.9f};
  bannerImage->raycastTarget = false;
  hud->PanelBannerAd = banner;

  // Everything the player touches or reads sits on the screen's safe area, clear of a
  // phone's notch and rounded corners; the banner strip is placed by the ads.
  auto* safe = GameObject::Create("SafeArea", canvasGo->transform());
  safe->AddComponent<engine::RectTransform>()->Stretch();
  safe->AddComponent<engine::SafeAreaFitter>();

  hud->GemBox = BuildGemBox(safe);
  // Between the gem counter and the button column, wide enough for "LEVEL BOSS".
  hud->LevelTitle = ui::Label(safe, "LevelTitle", "Level 1", 64, kTop, {110.0f, -86.0f}, {520.0f, 100.0f},
                              engine::TextStyle::Title);
  hud->levelProgress = BuildProgress(safe);

  // The column steps down by 140 units. Buttons are 116 + 8 = 124 high, which leaves a gap of 16;
  // a taller button needs a larger step.
  hud->BtnSetting = IconButton(safe, "BtnSetting", -86.0f, engine::SkinColor::Blue, ui::Icons::Settings);
  hud->BtnCollection = IconButton(safe, "BtnCollection", -226.0f, engine::SkinColor::Purple, ui::Icons::Collection);
  hud->BtnHint = IconButton(safe, "BtnHint", -366.0f, engine::SkinColor::Orange, ui::Icons::Hint);
  // Made with ui::Button directly because it carries a word instead of an icon, so it does not get
  // the UIButtonEffect that IconButton adds.
  hud->BtnDebug = ui::Button(safe, "BtnDebug", kTopLeft, {90.0f, -196.0f}, {140.0f, 76.0f}, engine::SkinColor::Grey,
                             "DEBUG", 30);

  auto* result = GameObject::Create("Result", safe->transform());
  ui::Place(result, {0.5f, 0.62f}, {0.0f, 0.0f}, {820.0f, 190.0f});
  hud->resultGroup = result->AddComponent<engine::CanvasGroup>();
  // The captions appear over the board, and the group keeps them from blocking touches, including
  // the label that Caption leaves at its default.
  hud->resultGroup->blocksRaycasts = false;
  // Both captions are centred on the same spot and are active in themselves; only their inactive
  // parent hides them. Code that shows the result has to choose which one is visible.
  hud->winText = Caption(result, "WinText", "VICTORY!", Palette::Green);
  hud->loseText = Caption(result, "LoseText", "DEFEAT", Palette::Red);
  result->SetActive(false);
  return hud;
}

}  // namespace content
