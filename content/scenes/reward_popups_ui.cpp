/*
 * Builds the offline earning, lucky reward, free unit, collection and unlock popups and hands them
 * to the PopupController. The builders share one pattern: take a frame, hide its body text, put
 * the popup's component on the frame's root, then lay out the panel and store in the component's
 * fields the widgets it must read, fill or react to. Numbers such as "0" are only starting texts.
 * BuildRewardPopups runs the builders, and their order matters, since a popup built later lies
 * over the earlier ones.
 */
#include "content/scenes/reward_popups_ui.h"

#include "content/pieces/popup_piece.h"
#include "content/pieces/unit_card_piece.h"
#include "content/ui/ui_kit.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/gui/canvas.h"
#include "platform/gui/graphic.h"
#include "platform/gui/rect_transform.h"
#include "platform/gui/scroll_rect.h"
#include "platform/gui/selectable.h"
#include "platform/image/sprite_assets.h"
#include "ui/popups/collect_effect.h"
#include "ui/popups/popup_controller.h"
#include "ui/rewards/popup_collection.h"
#include "ui/rewards/popup_free_unit.h"
#include "ui/rewards/popup_lucky_reward.h"
#include "ui/rewards/popup_offline_earning.h"
#include "ui/rewards/popup_unlock_unit.h"
#include "ui/widgets/button_ad.h"
#include "ui/widgets/ping_pong_effect.h"

namespace content {

namespace {
using engine::GameObject;
using glm::vec2;
using ui::Palette;
// As an anchor this makes a position an offset from the parent's middle; anchors with 0 or 1
// measure from an edge instead.
constexpr vec2 kCentre{0.5f, 0.5f};
const vec2 kOfflinePanel{900.0f, 1000.0f};
const vec2 kLuckyPanel{900.0f, 980.0f};
const vec2 kFreeUnitPanel{940.0f, 1060.0f};
const vec2 kUnlockPanel{900.0f, 1120.0f};
const vec2 kCollectionPanel{1000.0f, 1400.0f};
// The collection sits high, clear of the banner at the bottom.
constexpr float kCollectionRise = 110.0f;

// Adds no close button, so the two collect buttons are the only ones this popup is built with.
PopupOfflineEarning* BuildOffline(engine::Transform* parent) {
  PopupFrame frame = BuildPopupFrame(parent, "PopupOfflineEarning", "WELCOME BACK!", "", kOfflinePanel);
  frame.body->gameObject()->SetActive(false);
  auto* popup = frame.root->AddComponent<PopupOfflineEarning>();
  popup->MainObj = frame.panel;
  GameObject* panel = frame.panel;

  ui::Label(panel, "Caption", "While you were away\nyour army earned", 46, kCentre, {0.0f, 260.0f},
            {800.0f, 140.0f}, engine::TextStyle::Dark);
  ui::Icon(panel, "GemIcon", ui::Icons::Gem, kCentre, {-190.0f, 90.0f}, {150.0f, 150.0f});
  // The label is kept in a field because the amount is known only when the popup opens.
  popup->gemOfflineText = ui::Label(panel, "GemOffline", "0", 110, kCentre, {70.0f, 90.0f}, {420.0f, 150.0f},
                                    engine::TextStyle::Gold);

  engine::Button* more = ui::Button(panel, "CollectMoreButton", kCentre, {0.0f, -140.0f}, {640.0f, 170.0f},
                                    engine::SkinColor::Green, "");
  GameObject* moreGo = more->gameObject();
  ui::Icon(moreGo, "AdIcon", ui::Icons::Video, {0.0f, 0.5f}, {90.0f, 0.0f}, {100.0f, 100.0f});
  // Kept as well, so that the caption can be rewritten if the factor is not 2.
  popup->collectMoreText = ui::Label(moreGo, "Label", "COLLECT X2", 60, kCentre, {50.0f, 0.0f}, {460.0f, 110.0f});
  moreGo->AddComponent<ButtonAd>();  // the HUD puts it into its loading state while a video loads
  popup->collectMoreButton = more;

  popup->collectButton = ui::Button(panel, "CollectButton", kCentre, {0.0f, -350.0f}, {480.0f, 120.0f},
                                    engine::SkinColor::Grey, "COLLECT", 46);
  return popup;
}

// A video button: the camera icon on the left, the caption beside it.
engine::Button* VideoButton(GameObject* parent, const std::string& name, vec2 position, vec2 size,
                            const std::string& caption) {
  // Gets an empty caption of its own, because the label below has to sit off centre, beside the
  // icon.
  engine::Button* button = ui::Button(parent, name, kCentre, position, size, engine::SkinColor::Green, "");
  GameObject* go = button->gameObject();
  ui::Icon(go, "AdIcon", ui::Icons::Video, {0.0f, 0.5f}, {90.0f, 0.0f}, {100.0f, 100.0f});
  // The width follows the button's: at any size the label begins 140 from the left edge, exactly
  // where the icon ends. With a width of 600 it is 420 wide and ends at 560.
  ui::Label(go, "Label", caption, 60, kCentre, {50.0f, 0.0f}, {size.x - 180.0f, 110.0f});
  go->AddComponent<ButtonAd>();
  return button;
}

PopupLuckyReward* BuildLucky(engine::Transform* parent) {
  PopupFrame frame = BuildPopupFrame(parent, "PopupLuckyReward", "LUCKY REWARD!", "", kLuckyPanel);
  frame.body->gameObject()->SetActive(false);
  auto* popup = frame.root->AddComponent<PopupLuckyReward>();
  popup->MainObj = frame.panel;
  popup->BtnClose = AddPopupCloseButton(frame);
  // Set to false here and in the unlock and collection popups; the offline and free unit popups
  // keep the component's default.
  popup->showInterWhenClose = false;
  GameObject* panel = frame.panel;

  ui::Label(panel, "Caption", "You caught the lucky chest!\nWatch a video to open it", 44, kCentre, {0.0f, 250.0f},
            {800.0f, 140.0f}, engine::TextStyle::Dark);
  // A dark backing made before the gem and the value so that it lies behind them. It takes no
  // touches.
  engine::Image* glow = ui::Panel(panel, "Glow", kCentre, {0.0f, 40.0f}, {520.0f, 220.0f}, engine::PanelStyle::Dark);
  glow->raycastTarget = false;
  ui::Icon(panel, "GemIcon", ui::Icons::Gem, kCentre, {-150.0f, 40.0f}, {160.0f, 160.0f})
      ->gameObject()
      ->AddComponent<PingPongEffect>();
  popup->gemValue = ui::Label(panel, "GemValue", "0", 110, kCentre, {80.0f, 40.0f}, {340.0f, 150.0f},
                              engine::TextStyle::Gold);
  popup->collectButton = VideoButton(panel, "CollectButton", {0.0f, -250.0f}, {600.0f, 170.0f}, "COLLECT");

  // The origin of the gem burst, in the middle of the backing. Count and distance keep the
  // effect's defaults.
  GameObject* effectGo = GameObject::Create("Effect", panel->transform());
  ui::Place(effectGo, kCentre, {0.0f, 40.0f}, {10.0f, 10.0f});
  auto* effect = effectGo->AddComponent<CollectEffect>();
  effect->sprite = engine::SpriteAssets::Load(ui::Icons::Gem);
  // Starts switched off, so the popup has to activate the object before the burst can play.
  effectGo->SetActive(false);
  popup->effect = effect;
  return popup;
}

// A choice card of the free-unit popup: a gold frame behind (shown when chosen), the card
// button with the race's portrait, its name and what it does.
engine::Button* Choice(GameObject* panel, const std::string& name, float x, const std::string& title,
                       const std::string& line, GameObject** frame, engine::Image** avatar) {
  // Built before the button so that it lies behind it. At 380 by 520 against 340 by 480 it shows
  // as a gold border 20 wide. The frame and avatar arguments are written without a check, so both
  // must point to real fields.
  engine::Image* gold = ui::Panel(panel, name + "Frame", kCentre, {x, 60.0f}, {380.0f, 520.0f},
                                  engine::PanelStyle::Pill, Palette::Gold);
  gold->raycastTarget = false;
  *frame = gold->gameObject();
  engine::Button* button =
      ui::Button(panel, name, kCentre, {x, 60.0f}, {340.0f, 480.0f}, engine::SkinColor::Blue, "");
  GameObject* go = button->gameObject();
  engine::Image* well = ui::Panel(go, "Well", kCentre, {0.0f, 70.0f}, {260.0f, 260.0f}, engine::PanelStyle::Inset);
  // The well and the portrait lie on top of the button, so the well lets touches through to it.
  well->raycastTarget = false;
  *avatar = Portrait(go, "Avatar", {0.0f, 70.0f}, 230.0f);
  ui::Label(go, "Title", title, 56, kCentre, {0.0f, -120.0f}, {320.0f, 70.0f}, engine::TextStyle::Title);
  ui::Label(go, "Line", line, 30, kCentre, {0.0f, -185.0f}, {330.0f, 60.0f});
  return button;
}

PopupFreeUnit* BuildFreeUnit(engine::Transform* parent) {
  PopupFrame frame = BuildPopupFrame(parent, "PopupFreeUnit", "FREE UNIT", "", kFreeUnitPanel);
  frame.body->gameObject()->SetActive(false);
  auto* popup = frame.root->AddComponent<PopupFreeUnit>();
  popup->MainObj = frame.panel;
  popup->BtnClose = AddPopupCloseButton(frame);
  GameObject* panel = frame.panel;
  ui::Label(panel, "Caption", "Pick a unit for your army", 48, kCentre, {0.0f, 380.0f}, {820.0f, 80.0f},
            engine::TextStyle::Dark);
  // The cards stand 200 to either side of the middle with frames 380 wide, which leaves a gap of
  // 20 between the two frames.
  popup->meleeUnit = Choice(panel, "MeleeUnit", -200.0f, "DINO", "fights up close", &popup->meleeSelectedFrame,
                            &popup->meleeAvatar);
  popup->rangerUnit = Choice(panel, "RangerUnit", 200.0f, "HUMAN", "shoots from afar", &popup->rangerSelectedFrame,
                             &popup->rangerAvatar);
  // Nothing is marked as chosen at first. This has to follow both Choice calls, which are what
  // fill these pointers.
  popup->meleeSelectedFrame->SetActive(false);
  popup->rangerSelectedFrame->SetActive(false);
  popup->claimButton = ui::Button(panel, "ClaimButton", kCentre, {0.0f, -340.0f}, {520.0f, 150.0f},
                                  engine::SkinColor::Green, "CLAIM", 62);
  return popup;
}

// A stat row: a caption on the left, the value on the right.
engine::Text* StatRow(GameObject* panel, const std::string& name, const std::string& caption, float y,
                      glm::vec4 color) {
  // Caption and value are anchored to opposite ends of the 620 wide row: the badge covers 15 to
  // 245 and the value 300 to 600, so they do not meet. Rows are 110 high, so the step of 125 in
  // BuildUnlock leaves 15 between them.
  engine::Image* row = ui::Panel(panel, name, kCentre, {0.0f, y}, {620.0f, 110.0f}, engine::PanelStyle::Dark);
  row->raycastTarget = false;
  GameObject* go = row->gameObject();
  engine::Image* badge = ui::Panel(go, "Badge", {0.0f, 0.5f}, {130.0f, 0.0f}, {230.0f, 80.0f},
                                   engine::PanelStyle::Pill, color);
  badge->raycastTarget = false;
  ui::Label(badge->gameObject(), "Caption", caption, 36);
  return ui::Label(go, "Value", "0", 64, {1.0f, 0.5f}, {-170.0f, 0.0f}, {300.0f, 90.0f}, engine::TextStyle::Gold);
}

PopupUnlockUnit* BuildUnlock(engine::Transform* parent) {
  PopupFrame frame = BuildPopupFrame(parent, "PopupUnlockUnit", "NEW RANGER", "", kUnlockPanel);
  frame.body->gameObject()->SetActive(false);
  auto* popup = frame.root->AddComponent<PopupUnlockUnit>();
  popup->MainObj = frame.panel;
  // The heading is kept because "NEW RANGER" fits only one of the two races; the popup can replace
  // it.
  popup->title = frame.title;
  popup->showInterWhenClose = false;
  GameObject* panel = frame.panel;
  // Lies behind the portrait, being made first, and stays still while the portrait in front of it
  // pulses.
  engine::Image* shine = ui::Panel(panel, "Shine", kCentre, {0.0f, 250.0f}, {420.0f, 420.0f}, engine::PanelStyle::Pill,
                                   Palette::Gold);
  shine->raycastTarget = false;
  popup->unitAvatar = Portrait(panel, "UnitAvatar", {0.0f, 250.0f}, 360.0f);
  popup->unitAvatar->gameObject()->AddComponent<PingPongEffect>();
  popup->unitName = ui::Label(panel, "UnitName", "", 72, kCentre, {0.0f, -10.0f}, {800.0f, 100.0f},
                              engine::TextStyle::Dark);
  popup->unitDamage = StatRow(panel, "Damage", "DAMAGE", -130.0f, Palette::Red);
  popup->unitHealth = StatRow(panel, "Health", "HEALTH", -255.0f, Palette::Green);
  // The large button at the bottom is the popup's close button; no cross is added in the corner.
  popup->BtnClose = AddPopupButton(frame, "BtnClose", "AWESOME!", {0.0f, -40.0f}, PopupButtonStyle::Primary,
                                   {440.0f, 140.0f});
  return popup;
}

// One tab page: a scroll view over the page's content, which the popup fills with cards.
GameObject* TabPage(GameObject* panel, const std::string& name, engine::ScrollRect** scroll,
                    engine::RectTransform** content) {
  // Both tab pages get this same place, reaching from -600 up to 420, just below the tab buttons,
  // which begin at 445. They cover each other, so only one should be active at a time.
  engine::Image* well = ui::Panel(panel, name, kCentre, {0.0f, -90.0f}, {920.0f, 1020.0f}, engine::PanelStyle::Inset);
  GameObject* page = well->gameObject();
  *scroll = page->AddComponent<engine::ScrollRect>();
  (*scroll)->horizontal = false;
  GameObject* contentGo = GameObject::Create("Content", page->transform());
  auto* rect = contentGo->AddComponent<engine::RectTransform>();
  // Stretches the content along the page's top edge. With these anchors a width of 0 in sizeDelta
  // means as wide as the page, and the pivot at the top makes it grow downwards as cards are
  // added.
  rect->anchorMin = {0.0f, 1.0f};
  rect->anchorMax = {1.0f, 1.0f};
  rect->pivot = {0.5f, 1.0f};
  // As high as the page, so there is nothing to scroll until the popup makes the content taller
  // for its cards.
  rect->sizeDelta = {0.0f, 1020.0f};
  (*scroll)->content = engine::Ref<engine::RectTransform>(rect);
  *content = rect;
  return page;
}

PopupCollection* BuildCollection(engine::Transform* parent) {
  // Must come before the two LoadPrefab calls below, which find the card templates by name.
  RegisterUnitCardTemplates();
  PopupFrame frame = BuildPopupFrame(parent, "PopupCollection", "COLLECTION", "", kCollectionPanel);
  frame.body->gameObject()->SetActive(false);
  auto* popup = frame.root->AddComponent<PopupCollection>();
  popup->MainObj = frame.panel;
  popup->BtnClose = AddPopupCloseButton(frame);
  popup->showInterWhenClose = false;
  GameObject* panel = frame.panel;
  panel->GetComponent<engine::RectTransform>()->anchoredPosition.y = kCollectionRise;
  popup->BeastTabButton = ui::Button(panel, "BeastTabButton", kCentre, {-225.0f, 505.0f}, {420.0f, 120.0f},
                                     engine::SkinColor::Orange, "DINOS", 54);
  popup->HumanTabButton = ui::Button(panel, "HumanTabButton", kCentre, {225.0f, 505.0f}, {420.0f, 120.0f},
                                     engine::SkinColor::Blue, "HUMANS", 54);
  // A grey tint for the tab that is not open.
  popup->tabIdleColor = {0.62f, 0.62f, 0.66f, 1.0f};
  // TabPage writes the scroll view and its content straight into the popup's fields. Both pages
  // are left active here, so choosing the open one is up to the popup.
  popup->BeastTab = TabPage(panel, "BeastTab", &popup->scrollRectMelee, &popup->BeastTabContent);
  popup->HumanTab = TabPage(panel, "HumanTab", &popup->scrollRectRanger, &popup->HumanTabContent);
  popup->unitCardTemplate = engine::Resources::LoadPrefab(UnitCardNames::Unlocked);
  popup->unitCardLockedTemplate = engine::Resources::LoadPrefab(UnitCardNames::Locked);
  // Three cards of 270, two gaps of 24 and a padding of 24 on both sides make 906, which fits the
  // page's width of 920. A fourth column would need narrower cards.
  popup->columns = 3;
  popup->cardSize = {270.0f, 350.0f};
  popup->spacing = {24.0f, 24.0f};
  popup->padding = 24.0f;
  return popup;
}
}  // namespace

// The icons are registered first because the builders ask for them by name. Each popup is then
// stored in its own field of the controller.
void BuildRewardPopups(engine::Transform* parent, PopupController& popups) {
  ui::RegisterIcons();
  popups.PopupOfflineEarning = BuildOffline(parent);
  popups.PopupLuckyReward = BuildLucky(parent);
  popups.PopupFreeUnit = BuildFreeUnit(parent);
  popups.PopupCollection = BuildCollection(parent);
  // Over the collection (a level obtained while it is open still greets the player).
  popups.PopupUnlockUnit = BuildUnlock(parent);
}

}  // namespace content
