// The desktop program's sound output through SDL2_mixer. Opening the device may fail on a
// machine without a sound card: it then retries with SDL's "dummy" driver, and failing
// that goes silent; either way it says so once in the log and never stops the program.
#pragma once

#include <map>
#include <memory>

#include "platform/audio/audio_backend.h"

struct Mix_Chunk;

namespace engine {

class SdlAudioBackend final : public IAudioBackend {
 public:
  SdlAudioBackend();
  ~SdlAudioBackend() override;
  SdlAudioBackend(const SdlAudioBackend&) = delete;
  SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

  std::string name() const override;
  int Play(const AudioClipPtr& clip, float volume, bool loop, bool oneShot) override;
  void Stop(int voice) override;
  void Pause(int voice) override;
  void Resume(int voice) override;
  void SetVolume(int voice, float volume) override;

  // The device is open (possibly the dummy one); false means silent.
  bool isOpen() const { return _open; }
  const std::string& driver() const { return _driver; }

 private:
  bool Open();
  Mix_Chunk* ChunkFor(const AudioClipPtr& clip);
  int ChannelOf(int voice) const;

  bool _open = false;
  std::string _driver;
  struct CachedChunk {
    std::weak_ptr<AudioClip> clip;
    Mix_Chunk* chunk = nullptr;
  };
  std::map<const AudioClip*, CachedChunk> _chunks;
  std::map<int, int> _voiceChannel;  // voice -> mixer channel
  std::map<int, int> _channelVoice;  // mixer channel -> voice now on it
  int _nextVoice = 1;
};

}  // namespace engine
