/*
 * Plays clips on the mixer's channels and hands callers voice numbers instead of channels, because
 * a channel is reused once its sound has ended. The constructor opens the device, with the dummy
 * driver as fallback. Play turns a clip into a mixer chunk, cached by the clip's address, starts
 * it on a free channel and records the pair in two maps. Stop, Pause, Resume and SetVolume look
 * the channel up through those maps and leave the mixer alone when the voice no longer holds one.
 */
#include "platform/audio/sdl_audio_backend.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/engine/debug.h"

namespace engine {

namespace {
constexpr int kChannels = 32;

bool OpenDevice(std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return false;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    error = Mix_GetError();
    // SDL picks its driver when the subsystem starts, so it must be shut down again here or a
    // retry with the dummy driver would keep the old one.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  return true;
}

// True when the machine plainly has nowhere to send sound: no sound server socket and
// no sound card. Opening ALSA there prints a screen of library errors before failing,
// so we go to the dummy driver at once and say so in one line.
bool NoSoundOutput() {
  // A driver or server named in the environment wins over the probes below, so Open tries it
  // before any fallback.
  if (std::getenv("SDL_AUDIODRIVER") || std::getenv("PULSE_SERVER")) return false;
  namespace fs = std::filesystem;
  std::error_code ec;
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR")) {
    const fs::path dir(runtime);
    if (fs::exists(dir / "pulse" / "native", ec) || fs::exists(dir / "pipewire-0", ec)) return false;
  }
  std::ifstream cards("/proc/asound/cards");
  if (!cards) return !fs::exists("/dev/snd", ec);
  std::stringstream text;
  text << cards.rdbuf();
  return text.str().find("no soundcards") != std::string::npos;
}

// Clamps to 0..1, then rounds to the nearest of the mixer's steps up to 128: 0.7 gives 89.6, plus
// 0.5 is 90.1, cut to 90.
int ToMixVolume(float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }
}  // namespace

SdlAudioBackend::SdlAudioBackend() { _open = Open(); }

bool SdlAudioBackend::Open() {
  std::string error;
  if (NoSoundOutput()) {
    Debug::Log("Audio: no sound card on this machine; playing silently (dummy driver)");
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  if (OpenDevice(error)) {
    const char* d = SDL_GetCurrentAudioDriver();
    _driver = d ? d : "";
  } else {
    Debug::LogWarning("Audio: the sound device did not open (" + error + "); using the dummy driver, no sound");
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!OpenDevice(error)) {
      Debug::LogWarning("Audio: the dummy driver did not open either (" + error + "); audio is off");
      return false;
    }
    _driver = "dummy";
  }
  Mix_AllocateChannels(kChannels);
  return true;
}

SdlAudioBackend::~SdlAudioBackend() {
  if (!_open) return;
  // Order matters: channels stop before their chunks are freed, and the chunks go while the mixer
  // is still open.
  Mix_HaltChannel(-1);
  for (auto& [key, c] : _chunks) Mix_FreeChunk(c.chunk);
  _chunks.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string SdlAudioBackend::name() const { return _open ? "sdl_mixer:" + _driver : "sdl_mixer:off"; }

Mix_Chunk* SdlAudioBackend::ChunkFor(const AudioClipPtr& clip) {
  auto it = _chunks.find(clip.get());
  if (it != _chunks.end()) {
    if (!it->second.clip.expired()) return it->second.chunk;
    // A clip that went away left its address to a new one.
    Mix_FreeChunk(it->second.chunk);
    _chunks.erase(it);
  }
  auto wav = clip->ToWav();
  SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
  // The 1 makes the mixer close `rw` itself. The chunk holds its own converted samples, so `wav`
  // may go when this returns.
  Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
  if (!chunk) {
    Debug::LogWarning("Audio: clip '" + clip->name + "' could not be prepared: " + Mix_GetError());
    return nullptr;
  }
  _chunks[clip.get()] = {clip, chunk};
  return chunk;
}

// A voice holds its channel only while both maps agree; -1 means it was stopped or its channel
// went to a later voice.
int SdlAudioBackend::ChannelOf(int voice) const {
  auto it = _voiceChannel.find(voice);
  if (it == _voiceChannel.end()) return -1;
  auto owner = _channelVoice.find(it->second);
  return owner != _channelVoice.end() && owner->second == voice ? it->second : -1;
}

int SdlAudioBackend::Play(const AudioClipPtr& clip, float volume, bool loop, bool /*oneShot*/) {
  if (!_open || !clip || clip->samples.empty()) return 0;
  Mix_Chunk* chunk = ChunkFor(clip);
  if (!chunk) return 0;
  int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0) return 0;  // every channel busy: the sound is dropped
  // A mixer channel keeps the volume of its previous sound, so it is set for each new one.
  Mix_Volume(channel, ToMixVolume(volume));
  int voice = _nextVoice++;
  // If voice 1 ended on channel 0 and voice 2 now gets it, voice 1's entry goes, so a late Stop(1)
  // cannot cut off voice 2.
  if (auto old = _channelVoice.find(channel); old != _channelVoice.end()) _voiceChannel.erase(old->second);
  _voiceChannel[voice] = channel;
  _channelVoice[channel] = voice;
  return voice;
}

void SdlAudioBackend::Stop(int voice) {
  int ch = ChannelOf(voice);
  if (ch >= 0) Mix_HaltChannel(ch);
  _voiceChannel.erase(voice);
}

void SdlAudioBackend::Pause(int voice) {
  if (int ch = ChannelOf(voice); ch >= 0) Mix_Pause(ch);
}

void SdlAudioBackend::Resume(int voice) {
  if (int ch = ChannelOf(voice); ch >= 0) Mix_Resume(ch);
}

void SdlAudioBackend::SetVolume(int voice, float volume) {
  if (int ch = ChannelOf(voice); ch >= 0) Mix_Volume(ch, ToMixVolume(volume));
}

}  // namespace engine
