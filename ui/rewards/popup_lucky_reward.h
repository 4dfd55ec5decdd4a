// PopupLuckyReward: the prize of the lucky flyer. Collect plays the rewarded video
// "LuckyReward"; once it is watched the gems are paid, the flyer leaves, the effect plays and
// the popup closes 1.5 s (real time) later. A failed video pays nothing and leaves it open.
#pragma once

#include <cstdint>

#include "ui/popups/popup_base.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
class CollectEffect;

class PopupLuckyReward : public PopupBase {
 public:
  static constexpr const char* kPosition = "LuckyReward";
  static constexpr float kHideDelay = 1.5f;

  engine::Text* gemValue = nullptr;
  engine::Button* collectButton = nullptr;
  CollectEffect* effect = nullptr;  // the burst played on payment

  using PopupBase::Show;
  void Show(int64_t gem);
  void OnCollect();

  int64_t GemValue() const { return _gemValue; }
  bool IsCollected() const { return _collected; }

  void Awake() override;

 private:
  void Pay();

  int64_t _gemValue = 0;
  bool _collected = false;
  bool _wired = false;
};
