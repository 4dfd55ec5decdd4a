// LuckyReward: the flyer that crosses the screen after a defeat carrying a gem prize. Its
// flight (from -> to in flightDuration seconds, then a pause of delayBetweenRewardWave)
// repeats forever; a touch pauses it and opens the lucky popup, whose closing resumes it.
#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "platform/engine/tween.h"
#include "platform/gui/event_system.h"
#include "shell/base_controller.h"

namespace engine {
class Text;
}

class LuckyReward : public BaseController, public engine::IPointerDownHandler {
 public:
  static constexpr float kDefaultFlightDuration = 10.0f;

  // ---- set by the scene builder
  engine::Text* reward = nullptr;  // "+1.2K"
  float flightDuration = kDefaultFlightDuration;
  // The ends of the flight, as local positions of the flyer under its parent.
  glm::vec3 from{0.0f};
  glm::vec3 to{0.0f};

  // Activates, draws a new prize, shows it and flies from the start.
  void Show();
  void Pause();
  // Back to the start of the flight, paused.
  void RestartAndStop();
  // Hides the flyer (its flight paused).
  void Stop();
  // Resumes a paused flight.
  void Resume();
  // What a touch does: pause, sound, the lucky popup with the prize (nothing without a
  // main controller or a lucky popup).
  void Touch();

  int64_t GemReceive() const { return _gemReceive; }
  bool IsFlying() const;
  bool IsPaused() const;
  // Where the flight is, 0 at `from` .. 1 at `to` (the pause after a wave keeps 1).
  float Progress() const { return _progress; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnPointerDown(const engine::PointerEventData& data) override;

 private:
  void BuildFlight();
  void Place(float progress);

  engine::Ref<::MainController> _mainController;
  bool _isHasMainController = false;
  engine::SequencePtr _sequence;
  int64_t _gemReceive = 0;
  float _progress = 0.0f;
};
