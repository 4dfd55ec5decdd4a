// The engine's audio output (Engine::Subsystem<AudioSystem>()): owns the backend that
// sources play through. It starts with NullAudioBackend; the desktop program installs
// the SDL2_mixer backend at start-up.
#pragma once

#include <memory>

#include "platform/audio/audio_backend.h"

namespace engine {

class AudioSystem {
 public:
  AudioSystem();
  static AudioSystem& Get();

  void SetBackend(std::unique_ptr<IAudioBackend> backend);
  IAudioBackend& backend() { return *_backend; }
  // The recording backend when that is the one in use, else none.
  NullAudioBackend* nullBackend() { return dynamic_cast<NullAudioBackend*>(_backend.get()); }

 private:
  std::unique_ptr<IAudioBackend> _backend;
};

}  // namespace engine
