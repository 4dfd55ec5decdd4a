// The CPU side of the UI atlas: packing, the smaller copies of pictures drawn below their
// size, the rim that keeps filtering at a picture's edge on its own texels.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "platform/render/gl/atlas_layout.h"

namespace {
using engine::gl::LevelFor;
using engine::gl::LevelSize;
using engine::gl::ShelfPacker;
using engine::gl::ShrinkPicture;
using engine::gl::WithRim;

std::vector<uint8_t> Picture(int w, int h, auto texel) {
  std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      auto t = texel(x, y);
      for (int k = 0; k < 4; ++k) px[(static_cast<size_t>(y) * w + x) * 4 + k] = t[k];
    }
  return px;
}

TEST(AtlasLayoutTest, ShelvesFillAPageWithoutOverlapsAndRefuseWhatDoesNotFit) {
  ShelfPacker packer(64, 2);
  struct Placed {
    int x, y, w, h;
  };
  std::vector<Placed> placed;
  for (int i = 0; i < 40; ++i) {
    const int w = 5 + (i * 7) % 13, h = 4 + (i * 5) % 11;
    if (auto spot = packer.Place(w, h)) placed.push_back({spot->x, spot->y, w, h});
  }
  ASSERT_GT(placed.size(), 10u);
  for (size_t i = 0; i < placed.size(); ++i) {
    const Placed& a = placed[i];
    EXPECT_GE(a.x, 0);
    EXPECT_GE(a.y, 0);
    EXPECT_LE(a.x + a.w, 64);
    EXPECT_LE(a.y + a.h, 64);
    for (size_t j = i + 1; j < placed.size(); ++j) {
      const Placed& b = placed[j];
      EXPECT_FALSE(a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h) << i << " and " << j;
    }
  }
  EXPECT_FALSE(ShelfPacker(64).Place(65, 1));
  EXPECT_FALSE(ShelfPacker(64).Place(0, 3));
}

TEST(AtlasLayoutTest, ASmallerCopyAveragesByAlphaAndKeepsOddSizesMapped) {
  // Left half opaque red, right half see-through with black colour: the halved copy's
  // middle column is red at half alpha, not darkened by the see-through black.
  const auto px = Picture(4, 2, [](int x, int) { return x < 2 ? std::array<uint8_t, 4>{255, 0, 0, 255} : std::array<uint8_t, 4>{0, 0, 0, 0}; });
  const auto half = ShrinkPicture(px.data(), 4, 2, 1);
  ASSERT_EQ(half.size(), 2u * 1 * 4);
  EXPECT_EQ((std::vector<uint8_t>(half.begin(), half.begin() + 4)), (std::vector<uint8_t>{255, 0, 0, 255}));
  EXPECT_EQ((std::vector<uint8_t>(half.begin() + 4, half.end())), (std::vector<uint8_t>{0, 0, 0, 0}));
  const auto mixed = ShrinkPicture(px.data(), 4, 2, 2);
  ASSERT_EQ(mixed.size(), 4u);
  EXPECT_EQ(mixed[0], 255);
  EXPECT_NEAR(mixed[3], 128, 1);
  // An odd size rounds up and never reaches zero.
  EXPECT_EQ(LevelSize(5, 1), 3);
  EXPECT_EQ(LevelSize(5, 3), 1);
  EXPECT_EQ(ShrinkPicture(px.data(), 4, 2, 0), px);
}

TEST(AtlasLayoutTest, TheRimRepeatsTheEdgeAndRowsComeFromTheBottom) {
  // Row 0 (the top) white, row 1 black.
  const auto px = Picture(2, 2, [](int, int y) { uint8_t v = y == 0 ? 255 : 0; return std::array<uint8_t, 4>{v, v, v, 255}; });
  const auto rim = WithRim(px.data(), 2, 2);
  ASSERT_EQ(rim.size(), 4u * 4 * 4);
  auto at = [&rim](int x, int y) { return rim[(static_cast<size_t>(y) * 4 + x) * 4]; };
  for (int x = 0; x < 4; ++x) {
    EXPECT_EQ(at(x, 0), 0) << x;    // the rim under the bottom row repeats it
    EXPECT_EQ(at(x, 1), 0) << x;    // the picture's bottom row
    EXPECT_EQ(at(x, 2), 255) << x;  // its top row
    EXPECT_EQ(at(x, 3), 255) << x;  // the rim over it
  }
}

TEST(AtlasLayoutTest, TheLevelIsTheLargestCopyStillAsFineAsTheScreen) {
  struct Case {
    float texelsPerPixel;
    int level;
  };
  for (const Case& c : {Case{0.5f, 0}, Case{1.0f, 0}, Case{1.99f, 0}, Case{2.0f, 1}, Case{3.9f, 1}, Case{4.0f, 2},
                        Case{100.0f, 4}, Case{0.0f, 0}, Case{-1.0f, 0}})
    EXPECT_EQ(LevelFor(c.texelsPerPixel, 4), c.level) << c.texelsPerPixel;
}

}  // namespace
