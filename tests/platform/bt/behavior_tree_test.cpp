// The behaviour-tree runtime: composite results, one tick per frame, events, shared
// variables and broken assets, on small trees of scripted leaves.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/bt/behavior_tree.h"
#include "platform/bt/composites.h"
#include "platform/bt/task_registry.h"
#include "tests/support/engine_fixture.h"

namespace {
using bt::TaskStatus;
using nlohmann::json;

// What every scripted leaf did, by its "id".
struct Trace {
  // Keyed by id and not by task, so two leaves with the same id add to the same counts.
  std::map<std::string, int> awakes, starts, updates, ends;
};
Trace g_trace;

// A leaf that returns the statuses of its "script" in turn ("S", "F", "R"), the last
// one for ever after.
class Scripted : public bt::Action {
 public:
  std::string id, script = "S";
  // Points at the tree's shared variable and is not owned here. It stays null in a plain Scripted
  // leaf, which then counts nothing.
  bt::SharedInt* counter = nullptr;
  void Bind(bt::TaskParams& p) override {
    p.String("id", id);
    p.String("script", script);
    // A plain leaf must not ask for "counter", since its JSON has none. Only a Counting leaf turns
    // the flag on.
    if (p_hasCounter) p.Shared("counter", counter);
  }
  void OnAwake() override { g_trace.awakes[id]++; }
  void OnStart() override { g_trace.starts[id]++; }
  void OnEnd() override { g_trace.ends[id]++; }
  TaskStatus OnUpdate() override {
    // The place in the script is the number of updates already traced for this id. It therefore
    // survives a restart of the leaf, and clearing g_trace rewinds the script.
    int n = g_trace.updates[id]++;
    if (counter) counter->Value()++;
    // Stops at the last character: "RRS" gives R, R, S, S and so on. The script needs at least one
    // character, and one other than S or F counts as running.
    char c = script[std::min<size_t>(n, script.size() - 1)];
    return c == 'S' ? TaskStatus::Success : c == 'F' ? TaskStatus::Failure : TaskStatus::Running;
  }
  static inline bool p_hasCounter = false;
};

// The same leaf under a second task name, for trees whose leaf has to name a shared variable.
class Counting : public Scripted {
 public:
  void Bind(bt::TaskParams& p) override {
    // The flag is static and so shared by the Scripted leaves. It is on just for this call, or the
    // next plain leaf to bind would ask for a counter too.
    p_hasCounter = true;
    Scripted::Bind(p);
    p_hasCounter = false;
  }
};

json Leaf(const std::string& id, const std::string& script) { return {{"task", "Scripted"}, {"id", id}, {"script", script}}; }
// The fields of extra become the node's own parameters, beside its type and children. An empty
// list still writes a "children" array, which the child-count cases rely on.
json Node(const std::string& type, std::vector<json> children, json extra = json::object()) {
  extra["task"] = type;
  extra["children"] = children;
  return extra;
}

class BehaviorTreeTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The trace is global and outlives a test, so old counts would shift the scripts of the next
    // one.
    g_trace = {};
    // Task types have to be registered before a tree that names them is installed, or the install
    // fails as an unknown task type.
    bt::TaskRegistry::RegisterTask<Scripted>("Scripted");
    bt::TaskRegistry::RegisterTask<Counting>("Counting");
    auto* go = engine::GameObject::Create("Runner");
    runner = go->AddComponent<bt::BehaviorTree>();
  }
  // False covers a rejection at either step, since SetBehavior also gives false for a null asset.
  bool Install(json root, json variables = json::array()) {
    return runner->SetBehavior(bt::TreeAsset::FromJson("Test", {{"variables", variables}, {"root", root}}));
  }
  // Root result after each of `frames` frames.
  std::string Run(int frames) {
    std::string out;
    for (int i = 0; i < frames; ++i) {
      Step();
      // The first letter of the status name stands for the frame, so three frames can read "RRS".
      out += bt::ToString(runner->ExecutionStatus())[0];
    }
    return out;
  }
  bt::BehaviorTree* runner = nullptr;
};

struct CompositeCase {
  const char* name;
  json root;
  int frames;
  const char* results;  // root status per frame: S, F, R; I before a result
};

TEST_F(BehaviorTreeTest, CompositesCombineChildResults) {
  // Scripts advance once per tick of their leaf. In the last parallel case a gives R, S and b
  // gives R, R, S, so the node waits on b and succeeds in frame 3. In "repeater ends on failure"
  // the first run's success only keeps the repeater running, and the second run's F ends it.
  const CompositeCase cases[] = {
      {"sequence succeeds after all", Node("Sequence", {Leaf("a", "S"), Leaf("b", "S")}), 2, "SS"},
      {"sequence fails at first failure", Node("Sequence", {Leaf("a", "F"), Leaf("b", "S")}), 1, "F"},
      {"sequence waits on running child", Node("Sequence", {Leaf("a", "RRS"), Leaf("b", "S")}), 3, "RRS"},
      {"selector succeeds at first success", Node("Selector", {Leaf("a", "F"), Leaf("b", "S")}), 1, "S"},
      {"selector fails after all fail", Node("Selector", {Leaf("a", "F"), Leaf("b", "F")}), 1, "F"},
      {"parallel fails when one fails", Node("Parallel", {Leaf("a", "RRR"), Leaf("b", "RF")}), 2, "RF"},
      {"parallel succeeds when all succeed", Node("Parallel", {Leaf("a", "RS"), Leaf("b", "RRS")}), 3, "RRS"},
      {"inverter swaps", Node("Inverter", {Leaf("a", "RS")}), 2, "RF"},
      {"repeater counts runs, one per tick", Node("Repeater", {Leaf("a", "S")}, {{"count", 3}}), 3, "RRS"},
      {"repeater ends on failure", Node("Repeater", {Leaf("a", "SF")}, {{"repeatForever", true}, {"endOnFailure", true}}), 2, "RF"},
      {"repeater forever keeps running", Node("Repeater", {Leaf("a", "F")}, {{"repeatForever", true}}), 4, "RRRR"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases reuse the ids a and b, so their scripts have to be rewound between cases.
    g_trace = {};
    runner->restartWhenComplete = true;
    ASSERT_TRUE(Install(c.root));
    EXPECT_EQ(Run(c.frames), c.results);
  }
}

TEST_F(BehaviorTreeTest, WakesOnceAndEndsEveryExecution) {
  ASSERT_TRUE(Install(Node("Repeater", {Node("Sequence", {Leaf("a", "S"), Leaf("b", "RS")})}, {{"count", 2}})));
  // b's script is per id: R on its first tick, S afterwards.
  EXPECT_EQ(Run(5), "RRSSS");  // a,b(R) | b(S) | a,b(S) -> done; stays done
  // Waking belongs to the installed tree, starting and ending to an execution. The repeater runs
  // the sequence twice, so b starts and ends twice, and its three updates give R, S, S.
  EXPECT_EQ(g_trace.awakes["a"], 1);
  EXPECT_EQ(g_trace.starts["b"], 2);
  EXPECT_EQ(g_trace.ends["b"], 2);
  EXPECT_EQ(g_trace.updates["b"], 3);
}

TEST_F(BehaviorTreeTest, ReevaluatingSequenceAbortsTheRunningChildWhenAnEarlierOneFails) {
  // With "reevaluate" the guard is ticked again each frame although it has already succeeded. Its
  // S, S, F lets walk run for two frames and then ends it.
  ASSERT_TRUE(Install(Node("Sequence", {Leaf("guard", "SSF"), Leaf("walk", "R")}, {{"reevaluate", true}})));
  EXPECT_EQ(Run(3), "RRF");
  EXPECT_EQ(g_trace.updates["guard"], 3);
  EXPECT_EQ(g_trace.starts["walk"], 1);  // one execution, kept across frames
  EXPECT_EQ(g_trace.ends["walk"], 1);    // aborted when the guard failed
}

TEST_F(BehaviorTreeTest, DisabledRunnerDoesNotTickAndRestartsFromTheRoot) {
  ASSERT_TRUE(Install(Node("Sequence", {Leaf("a", "S"), Leaf("b", "R")})));
  Run(2);
  runner->SetEnabled(false);
  EXPECT_EQ(g_trace.ends["b"], 1);  // the running branch is aborted
  Run(3);
  // Still the two updates from before the switch: the three disabled frames added none.
  EXPECT_EQ(g_trace.updates["b"], 2);
  runner->SetEnabled(true);
  Run(1);
  // a had succeeded once and the sequence was waiting at b, so a second update of a means the tree
  // began again at the root. It did not wake again, so the tasks were kept and not rebuilt.
  EXPECT_EQ(g_trace.updates["a"], 2);
  EXPECT_EQ(g_trace.awakes["a"], 1);
}

// A leaf that switches its own runner off, as a unit's victory does.
class SwitchOff : public bt::Action {
 public:
  TaskStatus OnUpdate() override {
    // Switches the runner off while its own tick is still on the call stack, so the abort has to
    // wait until the tick returns.
    Owner()->SetEnabled(false);
    return TaskStatus::Running;
  }
};

TEST_F(BehaviorTreeTest, DisablingFromInsideATickAbortsAfterTheTick) {
  bt::TaskRegistry::RegisterTask<SwitchOff>("SwitchOff");
  // The switch sits between two running leaves: a is ticked before it and b after it, so an update
  // of b shows that the tick was not cut short.
  ASSERT_TRUE(Install(Node("Parallel", {Leaf("a", "R"), {{"task", "SwitchOff"}}, Leaf("b", "R")})));
  Run(1);
  EXPECT_FALSE(runner->enabled());
  EXPECT_EQ(g_trace.updates["b"], 1);  // the tick finished first
  EXPECT_EQ(g_trace.ends["a"], 1);     // then the running branch was aborted, once
  EXPECT_EQ(g_trace.ends["b"], 1);
  Run(2);
  EXPECT_EQ(g_trace.updates["a"], 1);
}

TEST_F(BehaviorTreeTest, EventSwitchesToItsBranchOnce) {
  ASSERT_TRUE(Install(Node("Repeater",
                           {Node("Selector", {Node("Sequence", {{{"task", "HasReceivedEvent"}, {"eventName", "Complete"}},
                                                               Leaf("victory", "S")}),
                                              Leaf("fight", "S")})},
                           {{"repeatForever", true}})));
  Run(2);
  EXPECT_EQ(g_trace.updates["fight"], 2);
  runner->SendEvent("Other");
  Run(1);
  runner->SendEvent("Complete");
  // The first of these frames takes the victory branch and uses the event up, and the second falls
  // back to fight. With two frames at the start and one after "Other", fight reaches 4.
  Run(2);
  EXPECT_EQ(g_trace.updates["victory"], 1);
  EXPECT_EQ(g_trace.updates["fight"], 4);

  int heard = 0;
  int id = runner->RegisterEvent("Complete", [&] { heard++; });
  // The handler runs inside SendEvent, with no frame needed. Once its id is unregistered, the
  // second send adds nothing.
  runner->SendEvent("Complete");
  runner->UnregisterEvent(id);
  runner->SendEvent("Complete");
  EXPECT_EQ(heard, 1);
}

TEST_F(BehaviorTreeTest, TasksShareVariablesByName) {
  json counter = {{"task", "Counting"}, {"id", "c"}, {"counter", "hits"}};
  // Both leaves name the same variable and are ticked in one frame, so its value goes from 5 to 7.
  ASSERT_TRUE(Install(Node("Sequence", {counter, counter}), json::array({{{"name", "hits"}, {"type", "SharedInt"}, {"value", 5}}})));
  Run(1);
  ASSERT_NE(runner->GetVariable<bt::SharedInt>("hits"), nullptr);
  EXPECT_EQ(runner->GetVariable<bt::SharedInt>("hits")->Value(), 7);
}

TEST_F(BehaviorTreeTest, BrokenAssetsAreReportedAndInstallNothing) {
  // A good tree goes in first, so the end of the test can show that the failed installs did not
  // replace it.
  ASSERT_TRUE(Install(Leaf("ok", "S")));
  const struct {
    const char* name;
    json root;
    json variables;
    const char* error;
  } cases[] = {
      {"unknown task", {{"task", "Dance"}}, json::array(), "unknown task type"},
      {"bad parameter", {{"task", "Scripted"}, {"id", 3}}, json::array(), "'id' must be a text"},
      {"missing variable", {{"task", "Counting"}, {"counter", "nope"}}, json::array(), "names no variable 'nope'"},
      {"wrong kind", {{"task", "Counting"}, {"counter", "f"}}, json::array({{{"name", "f"}, {"type", "SharedFloat"}}}), "wrong kind"},
      {"unknown variable type", Leaf("x", "S"), json::array({{{"name", "f"}, {"type", "SharedThing"}}}), "unknown variable type"},
      {"decorator without child", Node("Inverter", {}), json::array(), "takes 1 children, has 0"},
      {"leaf with child", Node("Scripted", {Leaf("x", "S")}), json::array(), "takes 0 children, has 1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, a message left by an earlier case could satisfy the check.
    log->Clear();
    EXPECT_FALSE(Install(c.root, c.variables));
    EXPECT_TRUE(log->Contains(c.error));
  }
  EXPECT_FALSE(runner->SetBehavior(nullptr));
  Run(1);
  EXPECT_EQ(g_trace.updates["ok"], 1);  // the earlier tree is still installed
}

// Leaves that count how many of them exist: one placed inside the tree's block (with an
// alignment above the usual), one that only has a factory and lives on the heap.
int g_living = 0;
class Placed : public Scripted {
 public:
  Placed() { g_living++; }
  ~Placed() override { g_living--; }
  // Raises the alignment of the whole class to 64, which the address check in the test depends on.
  alignas(64) float wide[16] = {};
};
class Made : public Scripted {
 public:
  Made() { g_living++; }
  ~Made() override { g_living--; }
};

TEST_F(BehaviorTreeTest, TasksInTheBlockAndTasksOfAFactoryTickTogetherAndGoOnce) {
  bt::TaskRegistry::RegisterTask<Placed>("Placed");
  // The factory hands over a unique_ptr, so these tasks are freed separately from those in the
  // block. The living count would show one that was leaked or destroyed twice.
  bt::TaskRegistry::RegisterTask("Made", [] { return std::make_unique<Made>(); });
  auto leaf = [](const char* type, const char* id, const char* script) {
    return json{{"task", type}, {"id", id}, {"script", script}};
  };
  g_living = 0;
  json root = Node("Sequence", {leaf("Placed", "p1", "S"), Node("Selector", {leaf("Made", "m", "F"), leaf("Placed", "p2", "S")}),
                                leaf("Made", "m2", "RS")});
  ASSERT_TRUE(Install(root));
  // Counts the four leaves p1, m, p2 and m2. The sequence and the selector do not touch the
  // counter.
  EXPECT_EQ(g_living, 4);
  // In frame 1 p1 succeeds, m fails, p2 succeeds for the selector, and m2 is still running. In
  // frame 2 only m2 is ticked, and it succeeds.
  EXPECT_EQ(Run(2), "RS");
  EXPECT_EQ(g_trace.updates["p1"], 1);  // the sequence waits at m2 the second frame
  EXPECT_EQ(g_trace.updates["m"], 1);
  EXPECT_EQ(g_trace.updates["p2"], 1);
  EXPECT_EQ(g_trace.updates["m2"], 2);

  // Points into the installed tree, so it must not be used after the later Install that replaces
  // that tree.
  bt::Task* top = runner->Root();
  ASSERT_EQ(top->ChildCount(), 3u);
  EXPECT_EQ(top->TypeName(), "Sequence");
  EXPECT_EQ(top->Child(1)->TypeName(), "Selector");
  EXPECT_EQ(top->Child(1)->Child(1)->TypeName(), "Placed");
  EXPECT_EQ(reinterpret_cast<uintptr_t>(top->Child(0)) % alignof(Placed), 0u);

  // A broken tree gives back what it had built; the installed one stays.
  EXPECT_FALSE(Install(Node("Sequence", {leaf("Placed", "x", "S"), leaf("Made", "y", "S"), {{"task", "Dance"}}})));
  EXPECT_EQ(g_living, 4);
  ASSERT_TRUE(Install(leaf("Made", "only", "S")));
  // Replacing the tree destroys its four leaves, which leaves just the new one.
  EXPECT_EQ(g_living, 1);
  engine::Destroy(runner->gameObject());
  // The count is read after a Step, which gives the engine a frame to carry out the destruction.
  Step();
  EXPECT_EQ(g_living, 0);
}

TEST_F(BehaviorTreeTest, TreeAssetsLoadFromTheAssetsFolder) {
  EXPECT_EQ(bt::TreeAsset::Load("NoSuchTree"), nullptr);
  EXPECT_TRUE(log->Contains("NoSuchTree"));
}

}  // namespace
