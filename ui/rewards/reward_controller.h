// RewardController: offers the lucky flyer once per level start after a defeat. It lives on
// the shell scene, registers itself as MainController::RewardController, and every frame
// until it has shown the flyer checks the rule: the last fight was lost, a rewarded video
// can be shown and the level is past the first ones (levelForTutorial); and the level on
// screen has not begun its fight (the flyer never flies behind the defeat popup).
#pragma once

#include <functional>

#include "shell/base_controller.h"

class LuckyReward;

class RewardController : public BaseController {
 public:
  // ---- set by the scene builder
  LuckyReward* reward = nullptr;
  bool isShowing = false;
  // Whether a rewarded video can be shown; empty asks the ad manager.
  std::function<bool()> IsRewardedAvailable;

  // The rule of the flyer for one frame.
  static bool ShouldShow(bool justDefeated, bool rewardedAvailable, int currentLevel, int levelForTutorial);

  // A level start (or the end of delete mode): the flight back to its start, paused, and
  // the flyer may show again.
  void CheckAndShowReward();
  // A fight starts (or delete mode): the flyer hides.
  void Stop();
  // The debug switch: on enables the controller and checks again, off stops and disables it.
  void Switch(bool on);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  bool RewardedAvailable() const;
};
