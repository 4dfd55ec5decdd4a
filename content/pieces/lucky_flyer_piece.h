// The lucky flyer as the player sees it: a balloon carrying a gem chest with its prize
// written below, crossing the sky above the battlefield from left to right. It lives on its
// own canvas between the HUD and the popups, with the reward controller, on the shell scene.
#pragma once

namespace engine {
class Transform;
}
class RewardController;

namespace content {

struct LuckyFlyerNames {
  static constexpr const char* Controller = "MainController/RewardController";
  static constexpr const char* Flyer = "MainController/RewardController/LuckyReward";
};

RewardController* BuildLuckyFlyer(engine::Transform* parent);

}  // namespace content
