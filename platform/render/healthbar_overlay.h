// The health-bar overlay: a pool of bars that follow their targets on screen, one
// overlay per team. RequestHealthbar() hands out a bar; the bar's SetupUI points it at a
// target with an offset and a value out of a maximum, UpdateUI changes the value and
// Return() gives it back. Returning a bar that is already back is harmless (logged).
// A GL renderer draws the shown bars of the enabled overlays at
// camera->WorldToScreenPoint(bar.WorldPosition()).
#pragma once

#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/engine/transform.h"
#include "platform/render/camera.h"

namespace engine {

class HealthbarOverlay;
class RenderWorld;

class Healthbar final : public Object {
 public:
  void SetupUI(float maxValue, float currentValue, Transform* target, const glm::vec3& offset);
  void UpdateUI(float currentValue);
  void Return();

  float maxValue() const { return _maxValue; }
  float currentValue() const { return _currentValue; }
  // Shown fraction, 0..1.
  float fill() const;
  Transform* target() const { return _target.Get(); }
  const glm::vec3& offset() const { return _offset; }
  bool inUse() const { return _inUse; }
  // Handed out, set up, and its target still there.
  bool isShown() const { return _inUse && _target; }
  glm::vec3 WorldPosition() const;
  HealthbarOverlay* overlay() const { return _overlay; }

 private:
  friend class HealthbarOverlay;
  HealthbarOverlay* _overlay = nullptr;
  bool _inUse = false;
  float _maxValue = 1.0f;
  float _currentValue = 1.0f;
  Ref<Transform> _target;
  glm::vec3 _offset{0.0f};
};

class HealthbarOverlay : public Behaviour {
 public:
  ~HealthbarOverlay() override;

  glm::vec4 fillColor{0.2f, 0.85f, 0.2f, 1.0f};
  glm::vec4 backgroundColor{0.1f, 0.1f, 0.1f, 0.8f};
  glm::vec2 barSize{90.0f, 12.0f};  // pixels
  // The camera bars are placed with; none: the main camera.
  Ref<Camera> camera;

  Healthbar* RequestHealthbar();
  // Bars handed out, in the order they were first made.
  std::vector<Healthbar*> ActiveBars() const;
  int pooledCount() const { return static_cast<int>(_free.size()); }
  int createdCount() const { return static_cast<int>(_bars.size()); }
  // Screen point of a bar through `camera` (or the main camera); false without a camera.
  // The bar is centred on it.
  bool ScreenPosition(const Healthbar& bar, glm::vec3& out) const;
  // The camera bars are placed with: `camera`, or the main camera; null without one.
  Camera* PlacingCamera() const {
    if (Camera* own = camera.Get()) return own;
    return Camera::main();
  }
  // Bars are authored for a 960-pixel-high screen and grow and shrink with its height
  // (within 0.6x and 3x), as the board's cells do.
  static float PixelScale(int screenHeight);
  // A bar's size in whole pixels on a screen `screenHeight` pixels high.
  glm::vec2 ScreenBarSize(int screenHeight) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Healthbar;
  void Give(Healthbar* bar);

  std::vector<std::unique_ptr<Healthbar>> _bars;
  std::vector<Healthbar*> _free;
  RenderWorld* _world = nullptr;
};

}  // namespace engine
