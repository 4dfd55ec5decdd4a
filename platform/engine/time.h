// Game time as components read it: scaled and unscaled frame deltas, time since start,
// the time scale and the frame count. Fed by the engine's clock (real in the desktop
// program, virtual fixed steps in headless runs and tests).
#pragma once

#include <chrono>
#include <memory>

namespace engine {

class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static float time();          // scaled seconds since start
  static float unscaledTime();  // unscaled seconds since start
  static double timeAsDouble();
  static float realtimeSinceStartup();
  static double realtimeSinceStartupAsDouble();
  static float timeScale();
  static void SetTimeScale(float scale);
  static long frameCount();
  static float maximumDeltaTime();
};

// Where the engine reads "now" from.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual double Now() const = 0;  // seconds, monotonic
};

class RealClock final : public Clock {
 public:
  double Now() const override;

 private:
  std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

// Advances only when told: headless runs and tests move it one fixed step per frame.
class VirtualClock final : public Clock {
 public:
  double Now() const override { return _now; }
  void Advance(double seconds) { _now += seconds; }

 private:
  double _now = 0.0;
};

}  // namespace engine
