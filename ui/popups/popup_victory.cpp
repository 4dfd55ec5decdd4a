/*
 * Runs a level result from opening to payment. Show resets the state, sets the popup controller's
 * final action and picks a layout: a free spin without a skip button, or a spin paid by a video
 * with a skip button that fades in. OnSkip and OnMoreGem both lead to AddGem, which pays, hides
 * and calls ProcessNext. _collecting shuts both paths once a payment has begun, and the next Show
 * opens them again.
 */
#include "ui/popups/popup_victory.h"

#include "tutorial/tutorial.h"

#include <algorithm>

#include "game/config/const.h"
#include "game/config/game_config.h"
#include "game/data/boss_rsd.h"
#include "game/data/gem_manager.h"
#include "game/save/data_manager.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/gui/canvas_group.h"
#include "platform/gui/graphic.h"
#include "platform/gui/selectable.h"
#include "platform/gui/ui_tweens.h"
#include "services/ads/advertisements.h"
#include "services/analytics/kx_analytics.h"
#include "services/bootstrap/kx_mod.h"
#include "shell/level_scene_manager.h"
#include "shell/main_controller.h"
#include "shell/my_func.h"
#include "ui/game_sounds.h"
#include "ui/hud/ui_game_controller.h"
#include "ui/popups/collect_effect.h"
#include "ui/popups/fortune_wheel.h"
#include "ui/popups/popup_controller.h"

namespace {
LevelSceneManager* SceneManager() {
  ::MainController* main = BaseController::MainController();
  return main ? main->LevelSceneManager.Get() : nullptr;
}

void Shown(engine::Component* element, bool shown) {
  if (element) element->gameObject()->SetActive(shown);
}

void Earned(int64_t amount, const std::string& source) {
  if (KXAnalytics* analytics = KXMOD::Analytics()) analytics->EarnVirtualCurrency(amount, "Gem", source);
}
}  // namespace

void PopupVictory::Awake() {
  PopupFullScreen::Awake();
  // Guards against a second Awake: listeners add up, so each press would otherwise run its action
  // twice.
  if (_wired) return;
  _wired = true;
  if (skipButton) skipButton->onClick.AddListener([this] { OnSkip(); });
  if (moreGemButton) moreGemButton->onClick.AddListener([this] { OnMoreGem(); });
  if (fortuneWheel)
    fortuneWheel->OnValueChange = [this](const FortuneWheelConfig* section) {
      // The claim text follows the arrow while it sweeps; having no section counts as a multiplier
      // of 1.
      ShowSectionGems(section ? section->multiply : 1);
    };
}

void PopupVictory::Start() { PopupFullScreen::Start(); }

int64_t PopupVictory::BaseGems(bool isBossMode) const {
  return isBossMode ? BossRsd::Instance().GetGemWinForLevel() : GemManager::Instance().GetGemWinForLevel();
}

void PopupVictory::MarkBossPopupClosed() {
  std::vector<int32_t>& closed = DataManager::Instance().SaveGameData.bossPopupClosed;
  // The list stores the current level plus one: with CurrentLevel() at 9, the entry is 10.
  const int32_t level = DataManager::Instance().UserData.CurrentLevel() + 1;
  // The list only says "closed here"; one entry per level is enough.
  if (std::find(closed.begin(), closed.end(), level) == closed.end()) closed.push_back(level);
}

void PopupVictory::SetFinalAction(bool isBossMode) {
  PopupController* popups = PopupController::Current();
  if (!popups) return;
  if (isBossMode) {
    // Neither final action captures the popup. Each looks up the level manager when it runs, so it
    // does not depend on this object still being there.
    popups->FinalAction = [] {
      // Recorded before the restart, so the restarted level already finds the entry in the list.
      MarkBossPopupClosed();
      if (LevelSceneManager* levels = SceneManager()) levels->RestartLevel();
    };
  } else {
    popups->FinalAction = [] {
      if (LevelSceneManager* levels = SceneManager()) levels->WinLevel();
    };
  }
}

void PopupVictory::ShowButtons(bool) {
  Shown(skipButton, true);
  Shown(moreGemButton, true);
}

void PopupVictory::HideButtons() {
  Shown(skipButton, false);
  Shown(moreGemButton, false);
  if (tutorial) tutorial->SetActive(false);
}

void PopupVictory::ShowSectionGems(int32_t multiply) {
  if (watchAdsGemText) watchAdsGemText->text = MyFunc::FormatMoney(GemEarn * multiply);
}

void PopupVictory::Show(bool isBossMode) {
  _bossMode = isBossMode;
  _collecting = false;
  const int64_t base = BaseGems(isBossMode);
  SetFinalAction(isBossMode);

  ShowButtons(isBossMode);
  if (adIcon) adIcon->SetActive(true);
  if (effect) effect->Stop();
  if (effect2) effect2->Stop();
  if (fortuneWheel) fortuneWheel->isSpining = true;
  GemEarn = base;
  Multiply = 1;
  if (gemEarnInLevelText) {
    // A count-up left over from an earlier showing would keep overwriting the base amount written
    // next.
    engine::Tweens::Kill(gemEarnInLevelText);
    gemEarnInLevelText->text = "+" + MyFunc::FormatMoney(GemEarn);
  }
  ShowSectionGems(1);
  if (skipText) skipText->text = "COLLECT " + MyFunc::FormatMoney(GemEarn);

  PopupFullScreen::Show();

  if (crossPromoContainer)
    crossPromoContainer->SetActive(ConfigGame::EnableCrossPromo &&
                                   DataManager::Instance().UserData.CurrentLevel() + 1 >=
                                       ConfigGame::LevelForStartShowCrossPromo);

  // A fade from an earlier showing could otherwise make the skip button pressable too early in
  // this one.
  if (_skipFade) _skipFade->Kill();
  _skipFade.reset();
  // The spin stays free until CollectMultiplied(true) sets receiveFreeSpin, so a first result left
  // without claiming offers it again.
  _freeSpin = !DataManager::Instance().SaveGameData.receiveFreeSpin;
  if (tutorial) tutorial->SetActive(_freeSpin);
  if (_freeSpin) {
    // The first result: the wheel is free and the only way on.
    Shown(skipButton, false);
    if (adIcon) adIcon->SetActive(false);
    if (freeSpinTutorial) freeSpinTutorial->Run();
  } else {
    StartSkipFade();
  }
}

// Works in two stages that share _skipFade: first the delay, then the fade that takes its place,
// so killing _skipFade stops whichever is running. The button accepts presses only when the fade
// completes, about 2.0 + 0.5 = 2.5 seconds after opening.
void PopupVictory::StartSkipFade() {
  if (!skipButtonCanvasGroup) return;
  skipButtonCanvasGroup->alpha = 0.0f;
  skipButtonCanvasGroup->interactable = false;
  engine::Ref<PopupVictory> self(this);
  _skipFade = engine::Tweens::DelayedCall(kSkipDelay, [self] {
    PopupVictory* popup = self.Get();
    if (!popup || !popup->skipButtonCanvasGroup) return;
    engine::CanvasGroup* group = popup->skipButtonCanvasGroup;
    popup->_skipFade = engine::UiTweens::Fade(group, 1.0f, kSkipFade);
    popup->_skipFade->SetUpdate(true).OnComplete([self] {
      if (PopupVictory* p = self.Get())
        if (p->skipButtonCanvasGroup) p->skipButtonCanvasGroup->interactable = true;
    });
  });
  _skipFade->SetTarget(this);
}

void PopupVictory::Hide() {
  if (_skipFade) _skipFade->Kill();
  _skipFade.reset();
  PopupFullScreen::Hide();
}

void PopupVictory::PlayCollect(bool both) {
  if (effect) effect->Play();
  if (both && effect2) effect2->Play();
  GameSounds::PlayOneShot(DATA_RESOURCES::AUDIO::COLLECT_COIN);
}

// With the interstitial, payment waits for the ad service's callback, and the popup must still
// exist by then for the gems to be added.
void PopupVictory::PayAfterAdFlow(int64_t gems) {
  if (GameConfig::Instance().adFlow == "ad_3") {
    engine::Ref<PopupVictory> self(this);
    Advertisements::Instance()->ShowInterstitial("NextLevel", std::function<void()>([self, gems] {
      if (PopupVictory* popup = self.Get()) popup->AddGem(gems);
    }));
  } else {
    AddGem(gems);
  }
}

void PopupVictory::OnSkip() {
  if (_collecting) return;
  // Set before the effects and the ad, so that a second press during either returns at once.
  _collecting = true;
  HideButtons();
  PlayCollect(false);
  Earned(GemEarn, PosName);
  // Pays the base amount and ignores Multiply, which may still hold the wheel's value after a
  // video that failed.
  PayAfterAdFlow(GemEarn);
}

// The total is fixed here, before any delay. With GemEarn 120 and Multiply 5 it is 600: the text
// counts from 120 to 600 in 0.5 seconds, and the payment follows 1.5 seconds after the press, when
// the count is done.
void PopupVictory::CollectMultiplied(bool freeSpin) {
  _collecting = true;
  const int64_t total = GemEarn * Multiply;
  HideButtons();
  if (gemEarnInLevelText) MyFunc::TweenNumber(GemEarn, total, gemEarnInLevelText, "+", kCountDuration);
  PlayCollect(true);
  if (freeSpin) DataManager::Instance().SaveGameData.receiveFreeSpin = true;
  DelayAddGem(kPayDelay, total);
}

void PopupVictory::OnMoreGem() {
  if (_collecting) return;
  std::optional<FortuneWheelConfig> section;
  if (fortuneWheel) section = fortuneWheel->Stop();
  // Kept in the member because the video's callback reads it later, so the reward matches the
  // section where the arrow stopped.
  Multiply = section ? section->multiply : 1;
  ShowSectionGems(Multiply);

  if (!DataManager::Instance().SaveGameData.receiveFreeSpin) {
    Earned(GemEarn * Multiply, PosName);
    CollectMultiplied(true);
    return;
  }

  if (::MainController* main = BaseController::MainController())
    if (UIGameController* hud = main->UIGame.Get())
      hud->buttonAdsTrigger = engine::Ref<engine::GameObject>(moreGemButton ? moreGemButton->gameObject() : nullptr);
  engine::Ref<PopupVictory> self(this);
  Advertisements::Instance()->ShowRewardedVideo("MoreGem", std::function<void(bool)>([self](bool success) {
    PopupVictory* popup = self.Get();
    // A failed or cancelled video pays nothing; the skip button stays.
    if (!popup || !success || popup->_collecting || !popup->IsShowing()) return;
    Earned(popup->GemEarn * popup->Multiply, popup->PosName);
    if (KXAnalytics* analytics = KXMOD::Analytics())
      analytics->AdVideoRewarded(popup->gameObject()->name(), "Gem");
    popup->CollectMultiplied(false);
  }));
}
