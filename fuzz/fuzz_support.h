// Shared by the fuzz targets: a check that stops the run with a message (so libFuzzer keeps
// the input as a crash), quiet logging, and the fuzzer's bytes as a text.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/engine/debug.h"

#define FUZZ_CHECK(cond)                                                                  \
  do {                                                                                    \
    if (!(cond)) {                                                                        \
      std::fprintf(stderr, "fuzz check failed: %s (%s:%d)\n", #cond, __FILE__, __LINE__); \
      std::abort();                                                                       \
    }                                                                                     \
  } while (0)

namespace fuzz {

// Readers log every malformed input; thousands of lines a second would drown the fuzzer's own.
inline void QuietLog() { engine::Debug::SetConsoleEnabled(false); }

inline std::string Text(const uint8_t* data, size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

}  // namespace fuzz

#define FUZZ_QUIET_INIT                                        \
  extern "C" int LLVMFuzzerInitialize(int*, char***) {         \
    fuzz::QuietLog();                                          \
    return 0;                                                  \
  }
