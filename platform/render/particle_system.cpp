/*
 * Emits, moves and retires particles, and reports when an effect has ended. Play seeds the
 * generator and starts emission, Update advances the effect through Simulate, and Finish runs the
 * callback and the stop action. Three flags carry the state: _playing for a running effect,
 * _emitting while new particles come, and _notifyPending for an end not yet reported. The end is
 * reported only once the last particle is gone.
 */
#include "platform/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/render/render_world.h"

namespace engine {

namespace {
constexpr float kGravity = 9.81f;
}

void ParticleSystem::Play(bool withChildren) {
  if (withChildren) {
    for (auto* ps : GetComponentsInChildren<ParticleSystem>(false)) ps->PlaySelf();
  } else {
    PlaySelf();
  }
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
  if (withChildren) {
    for (auto* ps : GetComponentsInChildren<ParticleSystem>(true)) ps->StopSelf(behavior);
  } else {
    StopSelf(behavior);
  }
}

// Removes live particles without touching the playing state, so a system that is still emitting
// carries on.
void ParticleSystem::Clear(bool withChildren) {
  if (withChildren) {
    for (auto* ps : GetComponentsInChildren<ParticleSystem>(true)) ps->_particles.clear();
  } else {
    _particles.clear();
  }
}

void ParticleSystem::PlaySelf() {
  // Playing again during a run changes nothing; the run is not restarted.
  if (_playing) return;
  // Each play gets its own seed, so repeated plays differ, yet the same sequence of plays can be
  // reproduced from randomSeed.
  _rng.seed(randomSeed + _plays++);
  _playing = true;
  _emitting = true;
  _notifyPending = false;
  _time = 0.0f;
  _emitCarry = 0.0f;
  if (burstCount > 0) Emit(burstCount);
}

void ParticleSystem::StopSelf(ParticleSystemStopBehavior behavior) {
  if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) _particles.clear();
  if (!_playing) return;
  _playing = false;
  _emitting = false;
  // If particles are still alive they finish their lives first, and Simulate reports the end
  // later.
  _notifyPending = true;
  if (_particles.empty()) Finish();
}

void ParticleSystem::Finish() {
  // Cleared before the callback, so that a Play and Stop made inside it can leave a new report
  // pending.
  _notifyPending = false;
  if (OnStopped) {
    try {
      OnStopped(*this);
    } catch (const std::exception& e) {
      Debug::LogError(std::string("ParticleSystem: the stopped callback of '") + name() + "' failed: " + e.what());
    }
  }
  if (stopAction == ParticleSystemStopAction::Disable) gameObject()->SetActive(false);
  else if (stopAction == ParticleSystemStopAction::Destroy) engine::Destroy(gameObject());
}

// Adds up to count particles and drops the rest once maxParticles is reached. The cone opens along
// the object's local +Z, and coneAngle is measured from that axis to its side.
void ParticleSystem::Emit(int count) {
  glm::vec3 origin = transform()->position();
  glm::quat rot = transform()->rotation();
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  float half = glm::radians(std::clamp(coneAngle, 0.0f, 180.0f));
  for (int i = 0; i < count && static_cast<int>(_particles.size()) < maxParticles; ++i) {
    // A direction inside the cone: uniform over the cap's solid angle.
    float cosT = 1.0f - unit(_rng) * (1.0f - std::cos(half));
    // At a coneAngle of 60 cosT runs evenly from 0.5 to 1. The max guards the root against a
    // slightly negative value from rounding.
    float sinT = std::sqrt(std::max(0.0f, 1.0f - cosT * cosT));
    float phi = unit(_rng) * 6.2831853f;
    glm::vec3 local(sinT * std::cos(phi), sinT * std::sin(phi), cosT);
    // The root spreads starts evenly over the disc: a draw of 0.25 gives half the radius, which
    // encloses a quarter of the area. Sharing phi with the direction makes particles lean outward
    // from where they start.
    float r = coneRadius * std::sqrt(unit(_rng));
    glm::vec3 offset(r * std::cos(phi), r * std::sin(phi), 0.0f);
    Particle p;
    p.position = origin + rot * offset;
    p.velocity = rot * local * startSpeed;
    p.color = startColor;
    p.size = startSize;
    p.lifetime = std::max(startLifetime, 1e-3f);
    _particles.push_back(p);
  }
}

void ParticleSystem::Simulate(float dt) {
  if (dt <= 0) return;
  // Old particles move and expire before new ones are emitted, so new ones begin at age 0 and free
  // places count towards the limit.
  for (auto& p : _particles) {
    p.age += dt;
    p.velocity.y -= kGravity * gravityModifier * dt;
    p.position += p.velocity * dt;
  }
  std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });

  if (_emitting) {
    float before = _time;
    _time += dt;
    if (_time >= duration && !loop) {
      // Only the part of the step before the end emits. With duration 1, 0.75 already passed, a
      // step of 0.5 and a rate of 20, that is 5 particles instead of 10.
      float emitTime = std::max(0.0f, duration - before);
      _emitCarry += rateOverTime * emitTime;
      _emitting = false;
      _notifyPending = true;
    } else {
      _emitCarry += rateOverTime * dt;
      if (loop && _time >= duration && duration > 0) {
        // Keeps the overshoot: 2.25 with a duration of 2 goes on from 0.25.
        _time = std::fmod(_time, duration);
        if (burstCount > 0) Emit(burstCount);
      }
    }
    // Whole particles are emitted and the fraction is carried. At a rate of 10 and steps of 0.25,
    // the first step emits 2 and keeps 0.5, and the next emits 3.
    int n = static_cast<int>(_emitCarry);
    _emitCarry -= static_cast<float>(n);
    if (n > 0) Emit(n);
  }
  // Comes after the emission above, since the final step may still have added particles.
  if (!_emitting && _playing && _particles.empty()) _playing = false;
  if (_notifyPending && !_playing && _particles.empty()) Finish();
}

void ParticleSystem::OnEnable() {
  _world = &RenderWorld::Get();
  _world->particleSystems.Add(this);
  if (playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() {
  if (_world) _world->particleSystems.Remove(this);
  // A deactivated effect starts afresh when it comes back (pooled effects).
  _particles.clear();
  _playing = false;
  _emitting = false;
  // Drops an end not yet reported, so disabling the system in mid-run does not call OnStopped
  // later.
  _notifyPending = false;
}

void ParticleSystem::Update() {
  // Most systems rest between their bursts: with nothing alive, nothing to emit and no stop
  // to report, a frame changes nothing.
  if (_particles.empty() && !_playing && !_emitting && !_notifyPending) return;
  Simulate(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

}  // namespace engine
