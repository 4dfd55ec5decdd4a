// What the simulated network puts on screen: a full-screen test ad (a canvas above the
// game with a title, a countdown and a close button "TestAdScreen/Panel/CloseButton";
// rewarded ads earn their reward when the countdown ends) and a banner test strip at
// the top or bottom ("TestBanner/Strip"). Headless runs close a test ad with the
// automation "click" on its close button, or after the settings' autoCloseSeconds.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/component.h"
#include "platform/sdk/ads/ad_types.h"

namespace engine {
class Text;
class GameObject;
}

namespace sdk::ads {

class TestAdScreen : public engine::Behaviour {
 public:
  // Builds the screen; onClosed runs when it is closed, onReward (rewarded ads only)
  // when the countdown has run out while the screen is still up.
  static TestAdScreen* Open(const std::string& title, double rewardSeconds, std::function<void()> onReward,
                            std::function<void()> onClosed);

  void Update() override;
  void OnDestroy() override;
  // Takes the screen away and reports the close (the close button calls this).
  void Close();
  bool rewardEarned() const { return _rewardEarned; }

 private:
  void Build(const std::string& title);

  double _openedAt = 0;
  double _rewardSeconds = 0;
  double _autoCloseSeconds = 0;
  bool _rewardEarned = false;
  bool _closed = false;
  std::function<void()> _onReward;
  std::function<void()> _onClosed;
  engine::Text* _countdown = nullptr;
};

// The banner's strip; one object per banner view, shown and hidden with it.
class TestBannerStrip {
 public:
  static engine::GameObject* Create(AdPosition position, const AdSize& size);
};

}  // namespace sdk::ads
