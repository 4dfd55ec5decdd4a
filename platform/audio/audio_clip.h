// AudioClip: a sound as 16-bit samples (interleaved channels) with its name and length.
// Clips come from WAV files by resource path ("Audios/Bg" -> assets/Audios/Bg.wav),
// from clips registered in code under a path (generated sounds), or from samples.
// A path with nothing behind it gives no clip and a log line, and is tried again next
// time. A file's header is read at load (a broken file fails there, with its log line);
// its samples are decoded the first time they are read.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/sample_buffer.h"
#include "platform/engine/object.h"

namespace engine {

class AudioClip;
using AudioClipPtr = std::shared_ptr<AudioClip>;

class AudioClip : public Object {
 public:
  std::string name;
  int frequency = 44100;
  int channels = 1;
  SampleBuffer samples;  // interleaved
  std::string path;               // the file it came from, if any

  float length() const;  // seconds
  int sampleFrames() const { return channels > 0 ? static_cast<int>(samples.knownSize()) / channels : 0; }

  static AudioClipPtr FromSamples(std::string name, std::vector<int16_t> samples, int channels = 1,
                                  int frequency = 44100);
  // PCM (8, 16, 24, 32 bit) or 32-bit float WAV bytes; nothing when they are not one.
  static AudioClipPtr FromWav(std::string name, const std::vector<uint8_t>& bytes, std::string* error = nullptr);
  // The clip as 16-bit PCM WAV bytes.
  std::vector<uint8_t> ToWav() const;

  // By resource path; clips registered under the path come first.
  static AudioClipPtr Load(const std::string& path);
  static void Register(const std::string& path, AudioClipPtr clip);
};

}  // namespace engine
