// AudioSource: one sound output on an object: a clip played, looped, paused and stopped,
// with volume and mute, plus fire-and-forget one-shots at a volume scale. Playback runs
// on unscaled time (a paused game keeps its music), and a clip that is not looping
// stops being "playing" once its length has passed.
#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/engine/component.h"

namespace engine {

class AudioSystem;

class AudioSource : public Behaviour {
 public:
  AudioClipPtr clip;
  bool loop = false;
  bool playOnAwake = false;

  float volume() const { return _volume; }
  void SetVolume(float v);
  bool mute() const { return _mute; }
  void SetMute(bool m);

  void Play();
  void Stop();
  void Pause();
  void UnPause();
  bool isPlaying() const;
  // Seconds into the clip.
  float time() const;
  void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1.0f);

  void OnEnable() override;
  void OnDisable() override;

 private:
  float Effective(float scale = 1.0f) const { return _mute ? 0.0f : _volume * scale; }
  double Now() const;

  float _volume = 1.0f;
  bool _mute = false;
  int _voice = 0;
  bool _paused = false;
  double _startedAt = 0;  // unscaled time the clip (re)started, less any paused time
  double _pausedAt = 0;
  float _clipLength = 0;
  AudioSystem* _system = nullptr;
};

}  // namespace engine
