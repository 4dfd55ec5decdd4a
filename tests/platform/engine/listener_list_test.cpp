// The listener list behind the UI toolkit's events and the service layer's: order, changes
// made while it is raised, a throwing listener.
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/debug.h"
#include "platform/engine/listener_list.h"
#include "platform/gui/unity_event.h"

namespace {

TEST(ListenerListTest, RaisesInOrderAndChangesMadeWhileRaisedWaitForTheNextRaise) {
  engine::ListenerList<int> list;
  std::vector<std::string> seen;
  int late = 0;
  int second = 0;
  list.AddListener([&](int v) {
    seen.push_back("first " + std::to_string(v));
    list.RemoveListener(second);                          // still runs this time
    late = list.AddListener([&](int) { seen.push_back("late"); });  // runs from the next raise
  });
  second = list.AddListener([&](int v) { seen.push_back("second " + std::to_string(v)); });
  list.Invoke(1);
  EXPECT_EQ(seen, (std::vector<std::string>{"first 1", "second 1"}));
  seen.clear();
  list.RemoveListener(late);  // the one added by the first raise; the second raise adds another
  list.Invoke(2);
  EXPECT_EQ(seen, (std::vector<std::string>{"first 2"}));
  EXPECT_EQ(list.ListenerCount(), 2);
  EXPECT_EQ(list.AddListener(nullptr), 0) << "an empty listener is not added";
  EXPECT_EQ(list.ListenerCount(), 2);
  list.RemoveAllListeners();
  EXPECT_EQ(list.ListenerCount(), 0);
}

TEST(ListenerListTest, AThrowingListenerIsLoggedAndTheOthersStillRun) {
  engine::LogCapture log;
  engine::ListenerList<> list;
  int after = 0;
  list.AddListener([] { throw std::runtime_error("boom"); });
  list.AddListener([&] { ++after; });
  list.Invoke();
  EXPECT_EQ(after, 1);
  EXPECT_TRUE(log.Has("Listener failed: boom"));
}

TEST(ListenerListTest, UnityEventIsTheUiToolkitsNameForIt) {
  static_assert(std::is_same_v<engine::UnityEvent<int>, engine::ListenerList<int>>);
}

}  // namespace
