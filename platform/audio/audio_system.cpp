/*
 * Holds the recording backend's bookkeeping and the choice of the backend in use. The null backend
 * makes no sound: Play hands out a fresh voice id and logs a record, and SetVolume finds that
 * record again by the id. Both logs are trimmed as they grow. AudioSystem starts with this backend
 * and falls back to it when given none, so backend() has an object to return.
 */
#include "platform/audio/audio_system.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/engine/time.h"

namespace engine {

namespace {
template <class T>
void KeepLatest(std::vector<T>& records) {
  // Dropping half at once keeps trims rare: the 4097th record removes the oldest 2048 and leaves
  // 2049.
  if (records.size() > NullAudioBackend::MaxRecords)
    records.erase(records.begin(), records.begin() + static_cast<long>(NullAudioBackend::MaxRecords / 2));
}
}  // namespace

int NullAudioBackend::Play(const AudioClipPtr& clip, float volume, bool loop, bool oneShot) {
  if (!clip) return 0;
  // Ids start at 1 because 0 tells the caller that nothing played.
  int voice = _nextVoice++;
  double now = Engine::Exists() ? Engine::Get().time().unscaledTime : 0.0;
  plays.push_back({clip->name, now, volume, volume, loop, oneShot, voice});
  KeepLatest(plays);
  return voice;
}

void NullAudioBackend::Stop(int voice) {
  stops.push_back(voice);
  KeepLatest(stops);
}

void NullAudioBackend::SetVolume(int voice, float volume) {
  // Leaves volume as it was at the start and changes only currentVolume; a voice whose record was
  // trimmed matches nothing.
  for (auto& p : plays)
    if (p.voice == voice) p.currentVolume = volume;
}

std::vector<AudioPlayRecord> NullAudioBackend::PlaysOf(const std::string& clipName) const {
  std::vector<AudioPlayRecord> out;
  std::copy_if(plays.begin(), plays.end(), std::back_inserter(out),
               [&](const AudioPlayRecord& r) { return r.clip == clipName; });
  return out;
}

AudioSystem::AudioSystem() : _backend(std::make_unique<NullAudioBackend>()) {}

AudioSystem& AudioSystem::Get() { return Engine::Get().Subsystem<AudioSystem>(); }

void AudioSystem::SetBackend(std::unique_ptr<IAudioBackend> backend) {
  // The old backend is destroyed here along with its records, so no reference from backend() or
  // nullBackend() may be kept across this call.
  _backend = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
}

}  // namespace engine
