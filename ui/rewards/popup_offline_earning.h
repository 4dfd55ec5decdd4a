// PopupOfflineEarning: offers the gems earned while the game was closed. Collect pays
// them; collect-more pays them times gemOfflineMultiplyByWatchAd after the rewarded video
// "OfflineEarning" (a failed video pays nothing and leaves the popup open).
#pragma once

#include <cstdint>

#include "ui/popups/popup_base.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class PopupOfflineEarning : public PopupBase {
 public:
  static constexpr const char* kPosition = "OfflineEarning";

  engine::Text* gemOfflineText = nullptr;
  engine::Button* collectButton = nullptr;
  engine::Button* collectMoreButton = nullptr;
  engine::Text* collectMoreText = nullptr;

  using PopupBase::Show;
  void Show(int64_t gemOffline);

  void OnCollect();
  void OnCollectMore();

  int64_t GemOffline() const { return _gemOffline; }
  // Whether this showing has paid (a second press pays nothing more).
  bool IsCollected() const { return _collected; }

  void Awake() override;
  void Start() override;

 private:
  void Pay(int64_t gems);

  int64_t _gemOffline = 0;
  bool _collected = false;
  bool _wired = false;
};
