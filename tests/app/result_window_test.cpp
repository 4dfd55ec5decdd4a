// The HUD and the result popups in the window at 540x960 under a virtual X server: the HUD
// during play, the victory popup with its wheel, the defeat popup. The pictures are kept
// in build/screenshots/result/ for a person to look at; the test checks a few pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>

#include "content/scenes/result_popups_ui.h"
#include "platform/image/image_codec.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/window_pictures.h"

namespace {
using testing_support::TempDir;
using testing_support::HaveXvfb;
using testing_support::Rgb;

constexpr int kWidth = 540, kHeight = 960;

Rgb Pixel(const engine::Texture& t, float canvasX, float canvasY) {
  int x = static_cast<int>(canvasX * kWidth / 1080.0f);
  int y = kHeight - 1 - static_cast<int>(canvasY * kHeight / 1920.0f);
  const uint8_t* p = &t.pixels[(static_cast<size_t>(y) * t.width + x) * 4];
  return {p[0], p[1], p[2]};
}

bool Orange(Rgb c) { return c.r > 200 && c.g > 110 && c.g < 190 && c.b < 90; }

TEST(ResultWindowTest, TheHudTheVictoryWheelAndTheDefeatPopupAreDrawn) {
  if (!HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed (scripts/bootstrap installs it); no window to test";
  TempDir dir;
  auto shots = std::filesystem::path(MB_BINARY_DIR) / "screenshots" / "result";
  std::filesystem::create_directories(shots);
  const std::string hud = (shots / "hud_play.png").string(), victory = (shots / "victory_wheel.png").string(),
                    defeat = (shots / "defeat.png").string();
  std::string script = "{\"do\":\"seconds\",\"s\":4}\n"
                       "{\"do\":\"screenshot\",\"file\":\"" + hud + "\"}\n"
                       "{\"do\":\"fight\"}\n"
                       "{\"do\":\"seconds\",\"s\":45}\n"
                       "{\"do\":\"screenshot\",\"file\":\"" + victory + "\"}\n"
                       "{\"do\":\"result\",\"press\":\"stop\"}\n"
                       "{\"do\":\"seconds\",\"s\":3}\n"
                       "{\"do\":\"fight\"}\n"
                       "{\"do\":\"seconds\",\"s\":48}\n"
                       "{\"do\":\"screenshot\",\"file\":\"" + defeat + "\"}\n"
                       "{\"do\":\"state\"}\n";
  const int status = testing_support::RunInWindow(dir.path(), "--skip-tutorials --seed 7", script);
  const std::string out = testing_support::WindowOutput(dir.path());
  ASSERT_EQ(status, 0) << out;
  EXPECT_NE(out.find("\"popup\":\"PopupDefeat\""), std::string::npos) << out;

  auto play = engine::LoadImageFile(hud);
  ASSERT_TRUE(play) << out;
  ASSERT_EQ(play->width, kWidth);
  ASSERT_EQ(play->height, kHeight);
  // The gem icon at the left of the counter is blue.
  Rgb gem = Pixel(*play, 35 + 48, 1920 - 84);
  EXPECT_GT(gem.b, gem.r + 40) << gem.r << "," << gem.g << "," << gem.b;

  auto wheel = engine::LoadImageFile(victory);
  ASSERT_TRUE(wheel);
  // The x5 slice at the top of the wheel is orange on one side of the arrow at least.
  const float cx = 540, cy = 960 + 100 - 90, r = 340 * 0.9f, a = 10 * 3.14159265f / 180;
  EXPECT_TRUE(Orange(Pixel(*wheel, cx + std::sin(a) * r, cy + std::cos(a) * r)) ||
              Orange(Pixel(*wheel, cx - std::sin(a) * r, cy + std::cos(a) * r)));

  auto lost = engine::LoadImageFile(defeat);
  ASSERT_TRUE(lost);
  // The header ribbon is red.
  Rgb ribbon = Pixel(*lost, 540 - 280, 960 + 100 + 590);
  EXPECT_GT(ribbon.r, 150);
  EXPECT_LT(ribbon.g, 120);
}

}  // namespace
