/*
 * Serves time queries from the engine's TimeState and keeps no state of its own for them. Seconds
 * are narrowed to float on the way out: after about three days a float steps by 0.03 s, which the
 * AsDouble variants avoid.
 */
#include "platform/engine/time.h"

#include <algorithm>

#include "platform/engine/engine.h"

namespace engine {

namespace {
Engine::TimeState& T() { return Engine::Get().time(); }
}  // namespace

float Time::deltaTime() { return static_cast<float>(T().delta); }
float Time::unscaledDeltaTime() { return static_cast<float>(T().unscaledDelta); }
float Time::time() { return static_cast<float>(T().time); }
double Time::timeAsDouble() { return T().time; }
float Time::unscaledTime() { return static_cast<float>(T().unscaledTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(T().realtime); }
double Time::realtimeSinceStartupAsDouble() { return T().realtime; }
float Time::timeScale() { return T().timeScale; }
// A negative scale is stored as 0.
void Time::SetTimeScale(float scale) { T().timeScale = std::max(0.0f, scale); }
long Time::frameCount() { return T().frameCount; }
float Time::maximumDeltaTime() { return static_cast<float>(T().maxDelta); }

// Counts from this clock's construction; a steady clock does not jump when the system time is set.
double RealClock::Now() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
}

}  // namespace engine
