// Unit portraits painted from the figure: the parts land in the picture in their colours on
// a transparent ground, the whole figure fits, a model without parts gives a clear picture,
// and a portrait left to be painted later is painted only when read, as the figure stood.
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
  auto picture = content::RenderFigurePortrait(*model, 64, "test");
  ASSERT_NE(picture, nullptr);
  const engine::Texture& t = *picture;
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

TEST_F(FigurePortraitTest, AModelWithoutPartsGivesAClearPicture) {
  auto* model = engine::GameObject::Create("Empty");
  auto picture = content::RenderFigurePortrait(*model, 16, "empty");
  ASSERT_NE(picture, nullptr);
  ASSERT_EQ(picture->pixels.size(), 16u * 16u * 4u);
  for (size_t i = 3; i < picture->pixels.size(); i += 4) EXPECT_EQ(picture->pixels[i], 0) << i;
}

TEST_F(FigurePortraitTest, APortraitPaintedLaterShowsTheFigureAsItStoodWhenAskedFor) {
  auto* model = engine::GameObject::Create("Model");
  content::Part(model->transform(), "Body", engine::PrimitiveType::Sphere, {0.0f, 1.0f, 0.0f}, glm::vec3(1.0f),
                {1.0f, 0.0f, 0.0f, 1.0f});
  auto* leg = content::Part(model->transform(), "Leg", engine::PrimitiveType::Cube, {0.0f, 0.0f, 0.0f},
                            {0.2f, 0.5f, 0.2f}, {0.0f, 0.0f, 1.0f, 1.0f});
  auto now = content::RenderFigurePortrait(*model, 48, "now");
  auto later = content::FigurePortraitLater(*model, 48, "later");
  ASSERT_NE(later, nullptr);
  EXPECT_FALSE(later->pixels.painted());
  EXPECT_EQ(later->width, 48);
  EXPECT_EQ(later->height, 48);
  // The leg swings away and the figure goes before anything reads the picture.
  leg->transform()->SetLocalPosition({1.5f, 0.0f, 0.0f});
  engine::DestroyImmediate(model);
  EXPECT_EQ(later->pixels, now->pixels);
  EXPECT_TRUE(later->pixels.painted());
}

}  // namespace
