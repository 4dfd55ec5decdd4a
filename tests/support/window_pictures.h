// What the window tests share: whether a virtual X server can be started, and reading the
// colour of a pixel of a saved screenshot.
#pragma once

#include <cstdint>
#include <cstdlib>

#include "platform/engine/texture.h"

namespace testing_support {

inline bool HaveXvfb() { return std::system("command -v xvfb-run >/dev/null 2>&1") == 0; }

struct Rgb {
  int r, g, b;
};

// The pixel at x, counting rows from the top of the picture.
inline Rgb Pixel(const engine::Texture& t, int x, int yFromTop) {
  const uint8_t* p = &t.pixels[(static_cast<size_t>(yFromTop) * t.width + x) * 4];
  return {p[0], p[1], p[2]};
}

inline int Distance(Rgb a, Rgb b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

}  // namespace testing_support
