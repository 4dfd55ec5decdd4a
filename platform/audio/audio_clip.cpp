/*
 * Turns WAV data into 16-bit clips and back. ReadLayout walks the chunks through a read callback,
 * so the same checks serve bytes in memory (FromWav) and a file on disk (LoadFile), and Convert
 * brings the accepted sample formats to 16 bits. LoadFile reads only the layout and leaves a
 * callback that fetches the samples later, while FromWav converts at once. Load installs the
 * resource loader on its first call; that loader looks among the clips given to Register before it
 * goes to disk.
 */
#include "platform/audio/audio_clip.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>

#include "platform/engine/debug.h"
#include "platform/engine/resources.h"

namespace engine {

namespace {
// A function-local static is built on first use, so Register works even when called from another
// file's static initialiser.
std::map<std::string, AudioClipPtr>& Registered() {
  static std::map<std::string, AudioClipPtr> clips;
  return clips;
}

// Little-endian, whatever the host's byte order. The top byte is cast first because a uint8_t
// promotes to int, and shifting 0x80 or more by 24 would run into the sign bit.
uint32_t ReadU32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t ReadU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void PutU16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}

// Where a WAV file keeps its samples and how they are written; what FromWav and the file
// loader both read from the chunks.
struct WavLayout {
  int format = 0, channels = 0, rate = 0, bits = 0;
  bool hasData = false;
  size_t dataOffset = 0, dataSize = 0;  // the data chunk's body, cut to the bytes there are
  size_t width() const { return static_cast<size_t>(bits / 8); }
  bool ieee() const { return format == 3; }
};

// Walks the chunks through read(offset, count, into) -> bytes read, of a file `total`
// bytes long. Empty with `why` set when it is not a usable WAV.
template <class Read>
bool ReadLayout(size_t total, Read&& read, WavLayout& out, const char** why) {
  uint8_t head[12];
  if (total < 12 || read(0, 12, head) != 12 || std::memcmp(head, "RIFF", 4) != 0 ||
      std::memcmp(head + 8, "WAVE", 4) != 0) {
    *why = "no RIFF/WAVE header";
    return false;
  }
  for (size_t at = 12; at + 8 <= total;) {
    uint8_t chunk[8 + 26];
    if (read(at, 8, chunk) != 8) break;
    size_t size = ReadU32(chunk + 4);
    size_t body = at + 8;
    // A chunk may claim more bytes than the file holds. The loop condition guarantees body <=
    // total, so the subtraction cannot wrap.
    size_t avail = std::min(size, total - body);
    if (std::memcmp(chunk, "fmt ", 4) == 0 && avail >= 16) {
      // 16 bytes hold the basic fields; 26 reach just past the two-byte sub-format at offset 24,
      // and are as much as the buffer has room for after the chunk header.
      size_t want = std::min<size_t>(avail, 26);
      if (read(body, want, chunk + 8) != want) break;
      out.format = ReadU16(chunk + 8);
      out.channels = ReadU16(chunk + 10);
      out.rate = static_cast<int>(ReadU32(chunk + 12));
      out.bits = ReadU16(chunk + 22);
      if (out.format == 0xFFFE && avail >= 26) out.format = ReadU16(chunk + 8 + 24);  // extensible: the sub-format
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      out.hasData = true;
      out.dataOffset = body;
      out.dataSize = avail;
    }
    // Chunks are padded to even length, and the pad byte is not in the size. A 5-byte chunk at 12
    // has its body at 20, so the next one starts at 26.
    at = body + size + (size & 1);
  }
  if (!out.hasData) *why = "no data chunk";
  else if (out.channels <= 0 || out.rate <= 0) *why = "no usable format chunk";
  else if (!(out.format == 1 && (out.bits == 8 || out.bits == 16 || out.bits == 24 || out.bits == 32)) &&
           !(out.ieee() && out.bits == 32))
    *why = "unsupported sample format";
  else return true;
  return false;
}

// `count` samples of the layout's format from data, as 16-bit.
void Convert(const WavLayout& layout, const uint8_t* data, size_t count, std::vector<int16_t>& out) {
  const size_t width = layout.width();
  const bool ieee = layout.ieee();
  const int bits = layout.bits;
  out.clear();
  out.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    const uint8_t* s = data + i * width;
    int32_t v = 0;
    if (ieee) {
      float f;
      // Copied rather than cast, since a sample in a byte buffer need not be aligned for a float.
      std::memcpy(&f, s, 4);
      // Clamping first keeps louder samples from overflowing 16 bits; 0.5 becomes 16383 after
      // truncation.
      v = static_cast<int32_t>(std::clamp(f, -1.0f, 1.0f) * 32767.0f);
    } else if (bits == 8) {
      // 8-bit WAV samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255 becomes
      // 32512.
      v = (static_cast<int32_t>(s[0]) - 128) << 8;
    } else if (bits == 16) {
      v = static_cast<int16_t>(ReadU16(s));
    } else if (bits == 24) {
      // The three bytes go to the top of the word so that their sign bit lands in bit 31; the
      // shift back then keeps the upper 16 bits. Bytes 00 00 80 give -32768.
      v = static_cast<int32_t>((s[0] << 8) | (s[1] << 16) | (static_cast<uint32_t>(s[2]) << 24)) >> 16;
    } else {
      v = static_cast<int32_t>(ReadU32(s)) >> 16;
    }
    out.push_back(static_cast<int16_t>(v));
  }
}

size_t ReadAt(std::ifstream& in, size_t offset, size_t count, uint8_t* into) {
  // An earlier short read leaves the stream in a failed state, in which seeking and reading would
  // do nothing.
  in.clear();
  in.seekg(static_cast<std::streamoff>(offset));
  in.read(reinterpret_cast<char*>(into), static_cast<std::streamsize>(count));
  return in ? count : static_cast<size_t>(std::max<std::streamsize>(in.gcount(), 0));
}

// Reads the header now and the samples when first asked for: a clip that is never
// played (the headless program plays none) costs a few reads of its file.
AudioClipPtr LoadFile(const std::string& path) {
  auto file = Resources::ResolveFile(path, {".wav"});
  if (!file) return nullptr;
  std::ifstream in(*file, std::ios::binary | std::ios::ate);
  const std::streamoff end = in ? static_cast<std::streamoff>(in.tellg()) : 0;
  // A file that did not open counts as 0 bytes long, so ReadLayout rejects it and the error below
  // is logged.
  const size_t total = end > 0 ? static_cast<size_t>(end) : 0;
  WavLayout layout;
  const char* why = "";
  auto read = [&in](size_t offset, size_t count, uint8_t* into) { return ReadAt(in, offset, count, into); };
  if (!ReadLayout(total, read, layout, &why)) {
    Debug::LogError("Audio: '" + file->string() + "' is not a usable WAV file: " + why);
    return nullptr;
  }
  auto slash = path.find_last_of('/');
  auto clip = std::make_shared<AudioClip>();
  clip->name = slash == std::string::npos ? path : path.substr(slash + 1);
  clip->channels = layout.channels;
  clip->frequency = layout.rate;
  clip->path = file->string();
  // Whole samples only: 7 bytes of 16-bit data make 3 samples, and the odd byte is dropped.
  const size_t count = layout.dataSize / layout.width();
  // Everything is captured by value because the callback can run long after this function's stream
  // and locals are gone.
  clip->samples.LoadLater(count, [layout, count, source = clip->path](std::vector<int16_t>& out) {
    std::vector<uint8_t> bytes(count * layout.width());
    std::ifstream again(source, std::ios::binary);
    if (!again || ReadAt(again, layout.dataOffset, bytes.size(), bytes.data()) != bytes.size()) {
      // The file changed or went away since its header was read: silence of the same
      // length, so the clip's length and its users stay as they were.
      Debug::LogError("Audio: '" + source + "' could not be read again; the clip plays silence");
      out.assign(count, 0);
      return;
    }
    Convert(layout, bytes.data(), count, out);
  });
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
  // Raised to at least 1, so that length() and sampleFrames() have a usable divisor.
  clip->channels = std::max(channels, 1);
  clip->frequency = std::max(frequency, 1);
  return clip;
}

AudioClipPtr AudioClip::FromWav(std::string name, const std::vector<uint8_t>& bytes, std::string* error) {
  WavLayout layout;
  const char* why = "";
  auto read = [&bytes](size_t offset, size_t count, uint8_t* into) {
    // Offsets at or past the end read as 0 bytes, which ReadLayout takes as a short read.
    if (offset >= bytes.size()) return size_t{0};
    size_t n = std::min(count, bytes.size() - offset);
    std::memcpy(into, bytes.data() + offset, n);
    return n;
  };
  if (!ReadLayout(bytes.size(), read, layout, &why)) {
    if (error) *error = why;
    return nullptr;
  }
  std::vector<int16_t> out;
  Convert(layout, bytes.data() + layout.dataOffset, layout.dataSize / layout.width(), out);
  return FromSamples(std::move(name), std::move(out), layout.channels, layout.rate);
}

std::vector<uint8_t> AudioClip::ToWav() const {
  std::vector<uint8_t> out;
  auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
  out.insert(out.end(), {'R', 'I', 'F', 'F'});
  // The RIFF size leaves out its own 8-byte header: 4 bytes for WAVE, 24 for the format chunk and
  // 8 for the data header make 36. Three samples give 6 data bytes and a size of 42.
  PutU32(out, 36 + dataBytes);
  out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  PutU32(out, 16);
  PutU16(out, 1);
  PutU16(out, static_cast<uint16_t>(channels));
  PutU32(out, static_cast<uint32_t>(frequency));
  // Bytes per second, then bytes per frame below: 44100 Hz stereo gives 176400 and 4.
  PutU32(out, static_cast<uint32_t>(frequency * channels * 2));
  PutU16(out, static_cast<uint16_t>(channels * 2));
  PutU16(out, 16);
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  PutU32(out, dataBytes);
  for (int16_t s : samples) PutU16(out, static_cast<uint16_t>(s));
  return out;
}

AudioClipPtr AudioClip::Load(const std::string& path) {
  // Must run before Resources::Load, which needs the loader; the static makes it happen once.
  static bool registered = LoaderRegistered();
  (void)registered;
  auto clip = Resources::Load<AudioClip>(path);
  if (!clip) Debug::LogWarning("Audio: no clip at '" + path + "'");
  return clip;
}

// A clip replaces any earlier one under the path; a null clip removes the entry, so the loader
// goes to the file again.
void AudioClip::Register(const std::string& path, AudioClipPtr clip) {
  if (clip) Registered()[path] = std::move(clip);
  else Registered().erase(path);
}

}  // namespace engine
