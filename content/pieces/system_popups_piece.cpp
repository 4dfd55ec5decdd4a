/*
 * Builds the settings, rating, update, how-to-play and debug popups as trees of game objects, and
 * separately a small frame-rate readout. Each popup builder gets a hidden frame from SkinFrame,
 * adds its popup component to the frame's root, fills that component's fields with the buttons,
 * toggles and texts it creates, and stores the component in the matching field of PopupController.
 * Behaviour lives in the components; the code here decides layout, look and wiring, apart from the
 * debug key pad's click handlers. BuildSystemPopups must register the art before the builders run,
 * because they look sprites up by path while building. Positions are offsets from the parent's
 * centre, y upwards, unless an anchor is passed.
 */
#include "content/pieces/system_popups_piece.h"

#include <string>

#include "content/pieces/popup_piece.h"
#include "content/pieces/system_popup_art.h"
#include "content/units/unit_avatar.h"
#include "platform/engine/engine.h"
#include "platform/gui/graphic.h"
#include "platform/gui/rect_transform.h"
#include "platform/gui/scroll_rect.h"
#include "platform/gui/scroll_snap.h"
#include "platform/gui/selectable.h"
#include "platform/gui/ui_skin.h"
#include "ui/popups/popup_controller.h"
#include "ui/popups/popup_debug.h"
#include "ui/popups/popup_hint.h"
#include "ui/popups/popup_rate.h"
#include "ui/popups/popup_setting.h"
#include "ui/popups/popup_update_new_version.h"
#include "ui/widgets/box5_star.h"
#include "ui/widgets/fps_display.h"
#include "ui/widgets/hand_point_hint.h"
#include "ui/widgets/page_dots.h"
#include "ui/widgets/ping_pong_effect.h"
#include "ui/widgets/rotate_loop.h"
#include "ui/widgets/toggle_setting.h"
#include "ui/widgets/ui_button_effect.h"

namespace content {

namespace {
using engine::GameObject;
using glm::vec2;
using glm::vec4;

using engine::PanelStyle;
using engine::SkinColor;
using engine::TextStyle;
using engine::UiSkin;

const vec4 kBackdrop{0.02f, 0.03f, 0.08f, 0.72f};
// Caption compares its colour with this exact value, and with kGold, to pick the skin's outline. A
// slightly different white passed by a caller gets no outline.
const vec4 kText{1.0f, 1.0f, 1.0f, 1.0f};         // light text (outlined by the skin)
const vec4 kInk{0.36f, 0.22f, 0.12f, 1.0f};       // dark text on the cream card
const vec4 kSoftInk{0.50f, 0.36f, 0.25f, 1.0f};
const vec4 kGold{1.0f, 0.82f, 0.25f, 1.0f};
const vec4 kCell{0.45f, 0.70f, 0.40f, 1.0f};

// Both anchors are set to the same point, so sizeDelta is the full size of the rect rather than a
// margin, and PressButton can read a panel's height back from it. An existing RectTransform is
// reused, which lets the function also be called on an object that already has one.
engine::RectTransform* Place(GameObject* go, vec2 position, vec2 size, vec2 anchor = {0.5f, 0.5f}) {
  auto* rect = go->GetComponent<engine::RectTransform>();
  if (!rect) rect = go->AddComponent<engine::RectTransform>();
  rect->anchorMin = rect->anchorMax = anchor;
  rect->anchoredPosition = position;
  rect->sizeDelta = size;
  return rect;
}

// New nodes are appended after their siblings, so creation order is also drawing order: a
// background has to be created before what lies on it, or be moved back as HintPage does.
GameObject* Node(GameObject* parent, const std::string& name, vec2 position, vec2 size) {
  auto* go = GameObject::Create(name, parent->transform());
  Place(go, position, size);
  return go;
}

// A picture (a registered sprite, or a plain tinted box without one).
engine::Image* Picture(GameObject* parent, const std::string& name, const std::string& sprite, vec2 position,
                       vec2 size, vec4 color = {1, 1, 1, 1}) {
  auto* image = Node(parent, name, position, size)->AddComponent<engine::Image>();
  if (!sprite.empty()) image->sprite = SystemSprite(sprite);
  image->color = color;
  image->preserveAspect = true;
  // Pictures let touches through, so the button, switch or scroll view they decorate receives
  // them.
  image->raycastTarget = false;
  return image;
}

// The aspect lock that Picture sets is released here, so the round sprite fills boxes that aren't
// square, such as the 140 x 125 board cells.
engine::Image* Box(GameObject* parent, const std::string& name, vec2 position, vec2 size, vec4 color) {
  engine::Image* image = Picture(parent, name, SystemArt::Round, position, size, color);
  image->preserveAspect = false;
  return image;
}

// Only kText and kGold are sent through the skin's styling. Ink and other colours keep the plain
// settings made here, as they sit on light or gold surfaces.
engine::Text* Caption(GameObject* parent, const std::string& name, const std::string& text, int size, vec2 position,
                      vec2 box, vec4 color = kText, bool bold = true,
                      engine::TextAnchor align = engine::TextAnchor::MiddleCenter) {
  auto* label = Node(parent, name, position, box)->AddComponent<engine::Text>();
  label->text = text;
  label->fontSize = size;
  label->color = color;
  label->alignment = align;
  label->fontStyle = bold ? engine::FontStyle::Bold : engine::FontStyle::Normal;
  label->raycastTarget = false;
  // White and gold texts get the skin's outline, so they read on any background.
  if (color == kText) UiSkin::StyleText(label, TextStyle::Light);
  else if (color == kGold) UiSkin::StyleText(label, TextStyle::Gold);
  // Set again because StyleText runs after the first assignment and may choose its own weight; the
  // "Lv 1 + Lv 1" note is a light text that has to stay normal.
  if (!bold) label->fontStyle = engine::FontStyle::Normal;
  return label;
}

// A sliced skin panel of a style under parent.
engine::Image* Well(GameObject* parent, const std::string& name, vec2 position, vec2 size,
                    PanelStyle style = PanelStyle::Inset) {
  GameObject* go = Node(parent, name, position, size);
  engine::Image* image = UiSkin::AddPanel(go, style);
  image->raycastTarget = false;
  return image;
}

// The frame of a system popup: a dim backdrop that takes every touch, the skin's cream card
// ("Panel", the part that punches) with a blue ribbon carrying the title.
PopupFrame SkinFrame(engine::Transform* parent, const std::string& name, const std::string& title, vec2 size,
                     float raise = 0.0f) {
  // The component that drives the popup is added by the caller, after the root has already been
  // made inactive. The raise moves only the panel; the backdrop still covers the whole parent.
  PopupFrame frame;
  frame.root = GameObject::Create(name, parent);
  frame.root->AddComponent<engine::RectTransform>()->Stretch();
  auto* shade = frame.root->AddComponent<engine::Image>();
  shade->color = kBackdrop;
  frame.panel = Node(frame.root, "Panel", {0, raise}, size);
  UiSkin::AddPanel(frame.panel, PanelStyle::Light);
  // The ribbon's centre lies 10 below the panel's top edge, so with a height of 130 it sticks out
  // 55 above the card. Its width is capped at 640: a 900 wide panel would give 780 and gets 640,
  // and only panels narrower than 760 get a shorter ribbon.
  GameObject* header = Node(frame.panel, "Header", {0, size.y / 2 - 10}, {std::min(size.x - 120, 640.0f), 130});
  engine::Image* ribbon = UiSkin::AddPanel(header, PanelStyle::Pill);
  ribbon->color = UiSkin::ColorOf(SkinColor::Blue);
  ribbon->raycastTarget = false;
  frame.title = UiSkin::AddLabel(header, "Title", title, 66, TextStyle::Title);
  // Left empty here and filled by BuildUpdate alone; the other popups put their own content on the
  // panel.
  frame.body = Caption(frame.panel, "Body", "", 44, {0, 0}, {size.x - 120, 300}, kInk, false);
  frame.root->SetActive(false);
  return frame;
}

// Primary leaves the switch and takes the final return, so green is also the result for a value
// that no case names.
SkinColor ColorFor(PopupButtonStyle style) {
  switch (style) {
    case PopupButtonStyle::Secondary: return SkinColor::Blue;
    case PopupButtonStyle::Danger: return SkinColor::Red;
    case PopupButtonStyle::Primary: break;
  }
  return SkinColor::Green;
}

// A skin button placed from the panel's centre, with the press feel (click, a little give).
engine::Button* PanelButton(const PopupFrame& frame, const std::string& name, const std::string& label, vec2 centre,
                            vec2 size, PopupButtonStyle style = PopupButtonStyle::Primary, int fontSize = 44) {
  GameObject* go = UiSkin::MakeButton(frame.panel, name, ColorFor(style), {0.5f, 0.5f}, centre, size, label, fontSize);
  go->AddComponent<UIButtonEffect>();
  return go->GetComponent<engine::Button>();
}

// A button on the bottom row of the panel.
engine::Button* PressButton(const PopupFrame& frame, const std::string& name, const std::string& label, vec2 position,
                            PopupButtonStyle style = PopupButtonStyle::Primary, vec2 size = {360.0f, 140.0f}) {
  // The row is measured from the panel's bottom edge, so it follows the panel's height. For the
  // 880 high rating panel the edge is at -440 and the button's centre at -310, which leaves 60
  // free under a button 140 high. A positive position.y lifts the button further.
  float bottom = -frame.panel->GetComponent<engine::RectTransform>()->sizeDelta.y / 2;
  return PanelButton(frame, name, label, {position.x, bottom + 130.0f + position.y}, size, style, 52);
}

// Anchored to the panel's top right corner, unlike PanelButton, so the same offset of 30 left and
// 30 down fits panels of every size.
engine::Button* CloseButton(const PopupFrame& frame) {
  GameObject* go =
      UiSkin::MakeButton(frame.panel, "BtnClose", SkinColor::Red, {1.0f, 1.0f}, {-30.0f, -30.0f}, {112, 120}, "");
  UiSkin::AddIcon(go, "Icon", "Close", {0.0f, 6.0f}, {70, 70});
  go->AddComponent<UIButtonEffect>();
  return go->GetComponent<engine::Button>();
}

// A settings switch: the toggle is on while its setting is off. "Background" shows the lit
// track (opaque while the setting is on); "Off" is the toggle's graphic, the grey track.
// A plain switch (inverse false) shows the lit track while the toggle is on.
engine::Toggle* Switch(GameObject* parent, const std::string& name, vec2 position, bool inverse = true) {
  // Both tracks ignore touches, so the invisible image on the switch itself is what makes it
  // tappable.
  GameObject* go = Node(parent, name, position, {200.0f, 100.0f});
  auto* hit = go->AddComponent<engine::Image>();
  hit->color = {1, 1, 1, 0};  // takes the touch, draws nothing
  auto* toggle = go->AddComponent<engine::Toggle>();
  auto* back = Picture(go, "Background", inverse ? SystemArt::SwitchOn : SystemArt::SwitchOff, {0, 0}, {200, 100});
  back->GetComponent<engine::RectTransform>()->Stretch();
  // Drawn over the background and shown by the toggle only while it is on, so the background never
  // has to be switched. With inverse true, toggle on means the grey track covers the lit one, and
  // the setting reads as off.
  auto* shown = Picture(go, inverse ? "Off" : "On", inverse ? SystemArt::SwitchOff : SystemArt::SwitchOn, {0, 0}, {200, 100});
  shown->GetComponent<engine::RectTransform>()->Stretch();
  toggle->graphic = shown;
  toggle->targetGraphic = shown;
  return toggle;
}

// ---------------------------------------------------------------- settings

void BuildSetting(engine::Transform* parent, PopupController& popups) {
  // Every row pairs an icon and a label with a ToggleSetting, and the component receives the
  // toggles in the order of the table.
  PopupFrame frame = SkinFrame(parent, "PopupSetting", "Settings", {900.0f, 1020.0f});
  auto* popup = frame.root->AddComponent<PopupSetting>();
  popup->MainObj = frame.panel;
  popup->BtnClose = CloseButton(frame);
  struct Row {
    const char* name;
    const char* label;
    const char* icon;
    ToggleSetting::SettingEnum type;
  };
  const Row rows[] = {{"Music", "Music", SystemArt::Music, ToggleSetting::SettingEnum::MUSIC},
                      {"Sound", "Sound", SystemArt::Sound, ToggleSetting::SettingEnum::SOUND},
                      {"Vibration", "Vibration", SystemArt::Vibration, ToggleSetting::SettingEnum::VIBRATION}};
  // Row centres come out at 250, 70 and -110. Rows are 150 high in steps of 180, so 30 stays free
  // between them. A fourth row would be centred at -290 and run into the bottom button, whose top
  // edge is at -305, unless the panel grows.
  float y = 250.0f;
  for (const Row& r : rows) {
    GameObject* row = Node(frame.panel, r.name, {0, y}, {760, 150});
    Well(row, "Back", {0, 0}, {760, 150});
    Picture(row, "Icon", r.icon, {-300, 0}, {96, 96});
    Caption(row, "Label", r.label, 54, {-60, 0}, {300, 100}, kInk, true, engine::TextAnchor::MiddleLeft);
    // Uses the default inverse switch, so the toggle's own on state stands for the setting being
    // off; code that reads the toggle directly has to flip it.
    engine::Toggle* toggle = Switch(row, "Switch", {250, 0});
    auto* setting = toggle->gameObject()->AddComponent<ToggleSetting>();
    setting->SettingType = r.type;
    popup->Toggles.push_back(setting);
    y -= 180.0f;
  }
  // In this popup the BtnRate field holds the button captioned "Privacy Policy". Its centre is at
  // -510 + 130 + 10 = -370.
  popup->BtnRate = PressButton(frame, "BtnRate", "Privacy Policy", {0, 10}, PopupButtonStyle::Secondary, {600, 130});
  Picture(popup->BtnRate->gameObject(), "Icon", SystemArt::Shield, {-235, 0}, {70, 70});
  // Moves the caption right to make room for the shield at -235. The true argument includes
  // inactive objects in the search, which is needed because the whole frame is hidden at this
  // point.
  popup->BtnRate->gameObject()->GetComponentInChildren<engine::Text>(true)->rectTransform()->anchoredPosition = {35, 0};
  popups.PopupSetting = popup;
}

// ---------------------------------------------------------------- rating

void BuildRate(engine::Transform* parent, PopupController& popups) {
  // The stars are separate buttons under one Box5Star, and the popup gets that box along with the
  // RATE button.
  PopupFrame frame = SkinFrame(parent, "PopupRate", "Rate Us", {900.0f, 880.0f});
  auto* popup = frame.root->AddComponent<PopupRate>();
  popup->MainObj = frame.panel;
  popup->BtnClose = CloseButton(frame);
  Caption(frame.panel, "Question", "Enjoying Merge Battle?", 54, {0, 220}, {780, 80}, kInk);
  Caption(frame.panel, "Ask", "Tap a star to tell us how we're doing!", 40, {0, 140}, {780, 70}, kSoftInk, false);
  GameObject* row = Node(frame.panel, "Box5Star", {0, -10}, {760, 150});
  auto* box = row->AddComponent<Box5Star>();
  for (int i = 0; i < 5; ++i) {
    // Centres run from -300 to 300 in steps of 150, so stars 136 wide stay 14 apart and the row is
    // symmetric.
    GameObject* star = Node(row, "Star" + std::to_string(i + 1), {-300.0f + 150.0f * static_cast<float>(i), 0}, {136, 136});
    auto* dark = star->AddComponent<engine::Image>();
    dark->sprite = SystemSprite(SystemArt::StarDark);
    dark->preserveAspect = true;
    auto* button = star->AddComponent<engine::Button>();
    button->targetGraphic = dark;
    // The lit star is a child stretched over the dark one, so showing or hiding it changes the
    // look without touching the button's own image, which still takes the tap.
    Picture(star, "Light", SystemArt::StarLit, {0, 0}, {136, 136})->GetComponent<engine::RectTransform>()->Stretch();
    star->AddComponent<UIButtonEffect>();
    // Added left to right, so index 0 is Star1 and index 4 is Star5; the order has to match the
    // rating each star stands for.
    box->ArrStar.push_back(star->AddComponent<StarRate>());
  }
  popup->Box5Star = box;
  popup->BtnRate = PressButton(frame, "BtnRate", "RATE", {0, 0}, PopupButtonStyle::Primary, {420, 140});
  popups.PopupRate = popup;
}

// ---------------------------------------------------------------- update

void BuildUpdate(engine::Transform* parent, PopupController& popups) {
  // The one popup that uses the frame's ready-made body text instead of building its own captions.
  PopupFrame frame = SkinFrame(parent, "PopupUpdateNewVersion", "New Version!", {900.0f, 780.0f});
  frame.body->text = "A new version of Merge Battle is out, with new units and levels.\n\n"
                     "Update now to keep playing with the newest army.";
  // Raised by 60, the 300 high text box spans -90 to 210 and stays clear of the button, whose top
  // edge is at -190.
  frame.body->rectTransform()->anchoredPosition = {0, 60};
  auto* popup = frame.root->AddComponent<PopupUpdateNewVersion>();
  popup->MainObj = frame.panel;
  popup->BtnClose = CloseButton(frame);
  popup->BtnUpdate = PressButton(frame, "BtnUpdate", "UPDATE", {0, 0}, PopupButtonStyle::Primary, {420, 140});
  popups.PopupUpdateNewVersion = popup;
}

// ---------------------------------------------------------------- hint pages

const vec4 kMelee{0.45f, 0.75f, 0.30f, 1.0f};
const vec4 kRanger{0.30f, 0.55f, 0.95f, 1.0f};
const vec4 kEnemy{0.90f, 0.30f, 0.25f, 1.0f};

// The node name also goes into the name handed to MakeUnitAvatar, so avatars that differ in race
// or colour should have different names even on different pages, as they do here.
engine::Image* Avatar(GameObject* parent, const std::string& name, Race race, vec4 color, vec2 position, float size) {
  auto* image = Node(parent, name, position, {size, size})->AddComponent<engine::Image>();
  image->sprite = MakeUnitAvatar("Hint" + name, race, color, 96);
  image->preserveAspect = true;
  image->raycastTarget = false;
  return image;
}

// Makes the parts that the pages share: step number, title, dark scene well and text. The well
// spans y -150 to 310 and x -390 to 390 from the page's centre, and what BuildHint adds afterwards
// is drawn over it. The page's own rect is neither placed nor sized here.
GameObject* HintPage(GameObject* content, int number, const std::string& title, const std::string& text) {
  GameObject* page = GameObject::Create("Page" + std::to_string(number), content->transform());
  page->AddComponent<engine::RectTransform>();
  Caption(page, "Step", std::to_string(number), 44, {-300, 380}, {90, 90}, {0.1f, 0.1f, 0.15f, 1});
  // Created after the digit, so it is moved to the front of the child list to end up behind it.
  Box(page, "StepBack", {-300, 380}, {90, 90}, kGold)->transform()->SetSiblingIndex(0);
  Caption(page, "Title", title, 60, {40, 380}, {600, 90}, kGold, true, engine::TextAnchor::MiddleLeft);
  Well(page, "Scene", {0, 80}, {780, 460}, PanelStyle::Dark);
  Caption(page, "Text", text, 42, {0, -300}, {760, 240}, kInk, false);
  return page;
}

// The pages sit in a scroll view that ScrollSnap steps through, while the arrows and the dots are
// children of the panel and stay still as the pages move.
void BuildHint(engine::Transform* parent, PopupController& popups) {
  // Raised clear of the banner at the bottom of the screen.
  PopupFrame frame = SkinFrame(parent, "PopupHint", "How to Play", {980.0f, 1340.0f}, 110.0f);
  auto* popup = frame.root->AddComponent<PopupHint>();
  popup->MainObj = frame.panel;
  popup->BtnClose = CloseButton(frame);

  GameObject* view = Node(frame.panel, "Pages", {0, 10}, {860, 1000});
  // Invisible, but gives the view a surface for drags to land on; the pages' pictures and captions
  // let touches through to it.
  view->AddComponent<engine::Image>()->color = {1, 1, 1, 0};
  auto* scroll = view->AddComponent<engine::ScrollRect>();
  GameObject* content = GameObject::Create("Content", view->transform());
  scroll->content = content->AddComponent<engine::RectTransform>();

  // 1. Buying: a buy button with the hand tapping it, a unit landing on the board.
  GameObject* buy = HintPage(content, 1, "Buy units",
                             "Tap a buy button to spend gems: a new unit lands on the first free cell of your board.");
  // Fills two rows of four by column i % 4 and row i / 4. For i = 5 that is column 1, row 1, at x
  // = -240 + 160 = -80 and y = 240 - 140 = 100.
  for (int i = 0; i < 8; ++i) {
    vec2 cell{-240.0f + 160.0f * static_cast<float>(i % 4), 240.0f - 140.0f * static_cast<float>(i / 4)};
    Box(buy, "Cell" + std::to_string(i), cell, {140, 125}, kCell);
  }
  // Stands on cell 0 at (-240, 240), the first cell, to match the page's text.
  Avatar(buy, "NewUnit", Race::Melee, kMelee, {-240, 240}, 115)->gameObject()->AddComponent<PingPongEffect>()->scaleAmount =
      0.08f;
  GameObject* buyButton = Node(buy, "BuyButton", {-40, -45}, {320, 125});
  buyButton->AddComponent<engine::Image>()->sprite = SystemSprite(SystemArt::Round);
  buyButton->GetComponent<engine::Image>()->color = {0.25f, 0.55f, 0.95f, 1};
  buyButton->GetComponent<engine::Image>()->raycastTarget = false;
  Caption(buyButton, "Race", "Beast", 40, {0, 28}, {300, 60});
  Picture(buyButton, "Gem", SystemArt::Gem, {-50, -28}, {50, 50});
  Caption(buyButton, "Price", "24", 40, {20, -28}, {120, 60});
  // Created after the buy button so the hand is drawn over it. The button's lower edge is at
  // -107.5, so the hand is centred almost on that edge.
  GameObject* hint = Node(buy, "HandPointHint", {50, -105}, {130, 160});
  auto* hand = hint->AddComponent<HandPointHint>();
  Picture(hint, "Hand", SystemArt::Hand, {0, 0}, {110, 140});
  hand->Show();  // taps on and on, while the page is on screen

  // 2. Merging: two equal units become one of the next level, in a ring of turning rays.
  GameObject* merge = HintPage(content, 2, "Merge",
                               "Drag a unit onto an equal unit of the same race: the two become one unit of the next level.");
  // Shares its centre with the merged unit and must come before it, or the turning rays would
  // cover the avatar.
  auto* rays = Picture(merge, "Rays", SystemArt::Rays, {200, 80}, {340, 340});
  rays->gameObject()->AddComponent<RotateLoop>()->rotateSpeed = -40.0f;
  Avatar(merge, "Left", Race::Ranger, kRanger, {-300, 80}, 130);
  Caption(merge, "Plus", "+", 90, {-190, 80}, {80, 100}, kGold);
  Avatar(merge, "Right", Race::Ranger, kRanger, {-80, 80}, 130);
  Picture(merge, "Arrow", SystemArt::ArrowRight, {40, 80}, {80, 80}, kGold);
  // The larger size and the different colour set the result apart from the two equal units on the
  // left.
  Avatar(merge, "Merged", Race::Ranger, {0.55f, 0.40f, 0.95f, 1}, {200, 80}, 190);
  // Box first, caption second, so the badge text needs no reordering.
  Box(merge, "BadgeBack", {270, -10}, {120, 60}, kGold);
  Caption(merge, "Badge", "Lv 2", 36, {270, -10}, {120, 60}, {0.1f, 0.1f, 0.15f, 1});
  Caption(merge, "Note", "Lv 1 + Lv 1", 34, {-190, -60}, {340, 50}, kText, false);

  // 3. Fighting: both armies face each other; the fight button pulses.
  GameObject* fight = HintPage(content, 3, "Fight",
                               "Press Fight: your army battles on its own. Win to earn gems and go on to the next level!");
  Avatar(fight, "Ally1", Race::Melee, kMelee, {-290, 170}, 110);
  Avatar(fight, "Ally2", Race::Ranger, kRanger, {-290, 40}, 110);
  Avatar(fight, "Foe1", Race::Melee, kEnemy, {290, 170}, 110);
  Avatar(fight, "Foe2", Race::Melee, kEnemy, {290, 40}, 110);
  // The swords and the fight button below pulse on their own components, with amounts of 0.12 and
  // 0.06.
  Picture(fight, "Swords", SystemArt::Swords, {0, 120}, {170, 170})->gameObject()->AddComponent<PingPongEffect>()->scaleAmount =
      0.12f;
  GameObject* fightButton = Node(fight, "FightButton", {0, -90}, {320, 120});
  auto* fightImage = fightButton->AddComponent<engine::Image>();
  fightImage->sprite = SystemSprite(SystemArt::Round);
  fightImage->color = {0.95f, 0.45f, 0.15f, 1};
  fightImage->raycastTarget = false;
  Caption(fightButton, "Label", "FIGHT", 54, {0, 0}, {300, 110});
  fightButton->AddComponent<PingPongEffect>()->scaleAmount = 0.06f;

  auto* snap = view->AddComponent<engine::ScrollSnap>();
  // Made after the view, because the arrows reach inward to 355 from the centre while the view
  // extends to 430, and they have to lie on top of it.
  engine::Button* prev = PanelButton(frame, "BtnPrev", "", {-410, 80}, {110, 150}, PopupButtonStyle::Secondary);
  Picture(prev->gameObject(), "Arrow", SystemArt::ArrowLeft, {0, 0}, {80, 80});
  engine::Button* next = PanelButton(frame, "BtnNext", "", {410, 80}, {110, 150}, PopupButtonStyle::Primary);
  Picture(next->gameObject(), "Arrow", SystemArt::ArrowRight, {0, 0}, {80, 80});
  snap->PrevButton = prev;
  snap->NextButton = next;
  popup->scrollSnap = snap;

  // The view ends at y = 10 - 500 = -490 and the panel at -670, so the dots get the strip between
  // them.
  GameObject* dotsRow = Node(frame.panel, "Dots", {0, -560}, {300, 60});
  auto* dots = dotsRow->AddComponent<PageDots>();
  dots->view = snap;
  dots->dimColor = {0.50f, 0.36f, 0.25f, 0.45f};
  // The count has to equal the number of HintPage calls above, with the dots in page order.
  // Another page also needs the start x changed to keep the row centred, since -70, 0 and 70 suit
  // three dots only.
  for (int i = 0; i < 3; ++i) {
    auto* dot = Picture(dotsRow, "Dot" + std::to_string(i + 1), SystemArt::Dot, {-70.0f + 70.0f * static_cast<float>(i), 0},
                        {40, 40});
    dots->dots.push_back(dot);
  }
  popups.PopupHint = popup;
}

// ---------------------------------------------------------------- debug

void BuildDebug(engine::Transform* parent, PopupController& popups) {
  // Lays out the tools row by row from the top and hands each control to PopupDebug. The captions
  // here, such as "+1B", are only text; the amounts applied are up to the component.
  PopupFrame frame = SkinFrame(parent, "PopupDebug", "Debug", {1020.0f, 1420.0f}, 110.0f);
  auto* popup = frame.root->AddComponent<PopupDebug>();
  popup->MainObj = frame.panel;
  popup->BtnClose = CloseButton(frame);
  GameObject* panel = frame.panel;
  // The position is the centre of the box while the text is aligned left. That is why the 320 wide
  // labels sit at x = -330 and the 200 wide ones at -390: both start at -490.
  auto label = [&](const std::string& name, const std::string& text, vec2 at, float width = 200) {
    return Caption(panel, name, text, 38, at, {width, 70}, kInk, true, engine::TextAnchor::MiddleLeft);
  };
  // The well is created first so the text lies on it. The text is returned, since it's the part
  // that is rewritten later.
  auto field = [&](const std::string& name, const std::string& text, vec2 at, vec2 size) {
    Well(panel, name + "Back", at, size);
    return Caption(panel, name, text, 46, at, size, kGold);
  };
  using Style = PopupButtonStyle;
  const vec2 small{110, 100}, wide{250, 100};

  // Level: the number typed on the key pad, then GO.
  label("LevelLabel", "Level", {-390, 510});
  popup->InputLevel = field("InputLevel", "", {-110, 510}, {260, 100});
  popup->BtnGoto = PanelButton(frame, "BtnGoto", "GO", {160, 510}, {200, 100}, Style::Primary);
  engine::Text* input = popup->InputLevel;
  for (int k = 0; k < 11; ++k) {
    // k from 0 to 8 gives the digits 1 to 9, and k = 9 gives 0. The last key, k = 10, deletes, and
    // its digit goes unused.
    int digit = (k + 1) % 10;
    bool del = k == 10;
    // Six keys to a row: 1 to 6 above, then 7, 8, 9, 0 and DEL. DEL is k = 10, so column 4 of row
    // 1, at x = 130 and y = 285.
    vec2 at{-390.0f + 130.0f * static_cast<float>(k % 6), 395.0f - 110.0f * static_cast<float>(k / 6)};
    engine::Button* key = PanelButton(frame, del ? "KeyDelete" : "Key" + std::to_string(digit), del ? "DEL" : std::to_string(digit),
                                      at, small, del ? Style::Danger : Style::Secondary, del ? 34 : 46);
    engine::Ref<engine::Text> text(input);
    // Everything is captured by value because the handler outlives this function and the loop's
    // variables. The reference is tested on every press, so a key does nothing once the text is
    // gone.
    key->onClick.AddListener([text, digit, del] {
      if (!text) return;
      // The text itself is the only store of the typed number. It holds at most four characters,
      // so a 5 after "1234" is ignored, leading zeros are kept, and DEL on an empty text does
      // nothing.
      std::string& s = text->text;
      if (del) {
        if (!s.empty()) s.pop_back();
      } else if (s.size() < 4) {
        s += std::to_string(digit);
      }
    });
  }

  label("GemLabel", "Gems", {-390, 165});
  popup->BtnAddGem = PanelButton(frame, "BtnAddGem", "+1B", {-110, 165}, wide, Style::Primary);
  popup->BtnDiffGem = PanelButton(frame, "BtnDiffGem", "-1B", {160, 165}, wide, Style::Danger);

  // Holds the addresses of the popup's fields, so one loop can build a row and store its controls
  // for both races. The row shown as "Beast" fills the Melee fields and "Human" the Ranger fields;
  // a wrong pointer would tie a button to the other race.
  struct UnitRow {
    const char* name;
    float y;
    engine::Button** dec;
    engine::Text** level;
    engine::Button** inc;
    engine::Button** add;
    const char* decName;
    const char* levelName;
    const char* incName;
    const char* addName;
  };
  const UnitRow units[] = {
      {"Beast", 50, &popup->BtnDescMeleeLevel, &popup->MeleeLevel, &popup->BtnIncMeleeLevel, &popup->BtnAddMelee,
       "BtnDescMeleeLevel", "MeleeLevel", "BtnIncMeleeLevel", "BtnAddMelee"},
      {"Human", -65, &popup->BtnDescRangerLevel, &popup->RangerLevel, &popup->BtnIncRangerLevel, &popup->BtnAddRanger,
       "BtnDescRangerLevel", "RangerLevel", "BtnIncRangerLevel", "BtnAddRanger"},
  };
  for (const UnitRow& u : units) {
    label(std::string(u.name) + "Label", u.name, {-390, u.y});
    *u.dec = PanelButton(frame, u.decName, "-", {-200, u.y}, small, Style::Secondary, 56);
    *u.level = field(u.levelName, "1", {-70, u.y}, {130, 100});
    *u.inc = PanelButton(frame, u.incName, "+", {60, u.y}, small, Style::Secondary, 56);
    *u.add = PanelButton(frame, u.addName, "ADD", {250, u.y}, {220, 100}, Style::Primary);
  }

  label("LuckyLabel", "Lucky reward", {-330, -180}, 320);
  // The plain form of the switch: here toggle on means the feature is on, the reverse of the
  // settings rows.
  popup->BtnOnOffLuckyReward = Switch(panel, "BtnOnOffLuckyReward", {-30, -180}, false);
  // Starts lit without raising the change event, so building the popup doesn't act as if someone
  // had tapped the switch.
  popup->BtnOnOffLuckyReward->SetIsOnWithoutNotify(true);
  popup->BtnHideUI = PanelButton(frame, "BtnHideUI", "Hide UI", {250, -180}, {220, 100}, Style::Secondary);

  popup->BtnCameraView1 = PanelButton(frame, "BtnCameraView1", "View 1", {-290, -295}, wide, Style::Secondary, 40);
  popup->BtnCameraView2 = PanelButton(frame, "BtnCameraView2", "View 2", {-20, -295}, wide, Style::Secondary, 40);
  popup->BtnClearData = PanelButton(frame, "BtnClearData", "Clear board", {280, -295}, {300, 100}, Style::Danger, 34);

  label("SpeedLabel", "Fight speed", {-330, -410}, 320);
  popup->x1SpeedBtn = PanelButton(frame, "x1SpeedBtn", "x1", {-20, -410}, small, Style::Primary);
  popup->x3SpeedBtn = PanelButton(frame, "x3SpeedBtn", "x3", {120, -410}, small, Style::Primary);
  popup->x5SpeedBtn = PanelButton(frame, "x5SpeedBtn", "x5", {260, -410}, small, Style::Primary);
  Caption(panel, "Note", "Tools for testing. Not shown in store builds.", 30, {0, -510}, {900, 50}, kSoftInk, false);

  // The camera's two views, as local placements under the level's camera rig (which
  // stands at (0, 6.5, -9)): the battle view and a view from above.
  const glm::vec3 rig{0.0f, 6.5f, -9.0f};
  // The order of the three calls matters. The object is first put at its real place in the level,
  // so that LookAt aims from there, and only then gets its offset from the rig, which leaves the
  // rotation alone. Moving it first would aim it from the wrong point.
  auto anchor = [&](const char* name, glm::vec3 at, glm::vec3 lookAt) {
    GameObject* go = GameObject::Create(name, frame.root->transform());
    go->transform()->SetPosition(at);
    go->transform()->LookAt(lookAt);
    go->transform()->SetLocalPosition(at - rig);
    return go->transform();
  };
  // The battle view is the rig's own place, so its local position is (0, 0, 0).
  popup->CameraView1Transform = anchor("CameraView1Transform", rig, {0.0f, 0.0f, -1.5f});
  // Ends up at (0, 13, -3.5) - (0, 6.5, -9) = (0, 6.5, 5.5) from the rig. If the rig is moved in
  // the level, the rig constant above has to change too, or both views aim wrongly.
  popup->CameraView2Transform = anchor("CameraView2Transform", {0.0f, 13.0f, -3.5f}, {0.0f, 0.0f, 0.5f});
  popups.PopupDebug = popup;
}

}  // namespace

// Independent of the popups: it takes the canvas directly, needs no registered sprites, and unlike
// the popup frames is left active.
void BuildFpsMeter(engine::Transform* canvas) {
  // Lives until the function returns, so all the objects and components of the readout are created
  // and wired within the one scope.
  engine::Engine::ConstructionScope scope;
  GameObject* go = GameObject::Create("FPSDisplay", canvas);
  // In the top left corner under the HUD's debug button, away from the fight and the
  // enemy camp in the middle, and clear of a notch like the HUD.
  Place(go, {140, -280}, {240, 60}, {0.0f, 1.0f});
  go->GetComponent<engine::RectTransform>()->keepInSafeArea = true;
  auto* meter = go->AddComponent<FPSDisplay>();
  GameObject* textObject = GameObject::Create("Text", go->transform());
  textObject->AddComponent<engine::RectTransform>()->Stretch();
  auto* text = textObject->AddComponent<engine::Text>();
  text->fontSize = 34;
  text->alignment = engine::TextAnchor::MiddleLeft;
  // A readout only, so touches go through to whatever lies beneath.
  text->raycastTarget = false;
  UiSkin::StyleText(text, TextStyle::Light);
  // The component learns of its text only here, after both have been created.
  meter->fpsMeter = text;
}

// The popups don't depend on one another, but later ones are later children of the same parent, so
// the debug popup is drawn over the rest if several are open.
void BuildSystemPopups(engine::Transform* parent, PopupController& popups) {
  RegisterSystemArt();
  BuildSetting(parent, popups);
  BuildRate(parent, popups);
  BuildUpdate(parent, popups);
  BuildHint(parent, popups);
  BuildDebug(parent, popups);
}

}  // namespace content
