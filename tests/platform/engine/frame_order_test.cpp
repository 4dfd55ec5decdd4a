// The order of a frame's Start, Update and LateUpdate calls: the order components were
// added, whatever was activated, deactivated, disabled, moved or destroyed before or during
// the frame.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "tests/support/engine_fixture.h"

namespace {
using namespace engine;
using testing_support::EngineTest;

struct Call {
  int id;
  char hook;  // 'S'tart, 'U'pdate, 'L'ateUpdate
  bool operator==(const Call&) const = default;
};
std::vector<Call>* g_calls = nullptr;

// Notes its calls; runs a step of the test in its Update or Start when given one.
class Noter : public Behaviour {
 public:
  int id = 0;
  std::function<void()> onUpdate, onStart;
  void Start() override {
    g_calls->push_back({id, 'S'});
    if (onStart) onStart();
  }
  void Update() override {
    g_calls->push_back({id, 'U'});
    if (onUpdate) onUpdate();
  }
  void LateUpdate() override { g_calls->push_back({id, 'L'}); }
};
// Only a LateUpdate: learnt to have no Update.
class LateNoter : public Behaviour {
 public:
  int id = 0;
  void LateUpdate() override { g_calls->push_back({id, 'L'}); }
};
// No frame hook at all.
class Quiet : public Behaviour {};

class FrameOrderTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    g_calls = &calls;
  }
  void TearDown() override {
    EngineTest::TearDown();
    g_calls = nullptr;
  }
  Noter* Add(const char* name, Transform* parent = nullptr) {
    auto* n = GameObject::Create(name, parent)->AddComponent<Noter>();
    n->id = nextId++;
    return n;
  }
  std::vector<Call> Of(char hook) const {
    std::vector<Call> out;
    for (const Call& c : calls)
      if (c.hook == hook) out.push_back(c);
    return out;
  }
  std::vector<Call> calls;
  int nextId = 1;
};

std::vector<Call> Calls(std::initializer_list<int> ids, char hook) {
  std::vector<Call> out;
  for (int id : ids) out.push_back({id, hook});
  return out;
}

// Random changes between frames over a small forest of objects; each frame's Updates and
// LateUpdates must be every component then active and enabled, in the order they were added.
TEST_F(FrameOrderTest, EveryFrameRunsTheActiveComponentsInTheOrderTheyWereAdded) {
  std::mt19937 rng(12345);
  struct Tracked { Ref<Behaviour> c; int id; bool hasUpdate; };
  std::vector<Tracked> all;
  std::vector<Ref<GameObject>> objects;
  auto pick = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng); };
  auto live = [&] {
    std::vector<GameObject*> out;
    for (auto& r : objects)
      if (r) out.push_back(r.Get());
    return out;
  };
  auto addObject = [&] {
    auto alive = live();
    Transform* parent = !alive.empty() && pick(3) > 0 ? alive[pick(alive.size())]->transform() : nullptr;
    GameObject* go = GameObject::Create("o", parent);
    objects.emplace_back(go);
    for (size_t k = 0, n = 1 + pick(2); k < n; ++k) {
      const size_t kind = pick(4);
      if (kind == 3) { go->AddComponent<Quiet>(); continue; }
      if (kind == 2) {
        auto* l = go->AddComponent<LateNoter>();
        l->id = nextId++;
        all.push_back({l, l->id, false});
      } else {
        auto* u = go->AddComponent<Noter>();
        u->id = nextId++;
        all.push_back({u, u->id, true});
      }
    }
  };
  for (int i = 0; i < 30; ++i) addObject();

  for (int frame = 0; frame < 200; ++frame) {
    for (int change = 0, n = static_cast<int>(pick(4)); change < n; ++change) {
      auto alive = live();
      if (alive.empty()) break;
      GameObject* go = alive[pick(alive.size())];
      switch (pick(6)) {
        case 0: case 1: go->SetActive(!go->activeSelf()); break;
        case 2: {
          auto comps = go->GetComponents<Behaviour>();
          if (!comps.empty()) comps[pick(comps.size())]->SetEnabled(pick(2) == 0);
          break;
        }
        case 3: {
          GameObject* to = alive[pick(alive.size())];
          go->transform()->SetParent(pick(4) == 0 || to == go ? nullptr : to->transform());
          break;
        }
        case 4: if (pick(3) == 0) Destroy(go); break;
        case 5: addObject(); break;
      }
    }
    std::vector<Call> updates, lates;
    for (auto& t : all)
      if (t.c && t.c->isActiveAndEnabled()) {
        if (t.hasUpdate) updates.push_back({t.id, 'U'});
        lates.push_back({t.id, 'L'});
      }
    calls.clear();
    Step();
    ASSERT_EQ(Of('U'), updates) << "frame " << frame;
    ASSERT_EQ(Of('L'), lates) << "frame " << frame;
    // The engine's objects close up in the order they were made.
    std::vector<GameObject*> held;
    for (auto& go : Engine::Get().objects()) held.push_back(go.get());
    ASSERT_EQ(held, live()) << "frame " << frame;
  }
}

// Changes made by an Update reach the rest of the same walk as they always have: a component
// made active that comes later runs this frame, one that comes earlier from the next hook on.
TEST_F(FrameOrderTest, ChangesDuringTheWalkReachOnlyTheComponentsNotYetWalked) {
  Noter* earlier = Add("earlier");  // 1: switched on by the script, before it
  Noter* a = Add("a");              // 2: switched off and on again by the script
  Noter* script = Add("script");    // 3
  Noter* later = Add("later");      // 4: switched on by the script, after it
  Noter* off = Add("off");          // 5: switched off by the script
  Noter* gone = Add("gone");        // 6: destroyed at once by the script
  Step();
  earlier->gameObject()->SetActive(false);
  later->gameObject()->SetActive(false);
  Noter* made = nullptr;
  script->onUpdate = [&] {
    if (made) return;
    earlier->gameObject()->SetActive(true);
    later->gameObject()->SetActive(true);
    off->gameObject()->SetActive(false);
    a->gameObject()->SetActive(false);
    a->gameObject()->SetActive(true);
    DestroyImmediate(gone->gameObject());
    made = Add("made");  // 7: starts and runs from the next frame
  };
  calls.clear();
  Step();
  EXPECT_EQ(Of('U'), Calls({2, 3, 4}, 'U'));
  EXPECT_EQ(Of('L'), Calls({1, 2, 3, 4}, 'L'));
  calls.clear();
  Step();
  EXPECT_EQ(calls.front(), (Call{7, 'S'}));
  EXPECT_EQ(Of('U'), Calls({1, 2, 3, 4, 7}, 'U'));
  ASSERT_NE(made, nullptr);
}

// A component put back by an Update before the components after it: they all still run.
TEST_F(FrameOrderTest, AComponentPutBackDuringTheWalkLeavesTheRestOfItToRun) {
  Noter* script = Add("script");  // 1
  Noter* back = Add("back");      // 2: off the lists, switched on again by the script
  Add("last");                    // 3
  Step();
  back->gameObject()->SetActive(false);
  Step();
  script->onUpdate = [&] { back->gameObject()->SetActive(true); };
  calls.clear();
  Step();
  EXPECT_EQ(Of('U'), Calls({1, 2, 3}, 'U'));
  EXPECT_EQ(Of('L'), Calls({1, 2, 3}, 'L'));
}

// A component switched off and on many times between frames comes off the walk once and
// goes back to its own place; one switched off and destroyed before the walk is not called.
TEST_F(FrameOrderTest, ComponentsSwitchedOffAndOnAgainKeepTheirPlaces) {
  Noter* a = Add("a");
  Noter* b = Add("b");
  Add("c");
  Step();
  for (int i = 0; i < 3; ++i) {
    b->SetEnabled(false);
    b->SetEnabled(true);
  }
  b->SetEnabled(false);
  a->gameObject()->SetActive(false);
  a->gameObject()->SetActive(true);
  calls.clear();
  Step();
  EXPECT_EQ(Of('U'), Calls({1, 3}, 'U'));
  b->SetEnabled(true);
  calls.clear();
  Step();
  EXPECT_EQ(Of('U'), Calls({1, 2, 3}, 'U'));
  b->SetEnabled(false);
  b->SetEnabled(true);
  b->SetEnabled(false);
  Destroy(b->gameObject());
  a->SetEnabled(false);
  calls.clear();
  Step();
  EXPECT_EQ(Of('U'), Calls({3}, 'U'));
  a->SetEnabled(true);
  calls.clear();
  Step();
  EXPECT_EQ(Of('U'), Calls({1, 3}, 'U'));
}

// A Start that makes another component ready: one added later starts in the same pass, one
// added earlier in the next.
TEST_F(FrameOrderTest, AStartReachesLaterComponentsInTheSamePass) {
  auto* parkedEarly = GameObject::Create("parked-early");
  parkedEarly->SetActive(false);
  Noter* early = Add("early", parkedEarly->transform());  // 1
  Noter* opener = Add("opener");                           // 2
  auto* parkedLate = GameObject::Create("parked-late");
  parkedLate->SetActive(false);
  Noter* late = Add("late", parkedLate->transform());      // 3
  opener->onStart = [&] {
    parkedEarly->SetActive(true);
    parkedLate->SetActive(true);
  };
  EXPECT_EQ(Engine::Get().StartPending(), 2);
  EXPECT_EQ(calls, (std::vector<Call>{{2, 'S'}, {3, 'S'}}));
  EXPECT_EQ(Engine::Get().StartPending(), 1);
  EXPECT_EQ(calls.back(), (Call{1, 'S'}));
  EXPECT_EQ(Engine::Get().StartPending(), 0);
  (void)early, (void)late;
}

}  // namespace
