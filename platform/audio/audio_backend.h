// Where sounds go. AudioSource talks to the engine's AudioSystem, which hands every
// play, stop, pause and volume change to its backend: the SDL2_mixer device in the
// desktop program, or NullAudioBackend, which plays nothing and records what was played
// and when (headless runs and tests read it).
#pragma once

#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace engine {

struct AudioPlayRecord {
  std::string clip;     // the clip's name
  double time = 0;      // unscaled seconds since start when it began
  float volume = 1.0f;         // when it began (a muted source plays at 0)
  float currentVolume = 1.0f;  // after later volume and mute changes
  bool loop = false;
  bool oneShot = false;
  int voice = 0;
};

class IAudioBackend {
 public:
  virtual ~IAudioBackend() = default;
  virtual std::string name() const = 0;
  // Starts a clip; returns a voice id (> 0), or 0 when nothing could play.
  virtual int Play(const AudioClipPtr& clip, float volume, bool loop, bool oneShot) = 0;
  virtual void Stop(int voice) = 0;
  virtual void Pause(int voice) = 0;
  virtual void Resume(int voice) = 0;
  virtual void SetVolume(int voice, float volume) = 0;
};

class NullAudioBackend final : public IAudioBackend {
 public:
  std::string name() const override { return "null"; }
  int Play(const AudioClipPtr& clip, float volume, bool loop, bool oneShot) override;
  void Stop(int voice) override;
  void Pause(int /*voice*/) override {}
  void Resume(int /*voice*/) override {}
  void SetVolume(int voice, float volume) override;

  // The latest records, oldest first: at most MaxRecords of each (when full, the older
  // half goes), so a long headless run keeps a bounded history.
  static constexpr size_t MaxRecords = 4096;
  std::vector<AudioPlayRecord> plays;
  std::vector<int> stops;  // voices stopped, in order
  // Records of plays of a clip by name.
  std::vector<AudioPlayRecord> PlaysOf(const std::string& clipName) const;
  void Clear() { plays.clear(); stops.clear(); }

 private:
  int _nextVoice = 1;
};

}  // namespace engine
