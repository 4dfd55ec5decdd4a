// Results handed back on the main thread: frame and real-time waits, order, failures.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/engine/main_thread_queue.h"
#include "tests/support/engine_fixture.h"

namespace {
using namespace engine;
using testing_support::EngineTest;

class MainThreadQueueTest : public EngineTest {};

TEST_F(MainThreadQueueTest, WorkRunsInDueOrderOnLaterFrames) {
  MainThreadQueue queue("Test");
  std::vector<std::string> ran;
  // Posted first but due last, so the list shows that due time decides the order, not posting
  // order.
  queue.After(0.1, [&] { ran.push_back("after-0.1"); });
  queue.Post([&] { ran.push_back("next-a"); });
  queue.Post([&] { ran.push_back("frame-3"); }, 3);
  queue.Post([&] { ran.push_back("next-b"); });
  EXPECT_TRUE(ran.empty());  // never at once
  Step();
  EXPECT_EQ(ran, (std::vector<std::string>{"next-a", "next-b"}));
  // With the Step above this makes three frames, the wait given to "frame-3".
  Step(2);
  EXPECT_EQ(ran.back(), "frame-3");
  RunSeconds(0.1);
  EXPECT_EQ(ran.back(), "after-0.1");
  EXPECT_EQ(queue.Pending(), 0u);
}

TEST_F(MainThreadQueueTest, AThrowingCallbackIsLoggedAndTheRestRun) {
  MainThreadQueue queue("Test");
  int later = 0;
  bool reposted = false;
  queue.Post([] { throw std::runtime_error("bad answer"); });
  queue.Post([&] {
    ++later;
    // Posted while the queue is running its callbacks; were it run in the same pass, a callback
    // that reposts itself would never let the frame end.
    queue.Post([&] { reposted = true; });  // waits for a later frame
  });
  Step();
  EXPECT_EQ(later, 1);
  EXPECT_FALSE(reposted);
  // The message starts with the name given to the queue.
  EXPECT_TRUE(log->Contains("Test callback failed: bad answer"));
  Step();
  EXPECT_TRUE(reposted);
}

}  // namespace
