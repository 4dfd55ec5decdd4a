/*
 * Plays one main clip through the audio backend and works out its position from the clock instead
 * of asking the backend. Play stores the voice id, the start time and the clip's length; isPlaying
 * and time derive their answers from these, and UnPause shifts the start time to leave out the
 * pause. A voice of 0 means nothing was started or it was stopped. One-shots go to the same
 * backend, but their voices are not kept.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_system.h"
#include "platform/engine/debug.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"

namespace engine {

double AudioSource::Now() const { return Engine::Exists() ? Engine::Get().time().unscaledTime : 0.0; }

void AudioSource::SetVolume(float v) {
  _volume = std::clamp(v, 0.0f, 1.0f);
  if (_voice && _system) _system->backend().SetVolume(_voice, Effective());
}

void AudioSource::SetMute(bool m) {
  _mute = m;
  if (_voice && _system) _system->backend().SetVolume(_voice, Effective());
}

void AudioSource::Play() {
  if (!clip) {
    Debug::LogWarning("AudioSource on '" + name() + "': Play with no clip");
    return;
  }
  if (!_system) _system = &AudioSystem::Get();
  // One source has one main voice, so playing again cuts off the earlier sound and restarts from
  // the beginning.
  if (_voice) _system->backend().Stop(_voice);
  _voice = _system->backend().Play(clip, Effective(), loop, false);
  _paused = false;
  _startedAt = Now();
  _clipLength = clip->length();
}

void AudioSource::Stop() {
  if (_voice && _system) _system->backend().Stop(_voice);
  _voice = 0;
  _paused = false;
}

void AudioSource::Pause() {
  // A voice id outlives its clip's end, so isPlaying() is asked too: a clip that has run out
  // cannot be paused.
  if (!_voice || _paused || !isPlaying()) return;
  _paused = true;
  _pausedAt = Now();
  _system->backend().Pause(_voice);
}

void AudioSource::UnPause() {
  if (!_voice || !_paused) return;
  _paused = false;
  // Started at 10, paused at 14 and resumed at 20, the start moves to 16, so time() still gives 4.
  _startedAt += Now() - _pausedAt;
  _system->backend().Resume(_voice);
}

bool AudioSource::isPlaying() const {
  if (!_voice || _paused) return false;
  return loop || Now() - _startedAt < _clipLength;
}

float AudioSource::time() const {
  if (!_voice) return 0.0f;
  double t = (_paused ? _pausedAt : Now()) - _startedAt;
  // A 3-second loop started 7.5 seconds ago is 1.5 seconds in. Without loop, the min below holds
  // the position at the clip's end.
  if (loop && _clipLength > 0) t = std::fmod(t, static_cast<double>(_clipLength));
  return static_cast<float>(std::min(t, static_cast<double>(_clipLength)));
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
  if (!oneShot) {
    Debug::LogWarning("AudioSource on '" + name() + "': PlayOneShot with no clip");
    return;
  }
  if (!_system) _system = &AudioSystem::Get();
  // The returned voice is dropped, so later Stop, Pause and volume changes do not reach a
  // one-shot. Its volume is fixed here: 0.5 at a scale of 0.5 plays at 0.25.
  _system->backend().Play(oneShot, Effective(volumeScale), false, true);
}

void AudioSource::OnEnable() {
  _system = &AudioSystem::Get();
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
  // Runs while the engine is going away too: only the stored system is used here.
  if (_voice && _system) _system->backend().Stop(_voice);
  _voice = 0;
  _paused = false;
}

}  // namespace engine
