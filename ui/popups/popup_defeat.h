// PopupDefeat: the result popup of a lost level. It pays the smaller lose reward (with
// the same multiplier wheel as the victory) and replays the level; after a lost boss
// fight its retry button pays the reward and starts the boss fight again.
#pragma once

#include "ui/popups/popup_victory.h"

class PopupDefeat : public PopupVictory {
 public:
  engine::Button* retryButton = nullptr;

  void OnRetry();

  void Awake() override;

 protected:
  int64_t BaseGems(bool isBossMode) const override;
  void SetFinalAction(bool isBossMode) override;
  void ShowButtons(bool isBossMode) override;
  void HideButtons() override;

 private:
  bool _retryWired = false;
};
