// The real game in the desktop window under a virtual X server: from "Boot" through the
// loading scene to the first level under the shell, and a popup of the shell. The pictures
// stay in <build>/screenshots/shell/ for a look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>

#include "platform/image/image_codec.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/window_pictures.h"

namespace {
using testing_support::TempDir;
using testing_support::Distance;
using testing_support::HaveXvfb;
using testing_support::Pixel;
using testing_support::Rgb;

constexpr int kWidth = 540, kHeight = 960;


Rgb Of(float r, float g, float b) {
  return {static_cast<int>(r * 255 + 0.5f), static_cast<int>(g * 255 + 0.5f), static_cast<int>(b * 255 + 0.5f)};
}

// Canvas units (1080x1920, origin bottom left) to window pixels from the top left.
int X(float canvasX) { return static_cast<int>(canvasX * kWidth / 1080.0f); }
int Y(float canvasY) { return kHeight - 1 - static_cast<int>(canvasY * kHeight / 1920.0f); }

class ShellWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed (scripts/bootstrap installs it); no window to test";
    shots = std::filesystem::path(MB_BINARY_DIR) / "screenshots" / "shell";
    std::filesystem::create_directories(shots);
  }
  int Run(const std::string& script) {
    return testing_support::RunInWindow(dir.path(), "--skip-tutorials", script);
  }
  std::string Output() { return testing_support::WindowOutput(dir.path()); }
  std::string Shot(const char* name) { return (shots / name).string(); }

  TempDir dir;
  std::filesystem::path shots;
};

TEST_F(ShellWindowTest, TheWindowShowsTheLoadingBarThenTheLevelThenAPopup) {
  const std::string loading = Shot("loading.png"), level = Shot("level.png"), quit = Shot("quit.png");
  std::string script = "{\"do\":\"frames\",\"n\":12}\n"
                       "{\"do\":\"screenshot\",\"file\":\"" + loading + "\"}\n"
                       "{\"do\":\"seconds\",\"s\":3}\n"
                       "{\"do\":\"screenshot\",\"file\":\"" + level + "\"}\n"
                       "{\"do\":\"state\"}\n"
                       "{\"do\":\"goto_level\",\"level\":5}\n"
                       "{\"do\":\"seconds\",\"s\":1}\n"
                       "{\"do\":\"back\"}\n"
                       "{\"do\":\"frames\",\"n\":30}\n"
                       "{\"do\":\"screenshot\",\"file\":\"" + quit + "\"}\n";
  ASSERT_EQ(Run(script), 0) << Output();
  EXPECT_NE(Output().find("\"activeScene\":\"LevelBase\""), std::string::npos) << Output();

  auto bar = engine::LoadImageFile(loading);
  ASSERT_TRUE(bar) << Output();
  ASSERT_EQ(bar->width, kWidth);
  auto golden = [](Rgb c) { return c.r > 200 && c.g > 150 && c.b < 120; };
  // The bar's golden fill has begun at its left end; its right end is still the dark well.
  Rgb left = Pixel(*bar, X(170), Y(384)), right = Pixel(*bar, X(920), Y(384));
  EXPECT_TRUE(golden(left)) << left.r << "," << left.g << "," << left.b;
  EXPECT_LT(right.r + right.g + right.b, 250) << right.r << "," << right.g << "," << right.b;

  auto game = engine::LoadImageFile(level);
  ASSERT_TRUE(game);
  // The fight button stands above the banner strip at the bottom.
  Rgb fight = Pixel(*game, X(540 - 150), Y(360));
  EXPECT_TRUE(fight.r > 200 && fight.g > 70 && fight.g < 200 && fight.b < 100) << fight.r << "," << fight.g << "," << fight.b;
  EXPECT_LE(Distance(Pixel(*game, X(540), Y(60)), Of(0.95f, 0.85f, 0.3f)), 12);

  auto popup = engine::LoadImageFile(quit);
  ASSERT_TRUE(popup);
  // The cream card with its green NO button; the level behind is dimmed.
  Rgb card = Pixel(*popup, X(540 - 380), Y(960 + 60));
  EXPECT_TRUE(card.r > 220 && card.g > 200 && card.b > 170) << card.r << "," << card.g << "," << card.b;
  Rgb no = Pixel(*popup, X(540 + 330), Y(960 - 320 + 130));
  EXPECT_TRUE(no.g > 150 && no.g > no.r + 40 && no.g > no.b + 40) << no.r << "," << no.g << "," << no.b;
  Rgb dimmedFight = Pixel(*popup, X(540 - 150), Y(360));
  EXPECT_LT(dimmedFight.r, 140);
}

}  // namespace
