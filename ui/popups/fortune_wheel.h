// FortuneWheel: the multiplier wheel of the result popups. An arrow sweeps back and
// forth between +90 and -90 degrees; the section under it is reported whenever it
// changes, and Stop() freezes the arrow and returns the section it points at.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/engine/engine.h"
#include "ui/popups/fortune_wheel_config.h"

class FortuneWheel : public engine::Behaviour {
 public:
  static constexpr float kLoopVolume = 0.5f;
  // The arrow counts as pointing at the middle (x5) section up to this angle.
  static constexpr float kX5Angle = 10.0f;

  std::vector<FortuneWheelConfig> rewards;
  int rotateSpeed = -100;  // degrees per second; the sign gives the direction
  bool isSpining = false;
  engine::Transform* arrow = nullptr;
  // The section under the arrow, whenever it changes (nullptr: over no section).
  std::function<void(const FortuneWheelConfig*)> OnValueChange;
  // Every frame the arrow points at the middle section (the tutorial waits for it).
  std::function<void()> OnX5;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // Stops the arrow; the section under it, or none.
  std::optional<FortuneWheelConfig> Stop();
  // Stops the arrow without a result.
  void StopSpin();

  // Arrow angle for a game time: |R - 180| - 90 with R = time x speed in [0, 360).
  static float SweepAngle(double gameTime, int rotateSpeed);
  // The arrow's rotation read back in [0, 360).
  float ArrowAngle() const;
  // The same as a signed angle in (-180, 180].
  float SignedAngle() const;
  // The first section whose range holds the negated signed angle, or nullptr.
  const FortuneWheelConfig* SectionAt(float signedAngle) const;
  const FortuneWheelConfig* CurrentSection() const { return SectionAt(SignedAngle()); }

 private:
  void Follow();

  std::optional<int> _lastReward;  // index into rewards; empty: none yet
  bool _hasLast = false;
};
