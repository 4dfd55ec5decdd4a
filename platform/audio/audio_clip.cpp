#include "platform/audio/audio_clip.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <map>

#include "platform/engine/debug.h"
#include "platform/engine/resources.h"

namespace engine {

namespace {
std::map<std::string, AudioClipPtr>& Registered() {
  static std::map<std::string, AudioClipPtr> clips;
  return clips;
}

uint32_t ReadU32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t ReadU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void PutU16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}

AudioClipPtr LoadFile(const std::string& path) {
  auto file = Resources::ResolveFile(path, {".wav"});
  if (!file) return nullptr;
  std::ifstream in(*file, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string error;
  auto slash = path.find_last_of('/');
  auto clip = AudioClip::FromWav(slash == std::string::npos ? path : path.substr(slash + 1), bytes, &error);
  if (!clip) {
    Debug::LogError("Audio: '" + file->string() + "' is not a usable WAV file: " + error);
    return nullptr;
  }
  clip->path = file->string();
  return clip;
}

bool LoaderRegistered() {
  Resources::RegisterLoader<AudioClip>([](const std::string& path) -> AudioClipPtr {
    if (auto it = Registered().find(path); it != Registered().end()) return it->second;
    return LoadFile(path);
  });
  return true;
}
}  // namespace

float AudioClip::length() const {
  if (frequency <= 0) return 0.0f;
  return static_cast<float>(sampleFrames()) / static_cast<float>(frequency);
}

AudioClipPtr AudioClip::FromSamples(std::string name, std::vector<int16_t> samples, int channels, int frequency) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::move(name);
  clip->samples = std::move(samples);
  clip->channels = std::max(channels, 1);
  clip->frequency = std::max(frequency, 1);
  return clip;
}

AudioClipPtr AudioClip::FromWav(std::string name, const std::vector<uint8_t>& bytes, std::string* error) {
  auto fail = [error](const char* why) -> AudioClipPtr {
    if (error) *error = why;
    return nullptr;
  };
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
    return fail("no RIFF/WAVE header");
  int format = 0, channels = 0, rate = 0, bits = 0;
  const uint8_t* data = nullptr;
  size_t dataSize = 0;
  for (size_t at = 12; at + 8 <= bytes.size();) {
    const uint8_t* chunk = bytes.data() + at;
    size_t size = ReadU32(chunk + 4);
    size_t body = at + 8;
    size_t avail = std::min(size, bytes.size() - body);
    if (std::memcmp(chunk, "fmt ", 4) == 0 && avail >= 16) {
      format = ReadU16(chunk + 8);
      channels = ReadU16(chunk + 10);
      rate = static_cast<int>(ReadU32(chunk + 12));
      bits = ReadU16(chunk + 22);
      if (format == 0xFFFE && avail >= 26) format = ReadU16(chunk + 8 + 24);  // extensible: the sub-format
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      data = bytes.data() + body;
      dataSize = avail;
    }
    at = body + size + (size & 1);
  }
  if (!data) return fail("no data chunk");
  if (channels <= 0 || rate <= 0) return fail("no usable format chunk");
  bool pcm = format == 1, ieee = format == 3;
  if (!(pcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32)) && !(ieee && bits == 32))
    return fail("unsupported sample format");
  size_t width = static_cast<size_t>(bits / 8);
  size_t count = dataSize / width;
  std::vector<int16_t> out;
  out.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    const uint8_t* s = data + i * width;
    int32_t v = 0;
    if (ieee) {
      float f;
      std::memcpy(&f, s, 4);
      v = static_cast<int32_t>(std::clamp(f, -1.0f, 1.0f) * 32767.0f);
    } else if (bits == 8) {
      v = (static_cast<int32_t>(s[0]) - 128) << 8;
    } else if (bits == 16) {
      v = static_cast<int16_t>(ReadU16(s));
    } else if (bits == 24) {
      v = static_cast<int32_t>((s[0] << 8) | (s[1] << 16) | (static_cast<uint32_t>(s[2]) << 24)) >> 16;
    } else {
      v = static_cast<int32_t>(ReadU32(s)) >> 16;
    }
    out.push_back(static_cast<int16_t>(v));
  }
  return FromSamples(std::move(name), std::move(out), channels, rate);
}

std::vector<uint8_t> AudioClip::ToWav() const {
  std::vector<uint8_t> out;
  auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
  out.insert(out.end(), {'R', 'I', 'F', 'F'});
  PutU32(out, 36 + dataBytes);
  out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  PutU32(out, 16);
  PutU16(out, 1);
  PutU16(out, static_cast<uint16_t>(channels));
  PutU32(out, static_cast<uint32_t>(frequency));
  PutU32(out, static_cast<uint32_t>(frequency * channels * 2));
  PutU16(out, static_cast<uint16_t>(channels * 2));
  PutU16(out, 16);
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  PutU32(out, dataBytes);
  for (int16_t s : samples) PutU16(out, static_cast<uint16_t>(s));
  return out;
}

AudioClipPtr AudioClip::Load(const std::string& path) {
  static bool registered = LoaderRegistered();
  (void)registered;
  auto clip = Resources::Load<AudioClip>(path);
  if (!clip) Debug::LogWarning("Audio: no clip at '" + path + "'");
  return clip;
}

void AudioClip::Register(const std::string& path, AudioClipPtr clip) {
  if (clip) Registered()[path] = std::move(clip);
  else Registered().erase(path);
}

}  // namespace engine
