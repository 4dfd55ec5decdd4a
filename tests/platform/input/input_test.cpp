// Touch input: with multi-touch off a second finger is ignored while the first is down;
// an observer (a session recorder) sees every event as it is handed over; key names.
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

TEST_F(InputTest, AnObserverSeesEveryEventInOrderUntilItIsRemoved) {
  std::vector<InjectedInput> seen;
  InputInjector::SetObserver([&seen](const InjectedInput& e) { seen.push_back(e); });
  InputInjector::TouchDown({10, 20});
  InputInjector::TouchMove({15.5f, 25}, 0);
  InputInjector::TouchUp({16, 26});
  InputInjector::KeyDown(KeyCode::Escape);
  InputInjector::KeyUp(KeyCode::Escape);
  Step(3);
  InputInjector::SetObserver(nullptr);
  InputInjector::TouchDown({1, 1});
  InputInjector::TouchUp({1, 1});
  Step(2);
  ASSERT_EQ(seen.size(), 5u);
  EXPECT_EQ(seen[0].kind, InjectedInput::Down);
  EXPECT_EQ(seen[1].kind, InjectedInput::Move);
  EXPECT_EQ(seen[1].point, glm::vec2(15.5f, 25));
  EXPECT_EQ(seen[2].kind, InjectedInput::Up);
  EXPECT_EQ(seen[3].kind, InjectedInput::KeyDown);
  EXPECT_EQ(seen[4].key, KeyCode::Escape);
}

TEST(KeyNameTest, EveryKeyNameReadsBackAndAnUnknownNameIsNone) {
  for (int k = static_cast<int>(KeyCode::Escape); k <= static_cast<int>(KeyCode::W); ++k) {
    KeyCode key = static_cast<KeyCode>(k);
    EXPECT_EQ(KeyFromName(KeyName(key)), key) << KeyName(key);
  }
  EXPECT_EQ(KeyFromName("escape"), KeyCode::None);
  EXPECT_EQ(KeyFromName(""), KeyCode::None);
}

}  // namespace
