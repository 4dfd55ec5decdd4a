/*
 * Draws the icons and clip frames by painting shapes over one another, so the order of calls
 * decides what lies on top. Box and Disc give FillShape a signed distance, Polygon counts samples,
 * and both routes end in Blend, which clips to the canvas and mixes one pixel. DrawIcon and
 * DrawClipFrame each start from an empty canvas and keep no state, so equal arguments give equal
 * pictures.
 */
#include "tools/promogen/promo_art.h"

#include <algorithm>
#include <cmath>

namespace promogen {

namespace {
constexpr float kPi = 3.14159265f;

// Mixes all four channels, alpha included. The difference is taken as int, so falling values work:
// 200 to 100 at t = 0.25 gives 175.
Rgba Mix(Rgba a, Rgba b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  auto m = [t](uint8_t x, uint8_t y) { return static_cast<uint8_t>(std::lround(x + (y - x) * t)); };
  return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

// Blends colour c over the pixel with coverage (0..1).
void Blend(Canvas& cv, int x, int y, Rgba c, float coverage) {
  // Callers rely on this: shapes pass negative coverage for pixels outside them, and hills may
  // pass rows off the canvas.
  if (x < 0 || y < 0 || x >= cv.width || y >= cv.height || coverage <= 0) return;
  uint8_t* p = &cv.pixels[(static_cast<size_t>(y) * cv.width + x) * 4];
  // Coverage and the colour's own alpha multiply: half coverage at alpha 60 gives a weight of
  // about 0.12.
  float a = std::min(1.0f, coverage) * c.a / 255.0f;
  p[0] = static_cast<uint8_t>(std::lround(p[0] + (c.r - p[0]) * a));
  p[1] = static_cast<uint8_t>(std::lround(p[1] + (c.g - p[1]) * a));
  p[2] = static_cast<uint8_t>(std::lround(p[2] + (c.b - p[2]) * a));
  // Alpha keeps the larger value, so a translucent shape over an opaque pixel leaves it opaque.
  p[3] = static_cast<uint8_t>(std::max<float>(p[3], std::lround(255 * a)));
}

// Anti-aliased shapes by signed distance (negative inside), one pixel of soft edge.
template <class Dist>
void FillShape(Canvas& cv, int x0, int y0, int x1, int y1, Rgba c, Dist dist) {
  // Clipped to the canvas; a shape wholly outside leaves an empty range and draws nothing.
  x0 = std::max(0, x0), y0 = std::max(0, y0), x1 = std::min(cv.width - 1, x1), y1 = std::min(cv.height - 1, y1);
  // The distance is taken at the pixel's centre: on the edge coverage is 0.5, half a pixel inside
  // it is 1, half a pixel outside 0.
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) Blend(cv, x, y, c, 0.5f - dist(x + 0.5f, y + 0.5f));
}

// hw and hh are half sizes, corners included. q is measured from the box shrunk by r; beyond it
// the distance is Euclidean, which rounds the corners. With hw = hh = 10 and r = 2, the centre
// gives -8 - 2 = -10 and the middle of a side 2 - 2 = 0.
float RoundedBox(float px, float py, float cx, float cy, float hw, float hh, float r) {
  float qx = std::fabs(px - cx) - hw + r, qy = std::fabs(py - cy) - hh + r;
  float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

float Circle(float px, float py, float cx, float cy, float r) { return std::hypot(px - cx, py - cy) - r; }

void Box(Canvas& cv, float cx, float cy, float hw, float hh, float r, Rgba c) {
  // The two-pixel margin leaves room for the soft edge and for the truncation to int.
  FillShape(cv, static_cast<int>(cx - hw - 2), static_cast<int>(cy - hh - 2), static_cast<int>(cx + hw + 2),
            static_cast<int>(cy + hh + 2), c, [&](float x, float y) { return RoundedBox(x, y, cx, cy, hw, hh, r); });
}

void Disc(Canvas& cv, float cx, float cy, float r, Rgba c) {
  FillShape(cv, static_cast<int>(cx - r - 2), static_cast<int>(cy - r - 2), static_cast<int>(cx + r + 2),
            static_cast<int>(cy + r + 2), c, [&](float x, float y) { return Circle(x, y, cx, cy, r); });
}

// A polygon by the even-odd rule, with coverage from 4x4 samples per pixel.
void Polygon(Canvas& cv, const std::vector<std::pair<float, float>>& pts, Rgba c) {
  float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
  for (auto& [x, y] : pts) minX = std::min(minX, x), minY = std::min(minY, y), maxX = std::max(maxX, x), maxY = std::max(maxY, y);
  auto inside = [&](float x, float y) {
    bool in = false;
    // j trails i and starts at the last point, so the outline closes without repeating its first
    // point.
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
      auto [xi, yi] = pts[i];
      auto [xj, yj] = pts[j];
      // The first test holds only when the ends lie on different sides of y, so yj - yi is never
      // zero. Being strict on one side only, it counts a corner shared by two edges once.
      if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
    }
    return in;
  };
  for (int y = std::max(0, static_cast<int>(minY)); y <= std::min(cv.height - 1, static_cast<int>(maxY) + 1); ++y)
    for (int x = std::max(0, static_cast<int>(minX)); x <= std::min(cv.width - 1, static_cast<int>(maxX) + 1); ++x) {
      int hits = 0;
      // Samples sit at 1/8, 3/8, 5/8 and 7/8 of the pixel each way; 8 hits of 16 give coverage
      // 0.5.
      for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx) hits += inside(x + (sx + 0.5f) / 4, y + (sy + 0.5f) / 4);
      Blend(cv, x, y, c, hits / 16.0f);
    }
}

// Every size and offset is a fraction of s, so the emblem scales with the icon.
void Emblems(Canvas& cv, Emblem e, float s) {
  const Rgba white{255, 255, 255, 255};
  const Rgba shade{0, 0, 0, 60};
  float c = s / 2;
  switch (e) {
    case Emblem::Tower: {
      // The shadow goes first, shifted by 0.02 of the size, so the white body covers all but its
      // edge.
      Box(cv, c + s * 0.02f, c + s * 0.1f, s * 0.16f, s * 0.24f, s * 0.02f, shade);
      Box(cv, c, c + s * 0.08f, s * 0.16f, s * 0.24f, s * 0.02f, white);
      for (int i = -1; i <= 1; ++i) Box(cv, c + i * s * 0.11f, c - s * 0.19f, s * 0.045f, s * 0.06f, s * 0.01f, white);
      Box(cv, c, c + s * 0.22f, s * 0.05f, s * 0.1f, s * 0.05f, Rgba{60, 40, 30, 200});
      break;
    }
    case Emblem::Shield: {
      std::vector<std::pair<float, float>> pts = {{c - s * 0.22f, c - s * 0.24f}, {c + s * 0.22f, c - s * 0.24f},
                                                  {c + s * 0.2f, c + s * 0.05f},  {c, c + s * 0.28f},
                                                  {c - s * 0.2f, c + s * 0.05f}};
      Polygon(cv, pts, white);
      Box(cv, c, c, s * 0.035f, s * 0.17f, s * 0.01f, Rgba{40, 120, 60, 220});
      Box(cv, c, c - s * 0.06f, s * 0.13f, s * 0.035f, s * 0.01f, Rgba{40, 120, 60, 220});
      break;
    }
    case Emblem::Star: {
      std::vector<std::pair<float, float>> pts;
      for (int i = 0; i < 10; ++i) {
        // Ten points 36 degrees apart alternate between the outer and inner radius. The first is
        // at -90 degrees, which points up because y grows downwards.
        float r = (i % 2 ? 0.13f : 0.3f) * s, a = -kPi / 2 + i * kPi / 5;
        pts.push_back({c + r * std::cos(a), c + s * 0.02f + r * std::sin(a)});
      }
      Polygon(cv, pts, white);
      break;
    }
    case Emblem::Crown: {
      std::vector<std::pair<float, float>> pts = {{c - s * 0.26f, c + s * 0.16f}, {c - s * 0.26f, c - s * 0.16f},
                                                  {c - s * 0.13f, c - s * 0.02f}, {c, c - s * 0.24f},
                                                  {c + s * 0.13f, c - s * 0.02f}, {c + s * 0.26f, c - s * 0.16f},
                                                  {c + s * 0.26f, c + s * 0.16f}};
      Polygon(cv, pts, white);
      for (float dx : {-0.26f, 0.0f, 0.26f}) Disc(cv, c + dx * s, dx == 0 ? c - s * 0.27f : c - s * 0.19f, s * 0.04f, white);
      break;
    }
  }
}
}  // namespace

Canvas DrawIcon(int size, Rgba top, Rgba bottom, Emblem emblem) {
  Canvas cv(size, size);
  float s = static_cast<float>(size);
  // One pixel stays free on each side for the soft edge: size 256 gives half = 127 and a radius of
  // about 46.
  float half = s / 2 - 1, radius = s * 0.18f;
  // Gradient body inside the rounded square, a darker rim, a soft highlight on top.
  for (int y = 0; y < size; ++y) {
    Rgba row = Mix(top, bottom, y / s);
    for (int x = 0; x < size; ++x) {
      float d = RoundedBox(x + 0.5f, y + 0.5f, s / 2, s / 2, half, half, radius);
      // The rim is the band within 3% of the size from the edge, about 7.7 pixels at 256, darkened
      // by a quarter.
      Rgba px = d > -s * 0.03f ? Mix(row, Rgba{0, 0, 0, 255}, 0.25f) : row;
      Blend(cv, x, y, px, 0.5f - d);
    }
  }
  // Painted before the emblem, so the highlight tints the body and not the emblem.
  Box(cv, s / 2, s * 0.2f, s * 0.36f, s * 0.1f, s * 0.1f, Rgba{255, 255, 255, 45});
  Emblems(cv, emblem, s);
  return cv;
}

Canvas DrawClipFrame(int width, int height, int index, int count) {
  Canvas cv(width, height);
  // t stays below 1: the last of 90 frames has 89/90, so the sky and hills run on into frame 0
  // when the clip loops.
  float t = count > 1 ? static_cast<float>(index) / count : 0;
  float w = static_cast<float>(width), h = static_cast<float>(height);
  // The weight is 0 at the start, 1 half-way and 0 again at the end, so the colour returns to
  // where it began.
  Rgba skyTop = Mix(Rgba{40, 90, 200, 255}, Rgba{240, 120, 60, 255}, 0.5f - 0.5f * std::cos(2 * kPi * t));
  Rgba skyBottom = Mix(Rgba{150, 210, 255, 255}, Rgba{255, 210, 140, 255}, 0.5f - 0.5f * std::cos(2 * kPi * t));
  for (int y = 0; y < height; ++y) {
    Rgba row = Mix(skyTop, skyBottom, y / h);
    for (int x = 0; x < width; ++x) {
      uint8_t* p = &cv.pixels[(static_cast<size_t>(y) * width + x) * 4];
      p[0] = row.r, p[1] = row.g, p[2] = row.b, p[3] = 255;
    }
  }
  Disc(cv, w * 0.8f, h * 0.2f, std::min(w, h) * 0.09f, Rgba{255, 240, 170, 255});
  // Two rows of hills drifting at different speeds.
  for (int layer = 0; layer < 2; ++layer) {
    Rgba green = layer ? Rgba{60, 150, 70, 255} : Rgba{100, 190, 90, 255};
    // The shift makes one or two whole turns over the clip, so the hills also end where they
    // started. The nearer, lower layer is drawn second, over the first.
    float base = h * (layer ? 0.78f : 0.7f), amp = h * 0.05f, shift = t * 2 * kPi * (layer ? 2 : 1);
    for (int x = 0; x < width; ++x) {
      // Each column is filled downwards from top, with y + 1 - top as coverage: for top = 100.3,
      // row 99 gets nothing, row 100 gets 0.7 and lower rows are full.
      float top = base - amp * std::sin(x / w * 2 * kPi * (layer ? 2 : 1.5f) + shift);
      for (int y = std::max(0, static_cast<int>(top) - 1); y < height; ++y) Blend(cv, x, y, green, std::min(1.0f, y + 1 - top));
    }
  }
  // The ball: across the screen once, bouncing three times, with its shadow.
  float bx = w * (0.1f + 0.8f * t), ground = h * 0.74f, r = std::min(w, h) * 0.08f;
  // The sine's absolute value makes three arcs, touching the ground at t = 0, 1/3 and 2/3 and
  // rising 0.35 of the height.
  float by = ground - r - std::fabs(std::sin(t * 3 * kPi)) * h * 0.35f;
  Box(cv, bx, ground + r * 0.2f, r * 0.9f, r * 0.2f, r * 0.2f, Rgba{0, 0, 0, 70});
  Disc(cv, bx, by, r, Rgba{230, 50, 60, 255});
  Disc(cv, bx - r * 0.35f, by - r * 0.35f, r * 0.3f, Rgba{255, 255, 255, 120});
  // Progress bar along the bottom.
  Box(cv, w / 2, h - h * 0.05f, w * 0.4f, h * 0.015f, h * 0.015f, Rgba{0, 0, 0, 90});
  // Counts the current frame, so the last one fills the bar; max keeps a count of 0 from dividing
  // by zero.
  float filled = w * 0.8f * (index + 1) / std::max(1, count);
  // The centre moves by half the filled width, which keeps the left end fixed at 0.1 of the width.
  Box(cv, w * 0.1f + filled / 2, h - h * 0.05f, filled / 2, h * 0.015f, h * 0.015f, Rgba{255, 255, 255, 230});
  return cv;
}

}  // namespace promogen
