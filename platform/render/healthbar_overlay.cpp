/*
 * Keeps a pool of bars and turns each bar's value and target into a fill fraction, a world
 * position and a screen point. The overlay owns its bars until it is destroyed: a request takes
 * one from the free list or makes a new one, and Return() hands it back through Give(). While
 * enabled, the overlay is listed in the render world.
 */
#include "platform/render/healthbar_overlay.h"

#include <algorithm>

#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/render_world.h"

namespace engine {

void Healthbar::SetupUI(float maxValue, float currentValue, Transform* target, const glm::vec3& offset) {
  _maxValue = maxValue;
  _currentValue = currentValue;
  _target = Ref<Transform>(target);
  _offset = offset;
}

void Healthbar::UpdateUI(float currentValue) { _currentValue = currentValue; }

// 30 out of 40 gives 0.75. Values outside the range stop at 0 or 1, and a maximum of zero or less
// gives 0 instead of dividing by it.
float Healthbar::fill() const {
  if (_maxValue <= 0) return 0.0f;
  return std::clamp(_currentValue / _maxValue, 0.0f, 1.0f);
}

glm::vec3 Healthbar::WorldPosition() const {
  Transform* t = _target.Get();
  return t ? t->position() + _offset : _offset;
}

void Healthbar::Return() {
  // A second Give() would put the bar in the free list twice, and two later requests would share
  // it.
  if (!_inUse) {
    Debug::LogWarning("Healthbar: a bar was returned that is already back in its overlay");
    return;
  }
  if (_overlay) _overlay->Give(this);
}

HealthbarOverlay::~HealthbarOverlay() {
  // The bars go with their overlay; holders keep Ref<Healthbar>, which then tests empty.
  for (auto& b : _bars) b->_overlay = nullptr;
}

Healthbar* HealthbarOverlay::RequestHealthbar() {
  Healthbar* bar = nullptr;
  if (!_free.empty()) {
    bar = _free.back();
    _free.pop_back();
  } else {
    _bars.push_back(std::make_unique<Healthbar>());
    bar = _bars.back().get();
    bar->_overlay = this;
  }
  bar->_inUse = true;
  // A reused bar still carries its last user's values; with no target it stays hidden until
  // SetupUI.
  bar->_target.Reset();
  bar->_maxValue = bar->_currentValue = 1.0f;
  bar->_offset = glm::vec3(0.0f);
  return bar;
}

void HealthbarOverlay::Give(Healthbar* bar) {
  bar->_inUse = false;
  bar->_target.Reset();
  _free.push_back(bar);
}

std::vector<Healthbar*> HealthbarOverlay::ActiveBars() const {
  std::vector<Healthbar*> out;
  for (auto& b : _bars)
    if (b->_inUse) out.push_back(b.get());
  return out;
}

float HealthbarOverlay::PixelScale(int screenHeight) {
  // 1440 pixels give 1.5; 480 would give 0.5 and is held at 0.6.
  return std::clamp(static_cast<float>(screenHeight) / 960.0f, 0.6f, 3.0f);
}

glm::vec2 HealthbarOverlay::ScreenBarSize(int screenHeight) const { return glm::round(barSize * PixelScale(screenHeight)); }

bool HealthbarOverlay::ScreenPosition(const Healthbar& bar, glm::vec3& out) const {
  const Camera* cam = PlacingCamera();
  if (!cam) return false;
  out = cam->WorldToScreenPoint(bar.WorldPosition());
  return true;
}

void HealthbarOverlay::OnEnable() {
  _world = &RenderWorld::Get();
  _world->healthbarOverlays.Add(this);
}

void HealthbarOverlay::OnDisable() {
  if (_world) _world->healthbarOverlays.Remove(this);
}

}  // namespace engine
