#include "platform/video/ffmpeg_library.h"

#include <dlfcn.h>

#include <array>
#include <mutex>

namespace engine {

namespace {
// The major versions the headers were built against: the libraries must match them.
#define MB_FFMPEG_SONAME(lib, major) "lib" lib ".so." AV_STRINGIFY(major)
constexpr std::array<const char*, 4> kLibraries{
    MB_FFMPEG_SONAME("avutil", LIBAVUTIL_VERSION_MAJOR), MB_FFMPEG_SONAME("swscale", LIBSWSCALE_VERSION_MAJOR),
    MB_FFMPEG_SONAME("avcodec", LIBAVCODEC_VERSION_MAJOR), MB_FFMPEG_SONAME("avformat", LIBAVFORMAT_VERSION_MAJOR)};

struct Loaded {
  FfmpegLibrary library;
  bool ok = false;
  std::string error;
};

Loaded Load() {
  Loaded out;
  std::array<void*, kLibraries.size()> handles{};
  for (size_t i = 0; i < kLibraries.size(); ++i) {
    handles[i] = dlopen(kLibraries[i], RTLD_NOW | RTLD_LOCAL);
    if (!handles[i]) {
      const char* why = dlerror();
      out.error = std::string("cannot load ") + kLibraries[i] + (why ? std::string(": ") + why : "");
      return out;
    }
  }
  auto find = [&](const char* name) -> void* {
    for (void* h : handles)
      if (void* f = dlsym(h, name)) return f;
    return nullptr;
  };
#define MB_FFMPEG_FIND(name)                                                        \
  out.library.name = reinterpret_cast<decltype(out.library.name)>(find(#name));   \
  if (!out.library.name) {                                                        \
    out.error = "the FFmpeg libraries have no " #name;                            \
    return out;                                                                   \
  }
  MB_FFMPEG_FUNCTIONS(MB_FFMPEG_FIND)
#undef MB_FFMPEG_FIND
  // FFmpeg's own chatter (encoder statistics, stream notes) stays out of our log; failures
  // come back as return codes and are reported by the callers.
  out.library.av_log_set_level(AV_LOG_FATAL);
  out.ok = true;
  return out;
}

// Loaded once for the program (decoders run on more than one thread). The libraries stay
// loaded to the end.
const Loaded& Libraries() {
  static const Loaded* loaded = new Loaded(Load());
  return *loaded;
}
}  // namespace

const FfmpegLibrary* LoadFfmpeg(std::string* error) {
  const Loaded& l = Libraries();
  if (!l.ok) {
    if (error) *error = l.error;
    return nullptr;
  }
  return &l.library;
}

const FfmpegLibrary& Ffmpeg() { return Libraries().library; }

std::string FfmpegError(int code) {
  char buf[AV_ERROR_MAX_STRING_SIZE] = {0};
  Ffmpeg().av_strerror(code, buf, sizeof buf);
  return buf;
}

}  // namespace engine
