// Touch input: with multi-touch off a second finger is ignored while the first is down.
#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "tests/support/engine_fixture.h"

namespace {
using namespace engine;
using testing_support::EngineTest;

class InputTest : public EngineTest {};

TEST_F(InputTest, WithMultiTouchOffASecondFingerIsIgnored) {
  for (bool multiTouch : {true, false}) {
    SCOPED_TRACE(multiTouch);
    Input::SetMultiTouchEnabled(multiTouch);
    InputInjector::TouchDown({10, 10}, 0);
    InputInjector::TouchDown({50, 50}, 1);
    Step();
    EXPECT_EQ(Input::touchCount(), multiTouch ? 2 : 1);
    InputInjector::TouchMove({60, 60}, 1);
    InputInjector::TouchUp({60, 60}, 1);
    InputInjector::TouchUp({10, 10}, 0);
    Step(3);
    EXPECT_EQ(Input::touchCount(), 0);
    // Once the first finger is up, the next press counts whichever finger it is.
    InputInjector::TouchDown({20, 20}, 1);
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    InputInjector::TouchUp({20, 20}, 1);
    Step(2);
  }
  Restart();
  EXPECT_TRUE(Input::multiTouchEnabled());
}

}  // namespace
