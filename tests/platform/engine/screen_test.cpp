// The screen's safe area: insets from the edges that follow the screen's size, never a
// negative area, and a new engine starting from its own options.
#include <gtest/gtest.h>

#include "platform/engine/screen.h"
#include "tests/support/engine_fixture.h"

namespace {
using engine::SafeAreaInsets;
using engine::Screen;

class ScreenTest : public testing_support::EngineTest {};

TEST_F(ScreenTest, InsetsFollowTheScreenAndNeverLeaveANegativeArea) {
  struct Case {
    const char* name;
    int w, h;
    SafeAreaInsets insets;
    glm::vec4 safe;
  };
  const Case cases[] = {
      {"none", 540, 960, {}, {0, 0, 540, 960}},
      {"notch and home bar", 540, 960, {44, 0, 34, 0}, {0, 34, 540, 882}},
      {"landscape corners", 1280, 720, {0, 48, 20, 48}, {48, 20, 1184, 700}},
      {"larger than the screen", 100, 100, {80, 70, 80, 70}, {70, 80, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Screen::SetResolution(c.w, c.h);
    Screen::SetSafeAreaInsets(c.insets);
    EXPECT_EQ(Screen::safeArea(), c.safe);
    EXPECT_EQ(Screen::safeAreaInsets(), c.insets);
  }
  // A resized window keeps the insets, not the old rectangle.
  Screen::SetResolution(540, 960);
  Screen::SetSafeAreaInsets({44, 0, 34, 0});
  Screen::SetResolution(720, 1280);
  EXPECT_EQ(Screen::safeArea(), glm::vec4(0, 34, 720, 1202));
}

class ScreenOptionsTest : public testing_support::EngineTest {
 protected:
  engine::EngineOptions Options() override {
    engine::EngineOptions o = EngineTest::Options();
    o.screenWidth = 1080;
    o.screenHeight = 1920;
    o.safeAreaInsets = {120, 0, 60, 0};
    return o;
  }
};

TEST_F(ScreenOptionsTest, ANewEngineTakesItsInsetsAndForgetsARectangleSetBefore) {
  EXPECT_EQ(Screen::safeArea(), glm::vec4(0, 60, 1080, 1740));
  Screen::SetSafeArea({10, 10, 100, 100});
  Restart();
  EXPECT_EQ(Screen::safeArea(), glm::vec4(0, 60, 1080, 1740));
}

}  // namespace
