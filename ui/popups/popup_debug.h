// PopupDebug: the developer's panel, reachable only through the HUD's debug button (shown
// while the service layer's debug modes are on): jump to a level, add or take a billion
// gems, put a unit of any level on the board, clear the board, switch the lucky reward,
// hide the HUD, move the camera to two set views, and choose the fight speed.
#pragma once

#include <functional>
#include <string>

#include "game/units/unit_types.h"
#include "ui/popups/popup_base.h"

namespace engine {
class Text;
class Toggle;
class Transform;
}  // namespace engine

class PopupDebug : public PopupBase {
 public:
  // ---- fields: the level to go to (typed on the panel's key pad) and the unit levels
  engine::Text* InputLevel = nullptr;
  engine::Text* MeleeLevel = nullptr;
  engine::Text* RangerLevel = nullptr;
  // ---- buttons
  engine::Button* BtnGoto = nullptr;
  engine::Button* BtnDiffGem = nullptr;
  engine::Button* BtnAddGem = nullptr;
  engine::Button* BtnIncMeleeLevel = nullptr;
  engine::Button* BtnDescMeleeLevel = nullptr;
  engine::Button* BtnAddMelee = nullptr;
  engine::Button* BtnIncRangerLevel = nullptr;
  engine::Button* BtnDescRangerLevel = nullptr;
  engine::Button* BtnAddRanger = nullptr;
  engine::Button* BtnClearData = nullptr;
  engine::Toggle* BtnOnOffLuckyReward = nullptr;
  engine::Button* BtnHideUI = nullptr;
  engine::Button* BtnCameraView1 = nullptr;
  engine::Button* BtnCameraView2 = nullptr;
  engine::Button* x1SpeedBtn = nullptr;
  engine::Button* x3SpeedBtn = nullptr;
  engine::Button* x5SpeedBtn = nullptr;
  // ---- camera anchors
  engine::Transform* CameraView1Transform = nullptr;
  engine::Transform* CameraView2Transform = nullptr;

  // The lucky-reward controller's switch: on enables it and checks for a reward, off stops
  // and disables it. Set by whoever builds that controller; unset, the toggle only logs.
  std::function<void(bool on)> LuckyRewardSwitch;
  // The HUD's "SafeArea" object that BtnHideUI hides; found by name when unset.
  engine::GameObject* HudSafeArea = nullptr;

  static constexpr int64_t kDebugGems = 1000000000;

  void Start() override;

  // ---- the controls' actions
  void Goto();
  void DiffGem();
  void AddGem();
  void ChangeUnitLevel(Race race, int delta);
  void AddUnit(Race race);
  void ClearData();
  void SwitchLuckyReward(bool on);
  void HideUI();
  void CameraView(engine::Transform* anchor);
  void SetSpeed(int speed);
  int UnitLevel(Race race) const;  // one-based, 1..11

 private:
  void Bind(engine::Button* button, std::function<void(PopupDebug&)> action);
  void ShowUnitLevels();
  int _meleeLevel = 1;
  int _rangerLevel = 1;
};
