/*
 * Checks the painted skin pictures and the sprites and buttons that UiSkin builds from them. The
 * first test walks the picture table and paints each entry directly. The others go through UiSkin
 * on a fresh engine: one builds a button and recolours it, the other points the assets root at a
 * temporary folder so that files there take the place of painted pictures.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/resources.h"
#include "platform/gui/skin_painter.h"
#include "platform/gui/ui_skin.h"
#include "platform/image/image_codec.h"
#include "tests/platform/gui/gui_fixture.h"

namespace {

using engine::UiSkin;

// Starts at byte 3 and steps by 4, so it looks at the alpha of RGBA pixels alone; an alpha of 40
// or less counts as clear.
int ShownPixels(const engine::Texture& t) {
  int n = 0;
  for (size_t i = 3; i < t.pixels.size(); i += 4) n += t.pixels[i] > 40;
  return n;
}

TEST(SkinPainterTest, EveryPictureIsPaintedAtItsSizeWithACutThatFits) {
  ASSERT_FALSE(engine::SkinPictures().empty());
  for (const engine::SkinPictureInfo& info : engine::SkinPictures()) {
    SCOPED_TRACE(info.name);
    engine::TexturePtr t = engine::PaintSkinPicture(info.name);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->width, info.width);
    EXPECT_EQ(t->height, info.height);
    // Stops this test on a wrong size, because the alpha reads below index straight into the
    // buffer.
    ASSERT_EQ(t->pixels.size(), static_cast<size_t>(t->width * t->height * 4));
    // Something shows, and the corners of icons and rounded faces stay clear.
    EXPECT_GT(ShownPixels(*t), t->width * t->height / 20);
    if (info.name != "Iris") EXPECT_LT(t->pixels[3], 40);
    // The cuts on opposite sides must together stay under the picture's size, so at least some
    // middle is left to stretch.
    EXPECT_LT(info.border.x + info.border.z, static_cast<float>(info.width));
    EXPECT_LT(info.border.y + info.border.w, static_cast<float>(info.height));
    // The lip may be as deep as the y cut but not a whole pixel deeper.
    EXPECT_LT(info.lip, info.border.y + 1.0f);
  }
  EXPECT_FALSE(engine::PaintSkinPicture("NoSuchPicture"));
}

TEST_F(GuiTest, SkinnedButtonSinksByItsLipAndLabelsAreOutlined) {
  auto* canvas = MakeCanvas();
  engine::GameObject* go =
      UiSkin::MakeButton(canvas, "Play", engine::SkinColor::Green, {0.5f, 0.5f}, {0, 0}, {300, 150}, "PLAY");
  auto* button = go->GetComponent<engine::Button>();
  ASSERT_TRUE(button);
  auto* image = dynamic_cast<engine::Image*>(button->targetGraphic.Get());
  ASSERT_TRUE(image);
  EXPECT_EQ(image->type, engine::ImageType::Sliced);
  ASSERT_TRUE(image->sprite);
  EXPECT_GT(image->sprite->border.y, 0.0f);
  ASSERT_TRUE(button->pressedSprite);
  // A pressed sprite equal to the normal one would leave the press without a change of picture.
  EXPECT_NE(button->pressedSprite, image->sprite);
  EXPECT_FLOAT_EQ(button->pressedSink, engine::FindSkinPicture("ButtonGreen")->lip);
  auto* label = go->transform()->children()[0]->gameObject()->GetComponent<engine::Text>();
  ASSERT_TRUE(label);
  EXPECT_EQ(label->text, "PLAY");
  EXPECT_GT(label->outlineWidth, 0.0f);
  EXPECT_FALSE(label->raycastTarget);

  // Recolouring has to swap both sprites; changing the normal one alone would show the old green
  // while pressed.
  UiSkin::SetButtonColor(button, engine::SkinColor::Red);
  EXPECT_EQ(image->sprite, UiSkin::ButtonSprite(engine::SkinColor::Red));
  EXPECT_EQ(button->pressedSprite, UiSkin::ButtonSprite(engine::SkinColor::Red, true));

  // The same picture is shared, and an unknown name is reported, not invented.
  EXPECT_EQ(UiSkin::Sprite("Gem"), UiSkin::Sprite("Gem"));
  EXPECT_FALSE(UiSkin::Sprite("Gold Bar"));
  EXPECT_TRUE(log->Contains("no picture 'Gold Bar'"));
}

TEST_F(GuiTest, ADesignersPictureAndItsCutReplaceTheGeneratedOne) {
  // Kept so that the last line can put the root back, since it is set through a static call and
  // not on this test's own objects.
  const std::filesystem::path oldRoot = engine::Resources::AssetsRoot();
  const std::filesystem::path root = dataDir.path() / "assets";
  std::filesystem::create_directories(root / "UI/Skin");
  engine::Texture small;
  small.width = small.height = 64;
  small.pixels.assign(64 * 64 * 4, 255);
  ASSERT_TRUE(engine::SavePng(small, (root / "UI/Skin/ButtonBlue.png").string()));
  ASSERT_TRUE(engine::SavePng(small, (root / "UI/Skin/PanelDark.png").string()));
  std::ofstream(root / "UI/Skin/PanelDark.json") << R"({"border":[10,12,14,16]})";
  ASSERT_TRUE(engine::SavePng(small, (root / "UI/Skin/Pill.png").string()));
  std::ofstream(root / "UI/Skin/Pill.json") << R"({"border":"wide"})";
  engine::Resources::SetAssetsRoot(root);

  // Without a cut of its own, the generated cut is scaled to the file (128 -> 64 px).
  engine::SpritePtr blue = UiSkin::ButtonSprite(engine::SkinColor::Blue);
  ASSERT_TRUE(blue);
  EXPECT_EQ(blue->texture->width, 64);
  EXPECT_FLOAT_EQ(blue->border.x, engine::FindSkinPicture("ButtonBlue")->border.x / 2);
  // A cut read from the JSON is taken as written, in x, y, z, w order, with no scaling.
  EXPECT_EQ(UiSkin::Sprite("PanelDark")->border, glm::vec4(10, 12, 14, 16));
  // A cut that cannot be read is reported; the scaled generated cut stands.
  EXPECT_FLOAT_EQ(UiSkin::Sprite("Pill")->border.x, engine::FindSkinPicture("Pill")->border.x);
  EXPECT_TRUE(log->Contains("Pill.json' ignored"));
  // A file's pixels are decoded when first read; a file that is no picture is reported
  // while it loads and the generated picture is painted instead.
  EXPECT_FALSE(blue->texture->pixels.painted());
  // This comparison reads the pixels and so triggers the decoding, which is why the painted()
  // check has to come before it.
  EXPECT_EQ(blue->texture->pixels, small.pixels);
  std::ofstream(root / "UI/Skin/Gem.png") << "not a picture";
  engine::SpritePtr gem = UiSkin::Sprite("Gem");
  EXPECT_TRUE(log->Contains("Gem.png' could not be decoded; painting it"));
  ASSERT_TRUE(gem);
  // The width comes from the generated picture, as the broken file has none to give.
  EXPECT_EQ(gem->texture->width, engine::FindSkinPicture("Gem")->width);
  engine::Resources::SetAssetsRoot(oldRoot);
}

}  // namespace
