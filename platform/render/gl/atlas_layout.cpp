/*
 * Works out where rectangles go on a square page and which texels a picture is stored with.
 * LevelFor chooses how far to shrink, ShrinkPicture makes the copy at the size LevelSize gives,
 * and WithRim adds the margin and flips the rows. ShrinkPicture keeps rows from the top, so its
 * result can go straight into WithRim. ShelfPacker only moves forward and never takes a spot back.
 */
#include "platform/render/gl/atlas_layout.h"

#include <algorithm>
#include <cmath>

namespace engine::gl {

// With size 2048 and gap 2, a 4 x 4 block lands at (0, 0) and leaves the cursor at x = 6. A
// rectangle 2045 wide no longer fits beside it, so a new shelf opens at y = 4 + 2 = 6.
std::optional<ShelfPacker::Spot> ShelfPacker::Place(int width, int height) {
  if (width <= 0 || height <= 0 || width > _size || height > _size) return std::nullopt;
  if (_x + width > _size) {
    _x = 0;
    _y += _shelf + _gap;
    _shelf = 0;
  }
  if (_y + height > _size) return std::nullopt;
  Spot spot{_x, _y};
  _x += width + _gap;
  // The tallest rectangle sets how far up the next shelf starts, so none overlap.
  _shelf = std::max(_shelf, height);
  return spot;
}

int LevelSize(int size, int level) {
  level = std::clamp(level, 0, 30);
  // Rounds up: size 5 at level 1 is (5 + 1) >> 1 = 3.
  return std::max(1, (size + (1 << level) - 1) >> level);
}

std::vector<uint8_t> ShrinkPicture(const uint8_t* src, int width, int height, int level) {
  if (level <= 0 || width <= 0 || height <= 0)
    return std::vector<uint8_t>(src, src + static_cast<size_t>(std::max(width, 0)) * std::max(height, 0) * 4);
  const int w = LevelSize(width, level), h = LevelSize(height, level);
  std::vector<uint8_t> out(static_cast<size_t>(w) * h * 4);
  // Each texel of the copy covers an equal share of the picture (so the copy maps onto
  // the picture exactly, whatever its size); texels are weighted by how much of them lies
  // under it.
  const double fx = static_cast<double>(width) / w, fy = static_cast<double>(height) / h;
  for (int y = 0; y < h; ++y) {
    const double y0 = y * fy, y1 = (y + 1) * fy;
    for (int x = 0; x < w; ++x) {
      const double x0 = x * fx, x1 = (x + 1) * fx;
      double rgb[3] = {0, 0, 0}, alpha = 0, area = 0;
      for (int sy = static_cast<int>(y0); sy < std::min(height, static_cast<int>(std::ceil(y1))); ++sy) {
        const double wy = std::min<double>(sy + 1, y1) - std::max<double>(sy, y0);
        for (int sx = static_cast<int>(x0); sx < std::min(width, static_cast<int>(std::ceil(x1))); ++sx) {
          // The overlap of source texel and copy texel. Width 5 shrunk to 3 gives fx = 1.667, so
          // column 0 takes all of source column 0 and 0.667 of column 1.
          const double wt = wy * (std::min<double>(sx + 1, x1) - std::max<double>(sx, x0));
          if (wt <= 0) continue;
          const uint8_t* p = src + (static_cast<size_t>(sy) * width + sx) * 4;
          const double a = p[3] / 255.0 * wt;
          for (int k = 0; k < 3; ++k) rgb[k] += p[k] * a;
          alpha += a;
          area += wt;
        }
      }
      uint8_t* d = &out[(static_cast<size_t>(y) * w + x) * 4];
      // Opaque red beside an equal share of clear texels stays red 255 with alpha 128. Where
      // nothing is visible the colour is 0, which avoids dividing by zero.
      for (int k = 0; k < 3; ++k) d[k] = alpha > 0 ? static_cast<uint8_t>(std::lround(std::min(255.0, rgb[k] / alpha))) : 0;
      d[3] = area > 0 ? static_cast<uint8_t>(std::lround(std::min(255.0, 255.0 * alpha / area))) : 0;
    }
  }
  return out;
}

// Width and height must be at least 1, or the clamps have no valid range. For height 2, output
// rows 0 to 3 read picture rows 1, 1, 0, 0.
std::vector<uint8_t> WithRim(const uint8_t* src, int width, int height) {
  const int w = width + 2, h = height + 2;
  std::vector<uint8_t> out(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y) {
    // Output row y (from the bottom) shows picture row height - 1 - (y - 1), clamped.
    const int sy = std::clamp(height - y, 0, height - 1);
    for (int x = 0; x < w; ++x) {
      const int sx = std::clamp(x - 1, 0, width - 1);
      std::copy_n(src + (static_cast<size_t>(sy) * width + sx) * 4, 4, &out[(static_cast<size_t>(y) * w + x) * 4]);
    }
  }
  return out;
}

int LevelFor(float texelsPerPixel, int maxLevel) {
  // Written as a negation so that NaN also gives level 0.
  if (!(texelsPerPixel >= 2.0f)) return 0;
  // The small addition keeps rounding from costing a level: 3.9999 still counts as 4 and gives
  // level 2.
  const int level = static_cast<int>(std::floor(std::log2(texelsPerPixel) + 1e-4f));
  return std::clamp(level, 0, std::max(maxLevel, 0));
}

}  // namespace engine::gl
