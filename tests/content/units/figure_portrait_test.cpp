// Unit portraits painted from the figure: the parts land in the picture in their colours on
// a transparent ground, the whole figure fits, and a model without parts leaves the picture.
#include <gtest/gtest.h>

#include <memory>

#include "content/units/figure_builder.h"
#include "content/units/figure_portrait.h"
#include "platform/engine/game_object.h"
#include "tests/support/engine_fixture.h"

namespace {
using testing_support::EngineTest;

class FigurePortraitTest : public EngineTest {
 protected:
  static std::shared_ptr<engine::Texture> Blank(int size) {
    auto t = std::make_shared<engine::Texture>();
    t->width = t->height = size;
    t->pixels.assign(static_cast<size_t>(size * size * 4), 7);
    return t;
  }
  static const uint8_t* Pixel(const engine::Texture& t, int x, int y) {
    return &t.pixels[static_cast<size_t>((y * t.width + x) * 4)];
  }
};

TEST_F(FigurePortraitTest, TheFigureFillsThePictureInItsColoursOnAClearGround) {
  auto* model = engine::GameObject::Create("Model");
  // A red body on a tall blue leg, far from the origin: the picture frames the figure itself.
  content::Part(model->transform(), "Body", engine::PrimitiveType::Sphere, {5.0f, 1.0f, 0.0f}, glm::vec3(1.0f),
                {1.0f, 0.0f, 0.0f, 1.0f});
  content::Part(model->transform(), "Leg", engine::PrimitiveType::Cylinder, {5.0f, 0.0f, 0.0f},
                {0.2f, 0.5f, 0.2f}, {0.0f, 0.0f, 1.0f, 1.0f});
  auto picture = Blank(64);
  engine::Texture& t = *picture;
  const uint32_t revision = t.revision;
  content::PaintFigurePortrait(t, *model);
  EXPECT_EQ(t.revision, revision + 1);
  ASSERT_EQ(t.pixels.size(), 64u * 64u * 4u);
  for (auto [x, y] : {std::pair{0, 0}, {63, 0}, {0, 63}, {63, 63}}) EXPECT_EQ(Pixel(t, x, y)[3], 0) << x << "," << y;
  // The body's middle is opaque and red (lit or shaded, red dominates).
  int redOpaque = 0, blueOpaque = 0;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      const uint8_t* p = Pixel(t, x, y);
      if (p[3] < 250) continue;
      if (p[0] > 2 * p[2] && p[0] > 100) ++redOpaque;
      if (p[2] > 2 * p[0] && p[2] > 100) ++blueOpaque;
    }
  EXPECT_GT(redOpaque, 300);
  EXPECT_GT(blueOpaque, 20);
  // The leg hangs below the body: its colour shows in the lower half only.
  int blueTop = 0;
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 64; ++x)
      if (const uint8_t* p = Pixel(t, x, y); p[3] > 250 && p[2] > 2 * p[0] && p[2] > 100) ++blueTop;
  EXPECT_EQ(blueTop, 0);
}

TEST_F(FigurePortraitTest, AModelWithoutPartsLeavesThePicture) {
  auto* model = engine::GameObject::Create("Empty");
  auto picture = Blank(16);
  engine::Texture& t = *picture;
  const std::vector<uint8_t> before = t.pixels;
  content::PaintFigurePortrait(t, *model);
  EXPECT_EQ(t.pixels, before);
  EXPECT_EQ(t.revision, 0u);
}

}  // namespace
