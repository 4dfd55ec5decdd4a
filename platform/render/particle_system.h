// ParticleSystem: a simple emitter (bursts and a rate over a duration, looping or not)
// whose particles move in world space under their start speed and gravity, for a
// renderer to draw as coloured points or billboards. Play/Stop act on child systems too;
// when a stopped or finished system has no living particle left it calls OnStopped once
// (pooled effects hand themselves back then) and applies its stop action.
#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/engine/component.h"
#include "platform/render/material.h"

namespace engine {

class RenderWorld;

enum class ParticleSystemStopBehavior { StopEmitting, StopEmittingAndClear };
enum class ParticleSystemStopAction { None, Disable, Destroy, Callback };

struct Particle {
  glm::vec3 position{0.0f};
  glm::vec3 velocity{0.0f};
  glm::vec4 color{1.0f};
  float size = 1.0f;
  float age = 0.0f;
  float lifetime = 1.0f;
};

class ParticleSystem : public Component {
 public:
  // Main settings.
  float duration = 5.0f;
  bool loop = true;
  bool playOnAwake = true;
  float startLifetime = 5.0f;
  float startSpeed = 5.0f;
  float startSize = 1.0f;
  glm::vec4 startColor{1.0f};
  float gravityModifier = 0.0f;
  int maxParticles = 1000;
  bool useUnscaledTime = false;
  // Emission: particles a second, and a burst at the start of each cycle.
  float rateOverTime = 10.0f;
  int burstCount = 0;
  // Shape: a cone around the object's forward (+Z) with this half angle (degrees) and
  // base radius; 180 emits in every direction.
  float coneAngle = 25.0f;
  float coneRadius = 0.0f;
  ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;
  MaterialPtr material = std::make_shared<Material>("Default-Particle");
  uint32_t randomSeed = 1;

  // Called once each time the system has stopped and its last particle has died.
  std::function<void(ParticleSystem&)> OnStopped;

  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
  void Clear(bool withChildren = true);
  void Emit(int count);

  bool isPlaying() const { return _playing; }
  bool isEmitting() const { return _emitting; }
  bool isStopped() const { return !_playing && _particles.empty(); }
  float time() const { return _time; }
  int particleCount() const { return static_cast<int>(_particles.size()); }
  const std::vector<Particle>& particles() const { return _particles; }

  // Advances by dt seconds; the engine calls it each frame with the frame's time.
  void Simulate(float dt);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void PlaySelf();
  void StopSelf(ParticleSystemStopBehavior behavior);
  void Finish();

  std::vector<Particle> _particles;
  bool _playing = false;
  bool _emitting = false;
  bool _notifyPending = false;  // a stop is waiting for the last particle
  float _time = 0.0f;
  float _emitCarry = 0.0f;
  uint32_t _plays = 0;
  std::minstd_rand _rng;
  RenderWorld* _world = nullptr;
};

}  // namespace engine
