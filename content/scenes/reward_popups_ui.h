// The reward popups as the player sees them: the offline-earnings popup (what was earned
// while away, a plain collect and a collect-more through a rewarded video), built under
// the popup canvas and registered with the popup controller, and the offline-progress
// controller beside it on the shell scene.
#pragma once

namespace engine {
class Transform;
}
class PopupController;

namespace content {

struct RewardNames {
  static constexpr const char* Offline = "MainController/PopupController/PopupOfflineEarning";
  static constexpr const char* OfflineCollect = "MainController/PopupController/PopupOfflineEarning/Panel/CollectButton";
  static constexpr const char* OfflineCollectMore =
      "MainController/PopupController/PopupOfflineEarning/Panel/CollectMoreButton";
  static constexpr const char* OfflineProgress = "MainController/OfflineProgress";
};

void BuildRewardPopups(engine::Transform* parent, PopupController& popups);

}  // namespace content
