// The sample promotion art: app icons and the frames of a short promotion clip, drawn in
// code (RGBA rows from the top). Used by mb-promogen; tests draw clips with it too.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace promogen {

struct Rgba {
  uint8_t r = 0, g = 0, b = 0, a = 255;
};

struct Canvas {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;
  Canvas(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h * 4, 0) {}
};

enum class Emblem { Tower, Shield, Star, Crown };

// A rounded app icon: a vertical gradient from top to bottom, a white emblem, a title bar.
Canvas DrawIcon(int size, Rgba top, Rgba bottom, Emblem emblem);
// Frame `index` of `count` of the promotion clip: a sky whose colour turns, a ball that
// bounces across hills, and a progress bar along the bottom.
Canvas DrawClipFrame(int width, int height, int index, int count);

}  // namespace promogen
