/*
 * Offers an amount of offline gems that can be taken as it is or multiplied by watching a video.
 * Show stores the amount and clears _collected; OnCollect pays at once, while OnCollectMore pays
 * from the video's callback. Both end in Pay, which marks the showing as paid, credits the gems
 * and hides the popup. Whichever way pays first shuts out the other through _collected.
 */
#include "ui/rewards/popup_offline_earning.h"

#include "game/battle/game_controller.h"
#include "game/config/const.h"
#include "game/config/game_config.h"
#include "platform/engine/game_object.h"
#include "platform/gui/graphic.h"
#include "platform/gui/selectable.h"
#include "services/ads/advertisements.h"
#include "services/analytics/kx_analytics.h"
#include "services/bootstrap/kx_mod.h"
#include "shell/main_controller.h"
#include "shell/my_func.h"
#include "ui/game_sounds.h"
#include "ui/hud/ui_game_controller.h"

namespace {
void Earned(int64_t amount) {
  if (KXAnalytics* analytics = KXMOD::Analytics())
    analytics->EarnVirtualCurrency(amount, "Gem", PopupOfflineEarning::kPosition);
}
}  // namespace

void PopupOfflineEarning::Awake() {
  PopupBase::Awake();
  // Guards the listeners against being added again by a second Awake.
  if (_wired) return;
  _wired = true;
  if (collectButton) collectButton->onClick.AddListener([this] { OnCollect(); });
  if (collectMoreButton) collectMoreButton->onClick.AddListener([this] { OnCollectMore(); });
}

void PopupOfflineEarning::Start() {
  PopupBase::Start();
  // The label is built from the same config value that OnCollectMore multiplies by, so a value of
  // 3 reads "COLLECT X3".
  if (collectMoreText)
    collectMoreText->text = "COLLECT X" + std::to_string(GameConfig::Instance().gemOfflineMultiplyByWatchAd);
}

void PopupOfflineEarning::Show(int64_t gemOffline) {
  _gemOffline = gemOffline;
  _collected = false;
  if (gemOfflineText) gemOfflineText->text = MyFunc::FormatMoney(_gemOffline);
  PopupBase::Show();
}

// Callers test _collected first; Pay itself does not. It sets the flag before crediting, and
// refreshes the buttons after AddGem so that they reflect the new gems.
void PopupOfflineEarning::Pay(int64_t gems) {
  _collected = true;
  if (::MainController* main = BaseController::MainController()) {
    main->AddGem(gems);
    if (GameController* game = main->Game.Get()) game->UpdateButtonStatus();
  }
  GameSounds::PlayOneShot(DATA_RESOURCES::AUDIO::COLLECT_COIN);
  Hide();
}

void PopupOfflineEarning::OnCollect() {
  if (_collected) return;
  Earned(_gemOffline);
  Pay(_gemOffline);
}

void PopupOfflineEarning::OnCollectMore() {
  if (_collected) return;
  // The loading state goes on the button the player pressed.
  if (::MainController* main = BaseController::MainController())
    if (UIGameController* hud = main->UIGame.Get())
      hud->buttonAdsTrigger =
          engine::Ref<engine::GameObject>(collectMoreButton ? collectMoreButton->gameObject() : nullptr);
  // Held in place of this, because the video can outlast the popup.
  engine::Ref<PopupOfflineEarning> self(this);
  Advertisements::Instance()->ShowRewardedVideo(kPosition, std::function<void(bool)>([self](bool success) {
    PopupOfflineEarning* popup = self.Get();
    // While the video was pending the player may have taken the plain amount or closed the popup,
    // so both are tested again along with success.
    if (!popup || !success || popup->_collected || !popup->IsShowing()) return;
    const int64_t multiply = GameConfig::Instance().gemOfflineMultiplyByWatchAd;
    // For example, 300 offline gems with a multiplier of 3 give 900.
    const int64_t total = popup->_gemOffline * multiply;
    if (popup->gemOfflineText) popup->gemOfflineText->text = MyFunc::FormatMoney(total);
    Earned(popup->_gemOffline);
    if (KXAnalytics* analytics = KXMOD::Analytics()) analytics->AdVideoRewarded(kPosition, "Gem");
    popup->Pay(total);
  }));
}
