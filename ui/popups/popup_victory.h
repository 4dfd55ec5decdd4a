// PopupVictory: the result popup of a won level. It pays the level's gems — the base
// reward, or the base times the multiplier of the wheel section where the player stops
// the sweeping arrow (free the first time, afterwards after a rewarded video) — and
// then hands over to the level scene manager (next level; after a boss, a replay).
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/tween.h"
#include "ui/popups/popup_full_screen.h"

namespace engine {
class Button;
class CanvasGroup;
class Text;
}  // namespace engine
class CollectEffect;
class Tutorial;
class FortuneWheel;

class PopupVictory : public PopupFullScreen {
 public:
  // Real seconds before the skip button starts to fade in, and the fade's length.
  static constexpr float kSkipDelay = 2.0f;
  static constexpr float kSkipFade = 0.5f;
  static constexpr float kCountDuration = 0.5f;
  // Game seconds between stopping the wheel and the payment.
  static constexpr float kPayDelay = 1.5f;

  engine::Text* gemEarnInLevelText = nullptr;
  engine::Text* watchAdsGemText = nullptr;
  engine::Button* skipButton = nullptr;
  engine::CanvasGroup* skipButtonCanvasGroup = nullptr;
  // Optional: the skip button's caption, given the base gems ("COLLECT 120").
  engine::Text* skipText = nullptr;
  engine::Button* moreGemButton = nullptr;
  engine::GameObject* adIcon = nullptr;
  CollectEffect* effect = nullptr;
  CollectEffect* effect2 = nullptr;
  FortuneWheel* fortuneWheel = nullptr;
  // Shown in the first-time layout to tell the player to stop the arrow (the popup's
  // tutorial).
  engine::GameObject* tutorial = nullptr;
  // Run on the first-time layout: teaches stopping the arrow on x5 (once per player).
  Tutorial* freeSpinTutorial = nullptr;
  engine::GameObject* crossPromoContainer = nullptr;

  int64_t GemEarn = 0;
  int32_t Multiply = 1;
  std::string PosName = "WinLevel";

  using PopupFullScreen::Show;
  // Opens the popup for the level just played (isBossMode: a boss fight).
  void Show(bool isBossMode);
  void Hide() override;

  // The buttons' actions.
  void OnSkip();
  void OnMoreGem();

  // Whether this showing has begun paying (a second press pays nothing more).
  bool IsCollecting() const { return _collecting; }
  // Whether the last showing was the first-time layout (free spin).
  bool IsFreeSpin() const { return _freeSpin; }
  bool IsBossMode() const { return _bossMode; }

  void Awake() override;
  void Start() override;

 protected:
  // The base gems of this result.
  virtual int64_t BaseGems(bool isBossMode) const;
  // The continuation once the gems are paid.
  virtual void SetFinalAction(bool isBossMode);
  // Buttons shown when the popup opens (the defeat popup adds its retry button).
  virtual void ShowButtons(bool isBossMode);
  virtual void HideButtons();
  // Pays `gems` at once, or after the "NextLevel" interstitial when adFlow is "ad_3".
  void PayAfterAdFlow(int64_t gems);
  // The count-up of the multiplied gems, the effects and the sound, then the payment.
  void CollectMultiplied(bool freeSpin);
  void PlayCollect(bool both);
  static void MarkBossPopupClosed();
  void BeginCollecting() { _collecting = true; }

 private:
  void StartSkipFade();
  void ShowSectionGems(int32_t multiply);

  bool _collecting = false;
  bool _freeSpin = false;
  bool _bossMode = false;
  bool _wired = false;
  engine::TweenPtr _skipFade;
};
