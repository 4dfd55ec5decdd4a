// The desktop program end to end: the window under a virtual X server, the demo scene
// drawn by the GL renderer, and its screenshots read back.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>

#include "content/scenes/demo_scene.h"
#include "platform/image/image_codec.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/window_pictures.h"

namespace {
using content::DemoLayout;
using testing_support::TempDir;
using testing_support::Distance;
using testing_support::HaveXvfb;
using testing_support::Pixel;
using testing_support::Rgb;

constexpr int kWidth = 540, kHeight = 960;

Rgb Expected(const float (&c)[3]) {
  return {static_cast<int>(c[0] * 255 + 0.5f), static_cast<int>(c[1] * 255 + 0.5f), static_cast<int>(c[2] * 255 + 0.5f)};
}


// Canvas units (1080x1920 reference) to window pixels counted from the top.
int ToX(float canvasX) { return static_cast<int>(canvasX * kWidth / 1080.0f); }
int ToYFromTop(float canvasY) { return kHeight - 1 - static_cast<int>(canvasY * kHeight / 1920.0f); }

class DesktopProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed (scripts/bootstrap installs it); no window to test";
  }

  // Runs mergebattle in a window on the demo scene with a script; returns its exit status.
  int Run(const std::string& script) {
    return testing_support::RunInWindow(dir.path(), "--scene Demo", script);
  }
  std::string Output() { return testing_support::WindowOutput(dir.path()); }
  std::string Shot(const char* name) { return (dir.path() / name).string(); }

  TempDir dir;
};

TEST_F(DesktopProgramTest, ScreenshotShowsBackgroundMeshesAndButton) {
  const std::string idle = Shot("idle.png"), pressed = Shot("pressed.png");
  const int bx = static_cast<int>(kWidth / 2), by = static_cast<int>(DemoLayout::kButtonCenter[1] * kHeight / 1920.0f);
  std::string script = "{\"do\":\"frames\",\"n\":2}\n"
                       "{\"do\":\"screenshot\",\"file\":\"" + idle + "\"}\n"
                       "{\"do\":\"touch\",\"phase\":\"down\",\"x\":" + std::to_string(bx) + ",\"y\":" + std::to_string(by) + "}\n"
                       "{\"do\":\"screenshot\",\"file\":\"" + pressed + "\"}\n"
                       "{\"do\":\"touch\",\"phase\":\"up\",\"x\":" + std::to_string(bx) + ",\"y\":" + std::to_string(by) + "}\n";
  ASSERT_EQ(Run(script), 0) << Output();
  EXPECT_NE(Output().find("running silent"), std::string::npos) << Output();
  EXPECT_NE(Output().find("Demo button tapped 1"), std::string::npos) << Output();

  auto shot = engine::LoadImageFile(idle);
  ASSERT_TRUE(shot) << "no picture at " << idle << "\n" << Output();
  ASSERT_EQ(shot->width, kWidth);
  ASSERT_EQ(shot->height, kHeight);

  const Rgb background = Expected(DemoLayout::kBackground), button = Expected(DemoLayout::kButton);
  // Off the button's label, inside its rectangle.
  const int buttonX = ToX(DemoLayout::kButtonCenter[0] - DemoLayout::kButtonSize[0] / 2 + 30);
  const int buttonY = ToYFromTop(DemoLayout::kButtonCenter[1]);
  struct Probe {
    const char* what;
    int x, y;
  };
  for (const Probe& p : {Probe{"top left corner", 5, 5}, Probe{"top right corner", kWidth - 5, 5},
                         Probe{"bottom left corner", 5, kHeight - 5}})
    EXPECT_LE(Distance(Pixel(*shot, p.x, p.y), background), 6) << p.what;
  EXPECT_LE(Distance(Pixel(*shot, buttonX, buttonY), button), 6) << "button";
  // The middle cube stands in the middle of the picture, the side ones left and right.
  for (const Probe& p : {Probe{"middle cube", kWidth / 2, kHeight * 54 / 100}, Probe{"left cube", kWidth / 9, kHeight * 54 / 100},
                         Probe{"right cube", kWidth * 8 / 9, kHeight * 54 / 100}}) {
    Rgb c = Pixel(*shot, p.x, p.y);
    EXPECT_GT(Distance(c, background), 60) << p.what;
    EXPECT_GT(Distance(c, button), 60) << p.what;
  }

  // The floor shows its checker picture (given through the renderer's "_MainTex").
  const int row = kHeight * 70 / 100;
  int low = 255, high = 0;
  for (int x = 0; x < kWidth; ++x) low = std::min(low, Pixel(*shot, x, row).g), high = std::max(high, Pixel(*shot, x, row).g);
  int changes = 0;
  bool light = Pixel(*shot, 0, row).g > (low + high) / 2;
  for (int x = 1; x < kWidth; ++x)
    if (bool l = Pixel(*shot, x, row).g > (low + high) / 2; l != light) ++changes, light = l;
  EXPECT_GT(high - low, 15) << "floor squares";
  EXPECT_GE(changes, 3) << "floor squares";

  // Held down, the button shows its pressed look: the same hue, darker.
  auto held = engine::LoadImageFile(pressed);
  ASSERT_TRUE(held);
  Rgb down = Pixel(*held, buttonX, buttonY);
  EXPECT_LT(down.r + down.g + down.b, button.r + button.g + button.b - 60);
  EXPECT_GT(down.r, down.b);
}

TEST_F(DesktopProgramTest, DebugConsoleDrawsOverTheGame) {
  const std::string shot = Shot("console.png");
  std::string script = "{\"do\":\"console\",\"show\":true}\n"
                       "{\"do\":\"screenshot\",\"file\":\"" + shot + "\"}\n"
                       "{\"do\":\"console\",\"show\":false}\n";
  ASSERT_EQ(Run(script), 0) << Output();
  EXPECT_NE(Output().find("\"visible\":true"), std::string::npos) << Output();
  auto t = engine::LoadImageFile(shot);
  ASSERT_TRUE(t);
  // The console's window covers the top left corner, where the scene shows its background.
  EXPECT_GT(Distance(Pixel(*t, 60, 120), Expected(DemoLayout::kBackground)), 12);
}

TEST_F(DesktopProgramTest, ScreenshotWithoutFileFailsAndTheWindowCarriesOn) {
  std::string script = "{\"do\":\"screenshot\"}\n{\"do\":\"frames\",\"n\":1}\n";
  // A failed command makes the status 1, and the commands after it still run.
  EXPECT_EQ(Run(script), 1) << Output();
  EXPECT_NE(Output().find("screenshot needs"), std::string::npos) << Output();
  EXPECT_NE(Output().find("{\"do\":\"frames\",\"ok\":true"), std::string::npos) << Output();
}

}  // namespace
