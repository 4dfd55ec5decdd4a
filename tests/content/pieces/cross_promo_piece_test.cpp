// The cross-promotion cells' rounded frame: registered unpainted, painted when first read
// as a white square with rounded, smoothed corners.
#include <gtest/gtest.h>

#include "content/pieces/cross_promo_piece.h"
#include "platform/engine/game_object.h"
#include "platform/image/sprite_assets.h"
#include "tests/support/engine_fixture.h"

namespace {

class CrossPromoPieceTest : public testing_support::EngineTest {};

TEST_F(CrossPromoPieceTest, TheCellFrameIsPaintedWhenFirstRead) {
  content::BuildCrossPromoArea(engine::GameObject::Create("Container")->transform());
  engine::SpritePtr frame = engine::SpriteAssets::Load("UI/CrossPromo/Rounded");
  ASSERT_TRUE(frame && frame->texture);
  const engine::Texture& t = *frame->texture;
  EXPECT_FALSE(t.pixels.painted());
  ASSERT_EQ(t.width, 96);
  ASSERT_EQ(t.height, 96);
  ASSERT_EQ(t.pixels.size(), 96u * 96u * 4u);
  auto alpha = [&](int x, int y) { return t.pixels[(static_cast<size_t>(y) * 96 + x) * 4 + 3]; };
  for (int i = 0; i < 3; ++i) EXPECT_EQ(t.pixels[(48 * 96 + 48) * 4 + i], 255);  // white, to be tinted
  EXPECT_EQ(alpha(48, 48), 255);
  EXPECT_EQ(alpha(48, 0), 255);  // the straight edges reach the border
  EXPECT_EQ(alpha(0, 48), 255);
  for (auto [x, y] : {std::pair{0, 0}, {95, 0}, {0, 95}, {95, 95}}) EXPECT_EQ(alpha(x, y), 0) << x << "," << y;
  int smoothed = 0;  // the corner's arc is smoothed over a pixel
  for (int x = 0; x < 48; ++x)
    if (alpha(x, x) > 0 && alpha(x, x) < 255) ++smoothed;
  EXPECT_GE(smoothed, 1);
}

}  // namespace
