/*
 * Connects a panel of developer controls to the game's save data, level loading, battle, camera
 * and speed. Start wires the buttons through Bind and reads the starting unit levels from the
 * labels; from then on the two private level fields hold the values and the labels just display
 * them. Actions look up the main controller, level manager or battle when pressed, since these may
 * be absent, and then do nothing or log a warning.
 */
#include "ui/popups/popup_debug.h"

#include <algorithm>
#include <charconv>

#include "game/battle/game_controller.h"
#include "game/config/const.h"
#include "game/config/game_info.h"
#include "game/save/data_manager.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/gui/graphic.h"
#include "platform/gui/selectable.h"
#include "platform/render/camera.h"
#include "shell/level_scene_manager.h"
#include "shell/main_controller.h"

namespace {

// A whole number and nothing else ("12"); none for "", "1x", " 3".
bool ParseWhole(const std::string& text, int& value) {
  // from_chars skips no leading space and stops at the first non-digit, so the end check is what
  // rejects "1x". It leaves value alone when no number is found.
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return !text.empty() && ec == std::errc() && ptr == end;
}

// Searches depth first and returns the first match; the root's own name is not tested.
engine::GameObject* FindNamed(engine::Transform* root, const std::string& name) {
  if (!root) return nullptr;
  for (engine::Transform* child : root->children()) {
    if (child->gameObject()->name() == name) return child->gameObject();
    if (engine::GameObject* found = FindNamed(child, name)) return found;
  }
  return nullptr;
}

}  // namespace

// A missing button is skipped, so a panel may carry just some of the controls. The action receives
// the popup from the checked reference instead of capturing it.
void PopupDebug::Bind(engine::Button* button, std::function<void(PopupDebug&)> action) {
  if (!button) return;
  engine::Ref<PopupDebug> self(this);
  button->onClick.AddListener([self, action] {
    if (self) action(*self);
  });
}

void PopupDebug::Start() {
  PopupBase::Start();
  Bind(BtnGoto, [](PopupDebug& p) { p.Goto(); });
  Bind(BtnDiffGem, [](PopupDebug& p) { p.DiffGem(); });
  Bind(BtnAddGem, [](PopupDebug& p) { p.AddGem(); });
  Bind(BtnIncMeleeLevel, [](PopupDebug& p) { p.ChangeUnitLevel(Race::Melee, 1); });
  Bind(BtnDescMeleeLevel, [](PopupDebug& p) { p.ChangeUnitLevel(Race::Melee, -1); });
  Bind(BtnAddMelee, [](PopupDebug& p) { p.AddUnit(Race::Melee); });
  Bind(BtnIncRangerLevel, [](PopupDebug& p) { p.ChangeUnitLevel(Race::Ranger, 1); });
  Bind(BtnDescRangerLevel, [](PopupDebug& p) { p.ChangeUnitLevel(Race::Ranger, -1); });
  Bind(BtnAddRanger, [](PopupDebug& p) { p.AddUnit(Race::Ranger); });
  Bind(BtnClearData, [](PopupDebug& p) { p.ClearData(); });
  Bind(BtnHideUI, [](PopupDebug& p) { p.HideUI(); });
  Bind(BtnCameraView1, [](PopupDebug& p) { p.CameraView(p.CameraView1Transform); });
  Bind(BtnCameraView2, [](PopupDebug& p) { p.CameraView(p.CameraView2Transform); });
  Bind(x1SpeedBtn, [](PopupDebug& p) { p.SetSpeed(1); });
  Bind(x3SpeedBtn, [](PopupDebug& p) { p.SetSpeed(3); });
  Bind(x5SpeedBtn, [](PopupDebug& p) { p.SetSpeed(5); });
  if (BtnOnOffLuckyReward) {
    engine::Ref<PopupDebug> self(this);
    BtnOnOffLuckyReward->onValueChanged.AddListener([self](bool on) {
      if (self) self->SwitchLuckyReward(on);
    });
  }
  // The labels may start empty or hold a designer's sample: they show the real levels.
  if (MeleeLevel) ParseWhole(MeleeLevel->text, _meleeLevel);
  if (RangerLevel) ParseWhole(RangerLevel->text, _rangerLevel);
  // A label without a number leaves the field at 1, and a number outside the range is pulled to
  // the nearest end.
  _meleeLevel = std::clamp(_meleeLevel, 1, CONST::MAX_UNIT_LEVEL);
  _rangerLevel = std::clamp(_rangerLevel, 1, CONST::MAX_UNIT_LEVEL);
  ShowUnitLevels();
}

void PopupDebug::Goto() {
  std::string text = InputLevel ? InputLevel->text : std::string();
  int level = 0;
  // Text that is not a number leaves the panel open for another try; past this point it hides even
  // when no level gets loaded.
  if (!ParseWhole(text, level)) {
    engine::Debug::LogWarning("Debug: '" + text + "' is not a level number");
    return;
  }
  ::MainController* main = MainController();
  LevelSceneManager* levels = main ? main->LevelSceneManager.Get() : nullptr;
  if (!levels) engine::Debug::LogWarning("Debug: no level scene manager to go to level " + text);
  else if (levels->CalculateLevelCanGo(level)) levels->LoadNextLevel();
  Hide();
}

void PopupDebug::DiffGem() {
  if (::MainController* main = MainController()) main->DiffGem(kDebugGems);
}

void PopupDebug::AddGem() {
  if (::MainController* main = MainController()) main->AddGem(kDebugGems);
}

int PopupDebug::UnitLevel(Race race) const { return race == Race::Melee ? _meleeLevel : _rangerLevel; }

void PopupDebug::ChangeUnitLevel(Race race, int delta) {
  int& level = race == Race::Melee ? _meleeLevel : _rangerLevel;
  // Pressing down at level 1 stays at 1, and pressing up stops at MAX_UNIT_LEVEL.
  level = std::clamp(level + delta, 1, CONST::MAX_UNIT_LEVEL);
  ShowUnitLevels();
}

void PopupDebug::ShowUnitLevels() {
  if (MeleeLevel) MeleeLevel->text = std::to_string(_meleeLevel);
  if (RangerLevel) RangerLevel->text = std::to_string(_rangerLevel);
}

void PopupDebug::AddUnit(Race race) {
  ::MainController* main = MainController();
  GameController* game = main ? main->Game.Get() : nullptr;
  if (!game) {
    engine::Debug::LogWarning("Debug: no level is loaded to add a unit to");
    return;
  }
  // The panel counts levels from 1 and TryBuyUnit is given them from 0, so a shown level of 3 is
  // passed as 2.
  if (!game->TryBuyUnit(UnitLevel(race) - 1, race)) {
    engine::Debug::LogWarning("Debug: the board has no free cell");
    return;
  }
  // Saved only after a unit was added; both early returns leave the save untouched.
  game->Save();
}

void PopupDebug::ClearData() {
  // The saved units are emptied even when there is no level manager; the level is loaded after
  // that, so it starts from the emptied list.
  DataManager::Instance().SaveGameData.Units.clear();
  ::MainController* main = MainController();
  LevelSceneManager* levels = main ? main->LevelSceneManager.Get() : nullptr;
  if (!levels) return;
  levels->CalculateReplay();
  levels->LoadNextLevel();
}

void PopupDebug::SwitchLuckyReward(bool on) {
  if (LuckyRewardSwitch) LuckyRewardSwitch(on);
  else engine::Debug::LogWarning(std::string("Debug: no lucky-reward controller to switch ") + (on ? "on" : "off"));
}

void PopupDebug::HideUI() {
  ::MainController* main = MainController();
  // The main controller's own tree is searched before the global lookup. The result is kept in
  // HudSafeArea, so later presses skip both searches.
  if (!HudSafeArea) HudSafeArea = FindNamed(main ? main->transform() : nullptr, "SafeArea");
  if (!HudSafeArea) HudSafeArea = engine::GameObject::Find("SafeArea");
  if (HudSafeArea) HudSafeArea->SetActive(false);
  GameController* game = main ? main->Game.Get() : nullptr;
  engine::Debug::Log(std::string("=== Game Controller Is Playing? ") + (game && game->IsPlaying() ? "True" : "False"));
  if (game) game->SetUIFight();
}

void PopupDebug::CameraView(engine::Transform* anchor) {
  engine::Camera* camera = engine::Camera::main();
  if (!camera || !anchor) return;
  // Local values are copied, so the camera lands on the anchor's view only if both have equivalent
  // parent transforms.
  camera->transform()->SetLocalPosition(anchor->localPosition());
  camera->transform()->SetLocalRotation(anchor->localRotation());
}

// The speed is static, so it is not tied to this popup and stays set after the panel hides.
void PopupDebug::SetSpeed(int speed) { GameInfo::speed = speed; }
