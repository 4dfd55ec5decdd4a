/*
 * Shows a gem prize and pays it once a rewarded video has succeeded. Show stores the amount and
 * resets the popup, OnCollect requests the video, and its callback calls Pay, which credits the
 * gems, stops the flyer, plays the effect and schedules the closing. The _collected flag links
 * these steps and limits each showing to one payment.
 */
#include "ui/rewards/popup_lucky_reward.h"

#include "game/battle/game_controller.h"
#include "game/config/const.h"
#include "platform/engine/game_object.h"
#include "platform/engine/tween.h"
#include "platform/gui/graphic.h"
#include "platform/gui/selectable.h"
#include "services/ads/advertisements.h"
#include "services/analytics/kx_analytics.h"
#include "services/bootstrap/kx_mod.h"
#include "shell/main_controller.h"
#include "shell/my_func.h"
#include "ui/game_sounds.h"
#include "ui/hud/ui_game_controller.h"
#include "ui/popups/collect_effect.h"
#include "ui/rewards/lucky_reward.h"
#include "ui/rewards/reward_controller.h"

void PopupLuckyReward::Awake() {
  PopupBase::Awake();
  if (_wired) return;
  _wired = true;
  if (collectButton) collectButton->onClick.AddListener([this] { OnCollect(); });
}

void PopupLuckyReward::Show(int64_t gem) {
  _gemValue = gem;
  // Undoes what Pay left behind: the flag, the running effect and the hidden collect button.
  _collected = false;
  if (gemValue) gemValue->text = MyFunc::FormatMoney(gem);
  if (effect) {
    effect->Stop();
    effect->gameObject()->SetActive(false);
  }
  if (collectButton) collectButton->gameObject()->SetActive(true);
  PopupBase::Show();
}

void PopupLuckyReward::OnCollect() {
  if (_collected) return;
  ::MainController* main = BaseController::MainController();
  // The HUD is given the pressed button before the video is requested; without a button it gets an
  // empty reference.
  if (main)
    if (UIGameController* hud = main->UIGame.Get())
      hud->buttonAdsTrigger = engine::Ref<engine::GameObject>(collectButton ? collectButton->gameObject() : nullptr);
  // The callback may come after the popup is gone, so it holds a reference that it checks instead
  // of this.
  engine::Ref<PopupLuckyReward> self(this);
  Advertisements::Instance()->ShowRewardedVideo(kPosition, std::function<void(bool)>([self](bool success) {
    PopupLuckyReward* popup = self.Get();
    // _collected is tested again because several presses can each start a request before the first
    // one pays.
    if (!popup || !success || popup->_collected) return;
    popup->Pay();
  }));
}

void PopupLuckyReward::Pay() {
  // Set before anything is credited, so a later callback finds it and stops.
  _collected = true;
  if (KXAnalytics* analytics = KXMOD::Analytics()) {
    analytics->EarnVirtualCurrency(_gemValue, "Gem", kPosition);
    analytics->AdVideoRewarded(kPosition, "Gem");
  }
  ::MainController* main = BaseController::MainController();
  if (main) main->AddGem(_gemValue);
  if (main)
    if (RewardController* rewards = main->RewardController.Get())
      if (rewards->reward) rewards->reward->Stop();
  if (effect) {
    effect->gameObject()->SetActive(true);
    effect->Play();
  }
  GameSounds::PlayOneShot(DATA_RESOURCES::AUDIO::COLLECT_COIN);
  if (collectButton) collectButton->gameObject()->SetActive(false);
  // Comes after AddGem, so the buttons are refreshed with the prize already credited.
  if (main)
    if (GameController* game = main->Game.Get()) game->UpdateButtonStatus();
  engine::Ref<PopupLuckyReward> self(this);
  engine::Tweens::DelayedCall(kHideDelay, [self] {
    // By the time the delay ends the popup may be destroyed or already closed by the player; in
    // both cases nothing is left to hide.
    if (PopupLuckyReward* popup = self.Get(); popup && popup->IsShowing()) popup->Hide();
  });
}
