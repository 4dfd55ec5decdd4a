#include "content/scenes/reward_popups_ui.h"

#include "content/pieces/popup_piece.h"
#include "content/ui/ui_kit.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/gui/graphic.h"
#include "platform/gui/rect_transform.h"
#include "platform/gui/selectable.h"
#include "ui/popups/popup_controller.h"
#include "ui/rewards/popup_offline_earning.h"
#include "ui/widgets/button_ad.h"

namespace content {

namespace {
using engine::GameObject;
using glm::vec2;
constexpr vec2 kCentre{0.5f, 0.5f};
const vec2 kOfflinePanel{900.0f, 1000.0f};

PopupOfflineEarning* BuildOffline(engine::Transform* parent) {
  PopupFrame frame = BuildPopupFrame(parent, "PopupOfflineEarning", "WELCOME BACK!", "", kOfflinePanel);
  frame.body->gameObject()->SetActive(false);
  auto* popup = frame.root->AddComponent<PopupOfflineEarning>();
  popup->MainObj = frame.panel;
  GameObject* panel = frame.panel;

  ui::Label(panel, "Caption", "While you were away\nyour army earned", 46, kCentre, {0.0f, 260.0f},
            {800.0f, 140.0f});
  ui::Icon(panel, "GemIcon", ui::Icons::Gem, kCentre, {-190.0f, 90.0f}, {150.0f, 150.0f});
  popup->gemOfflineText = ui::Label(panel, "GemOffline", "0", 110, kCentre, {70.0f, 90.0f}, {420.0f, 150.0f},
                                    engine::TextStyle::Gold);

  engine::Button* more = ui::Button(panel, "CollectMoreButton", kCentre, {0.0f, -140.0f}, {640.0f, 170.0f},
                                    engine::SkinColor::Green, "");
  GameObject* moreGo = more->gameObject();
  ui::Icon(moreGo, "AdIcon", ui::Icons::Video, {0.0f, 0.5f}, {90.0f, 0.0f}, {100.0f, 100.0f});
  popup->collectMoreText = ui::Label(moreGo, "Label", "COLLECT X2", 60, kCentre, {50.0f, 0.0f}, {460.0f, 110.0f});
  moreGo->AddComponent<ButtonAd>();  // the HUD puts it into its loading state while a video loads
  popup->collectMoreButton = more;

  popup->collectButton = ui::Button(panel, "CollectButton", kCentre, {0.0f, -350.0f}, {480.0f, 120.0f},
                                    engine::SkinColor::Grey, "COLLECT", 46);
  return popup;
}
}  // namespace

void BuildRewardPopups(engine::Transform* parent, PopupController& popups) {
  ui::RegisterIcons();
  popups.PopupOfflineEarning = BuildOffline(parent);
}

}  // namespace content
