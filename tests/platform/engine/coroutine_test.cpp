// Coroutines: waits on scaled and real time, frames, conditions, nesting, stopping.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "tests/support/engine_fixture.h"

namespace {
using namespace engine;
using testing_support::EngineTest;

// Each coroutine on Host appends a word to trace around its waits, so the order and length of
// trace show when the engine resumed it. CoroutineTest makes a new host before each test.
// StartCoroutine runs a body up to its first wait, and Step or RunSeconds then moves the engine on
// until the next resume is due.
class Host : public Behaviour {
 public:
  std::vector<std::string> trace;

  Coroutine Scaled(float s) {
    co_await WaitForSeconds(s);
    trace.push_back("scaled");
  }
  Coroutine Real(float s) {
    co_await WaitForSecondsRealtime(s);
    trace.push_back("real");
  }
  Coroutine Frames() {
    trace.push_back("f0");
    co_await NextFrame();
    trace.push_back("f1");
    co_await NextFrame();
    trace.push_back("f2");
  }
  Coroutine Child() {
    trace.push_back("child-start");
    co_await WaitForSeconds(0.1f);
    trace.push_back("child-end");
  }
  Coroutine Parent() {
    trace.push_back("parent-start");
    co_await Child();
    trace.push_back("parent-end");
  }
  // The lambda copies the pointer, not the bool, so each check sees the caller's current value.
  // The bool must therefore outlive the wait.
  Coroutine Until(const bool* flag) {
    co_await WaitUntil([flag] { return *flag; });
    trace.push_back("until");
  }
  Coroutine AtEndOfFrame() {
    co_await EndOfFrame();
    trace.push_back("eof");
  }
};

class CoroutineTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    host = GameObject::Create("Host")->AddComponent<Host>();
  }
  Host* host = nullptr;
};

TEST_F(CoroutineTest, RunsAtOnceUpToTheFirstWait) {
  host->StartCoroutine(host->Frames());
  EXPECT_EQ(host->trace, (std::vector<std::string>{"f0"}));
  Step();
  EXPECT_EQ(host->trace.back(), "f1");
  Step();
  EXPECT_EQ(host->trace.back(), "f2");
}

TEST_F(CoroutineTest, TimeScaleZeroStallsScaledWaitsButNotRealTimeWaits) {
  host->StartCoroutine(host->Scaled(0.5f));
  host->StartCoroutine(host->Real(0.5f));
  // Both waits are pending by now. One real second passes the 0.5 s real-time wait but adds
  // nothing to scaled time, so the later 0.6 s at scale 1 has to cover the whole scaled wait.
  Time::SetTimeScale(0.0f);
  RunSeconds(1.0);
  EXPECT_EQ(host->trace, (std::vector<std::string>{"real"}));
  Time::SetTimeScale(1.0f);
  RunSeconds(0.6);
  EXPECT_EQ(host->trace, (std::vector<std::string>{"real", "scaled"}));
}

TEST_F(CoroutineTest, ScaledWaitEndsOnTime) {
  host->StartCoroutine(host->Scaled(0.5f));
  RunSeconds(0.45);
  EXPECT_TRUE(host->trace.empty());
  // The total is now 0.55 s, so the wait must have ended between 0.45 s and 0.55 s.
  RunSeconds(0.1);
  EXPECT_EQ(host->trace.size(), 1u);
}

TEST_F(CoroutineTest, NestedCoroutineRunsToItsEndFirst) {
  host->StartCoroutine(host->Parent());
  // Awaiting Child starts it at once, so both start words are there before any frame runs.
  EXPECT_EQ(host->trace, (std::vector<std::string>{"parent-start", "child-start"}));
  RunSeconds(0.2);
  EXPECT_EQ(host->trace, (std::vector<std::string>{"parent-start", "child-start", "child-end", "parent-end"}));
}

TEST_F(CoroutineTest, WaitUntilAndEndOfFrame) {
  bool flag = false;
  host->StartCoroutine(host->Until(&flag));
  host->StartCoroutine(host->AtEndOfFrame());
  Step();
  EXPECT_EQ(host->trace, (std::vector<std::string>{"eof"}));
  flag = true;
  Step();
  EXPECT_EQ(host->trace.back(), "until");
}

TEST_F(CoroutineTest, StopsWhenTheObjectIsDeactivatedOrDestroyed) {
  auto h = host->StartCoroutine(host->Scaled(0.1f));
  host->gameObject()->SetActive(false);
  EXPECT_FALSE(h.Running());
  // Switching the object back on must not revive the coroutine; the 0.5 s run is well past its 0.1
  // s wait.
  host->gameObject()->SetActive(true);
  RunSeconds(0.5);
  EXPECT_TRUE(host->trace.empty());

  auto* other = GameObject::Create("Other")->AddComponent<Host>();
  other->StartCoroutine(other->Parent());
  // Parent is suspended inside Child's 0.1 s wait here. The run below passes the moment when that
  // wait would have ended.
  Destroy(other->gameObject());
  RunSeconds(0.5);  // the nested child frame goes with its parent, nothing resumes
}

TEST_F(CoroutineTest, StopCoroutineAndStartOnInactiveObject) {
  auto h = host->StartCoroutine(host->Scaled(0.1f));
  host->StopCoroutine(h);
  RunSeconds(0.3);
  EXPECT_TRUE(host->trace.empty());
  host->gameObject()->SetActive(false);
  auto none = host->StartCoroutine(host->Scaled(0.1f));
  EXPECT_FALSE(none.Running());
  EXPECT_TRUE(log->Contains("inactive"));
}

}  // namespace
