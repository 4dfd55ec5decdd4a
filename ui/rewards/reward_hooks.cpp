/*
 * Plain functions that let the shell reach the reward features without knowing their controllers.
 * The controllers are looked up anew on every call, so no pointer is kept here from one scene to
 * the next.
 */
#include "ui/rewards/reward_hooks.h"

#include "game/units/unit.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/pool.h"
#include "shell/main_controller.h"
#include "ui/popups/popup_controller.h"
#include "ui/rewards/float_gem.h"
#include "ui/rewards/popup_unlock_unit.h"
#include "ui/rewards/reward_controller.h"
#include "ui/widgets/unit_templates.h"

namespace RewardHooks {

namespace {
RewardController* Rewards() {
  ::MainController* main = BaseController::MainController();
  return main ? main->RewardController.Get() : nullptr;
}
}  // namespace

void CheckAndShowReward() {
  // A disabled controller is skipped here, so its flag and flyer stay untouched, while StopReward
  // reaches it even then.
  if (RewardController* rewards = Rewards(); rewards && rewards->isActiveAndEnabled()) rewards->CheckAndShowReward();
}

void StopReward() {
  if (RewardController* rewards = Rewards()) rewards->Stop();
}

void ShowUnlockUnit(const engine::PrefabPtr& unitTemplate, const UnitStatPtr& stat) {
  PopupController* popups = PopupController::Current();
  if (!popups || !popups->PopupUnlockUnit || !stat) return;
  const Unit* unit = UnitTemplates::Get(unitTemplate);
  // Show takes references, so both the unit and the stat must exist before they are dereferenced.
  if (!unit) return;
  popups->PopupUnlockUnit->Show(*unit, *stat);
}

void ShowFloatGem(const glm::vec3& position, int64_t amount) {
  // A build without the floating numbers says so once, not on every hit.
  static bool warned = false;
  if (!engine::Resources::LoadPrefab(FloatGem::kPoolName)) {
    if (!warned) engine::Debug::LogWarning("FloatGem: no pooled \"FloatGem\" in this build");
    warned = true;
    return;
  }
  // glm::quat takes w first, so 1, 0, 0, 0 is the identity rotation.
  engine::GameObject* go = engine::Pool::Spawn(FloatGem::kPoolName, position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  FloatGem* gem = go ? go->GetComponent<FloatGem>() : nullptr;
  if (gem) gem->Show(amount);
}

}  // namespace RewardHooks
