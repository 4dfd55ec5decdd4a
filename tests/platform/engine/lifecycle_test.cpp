// Hook order, activation, deferred destroy and weak references.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/engine.h"
#include "tests/support/engine_fixture.h"

namespace {
using namespace engine;
using testing_support::EngineTest;

// Points at the running test's event list, from SetUp to TearDown. Hooks that fire outside that
// span find null and record nothing.
std::vector<std::string>* g_events = nullptr;

// Turns each hook call into a "label:hook" entry, so a test can compare one list and check which
// hooks ran and in what order.
class Recorder : public Behaviour {
 public:
  // Read each time a hook fires, so a label set before Awake already shows in the first entry.
  std::string label = "r";
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationPause(bool p) override { Note(p ? "Pause" : "Resume"); }

 private:
  void Note(const char* e) {
    if (g_events) g_events->push_back(label + ":" + e);
  }
};

class LifecycleTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    g_events = &events;
  }
  void TearDown() override {
    // Cleared before the base teardown, so hooks fired from there record nothing, and no pointer
    // is left to a list that goes with the fixture.
    g_events = nullptr;
    EngineTest::TearDown();
  }
  std::vector<std::string> events;
};

TEST_F(LifecycleTest, HooksRunInFrameOrder) {
  auto* go = GameObject::Create("A");
  go->AddComponent<Recorder>();
  // Awake and OnEnable have run by the time AddComponent returns; Start waits for the first frame.
  EXPECT_EQ(events, (std::vector<std::string>{"r:Awake", "r:OnEnable"}));
  // The first frame gives Start, Update and LateUpdate, the second just Update and LateUpdate, as
  // Start runs once.
  Step();
  Step();
  // Deactivating gives the OnDisable, so Destroy adds just OnDestroy. Outside a frame the
  // destruction is done when Destroy returns, so the list can be compared without another Step.
  go->SetActive(false);
  Destroy(go);
  EXPECT_EQ(events, (std::vector<std::string>{"r:Awake", "r:OnEnable", "r:Start", "r:Update", "r:LateUpdate",
                                              "r:Update", "r:LateUpdate", "r:OnDisable", "r:OnDestroy"}));
}

TEST_F(LifecycleTest, ConstructionScopeDefersHooksUntilTheTreeIsBuilt) {
  {
    // Hooks are held back while the scope lives and run when it closes at the end of the block,
    // which leaves time to set fields on a component that has not woken yet.
    Engine::ConstructionScope scope;
    auto* go = GameObject::Create("A");
    auto* r = go->AddComponent<Recorder>();
    r->label = "set-before-awake";
    EXPECT_TRUE(events.empty());
  }
  EXPECT_EQ(events, (std::vector<std::string>{"set-before-awake:Awake", "set-before-awake:OnEnable"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivation) {
  auto* parent = GameObject::Create("P");
  // An inactive parent makes the child inactive in the hierarchy, so AddComponent runs no hook on
  // it and the Step passes it by.
  parent->SetActive(false);
  auto* child = GameObject::Create("C", parent->transform());
  child->AddComponent<Recorder>();
  Step();
  EXPECT_TRUE(events.empty());
  // Awake and OnEnable run inside this call; Start, Update and LateUpdate follow in the next
  // frame.
  parent->SetActive(true);
  EXPECT_EQ(events, (std::vector<std::string>{"r:Awake", "r:OnEnable"}));
  Step();
  EXPECT_EQ(events.back(), "r:LateUpdate");
}

TEST_F(LifecycleTest, DisabledBehaviourSkipsUpdateButStillWakes) {
  auto* go = GameObject::Create("A");
  auto* r = go->AddComponent<Recorder>();
  // The component was enabled when added, so Awake and OnEnable have already run and this adds
  // OnDisable at once. The frame after it adds nothing, not even Start.
  r->SetEnabled(false);
  Step();
  EXPECT_EQ(events, (std::vector<std::string>{"r:Awake", "r:OnEnable", "r:OnDisable"}));
  // The Start that was held back runs in the next frame, and the count below checks that it ran
  // exactly once.
  r->SetEnabled(true);
  Step();
  EXPECT_EQ(events.back(), "r:LateUpdate");
  EXPECT_EQ(std::count(events.begin(), events.end(), "r:Start"), 1);
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndEmptiesRefs) {
  struct SelfDestroyer : Behaviour {
    bool updatedAfterDestroy = false;
    bool destroyed = false;
    void Update() override {
      if (destroyed) updatedAfterDestroy = true;
      destroyed = true;
      // Inside a frame this just asks for the destruction; object and component last until the
      // frame ends.
      Destroy(gameObject());
      // Still usable for the rest of the frame.
      EXPECT_NE(gameObject()->transform(), nullptr);
    }
  };
  auto* go = GameObject::Create("A");
  auto* child = GameObject::Create("Child", go->transform());
  auto* s = go->AddComponent<SelfDestroyer>();
  // Destroying the root takes its child and components with it. After the Step the raw pointers
  // dangle, so the checks go through the refs, which turn empty.
  Ref<GameObject> ref(go), childRef(child);
  Ref<SelfDestroyer> compRef(s);
  Step();
  EXPECT_FALSE(ref);
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(compRef);
  EXPECT_EQ(GameObject::Find("A"), nullptr);
  // One more frame with the tree gone: an entry left behind for the freed component would be
  // reached here.
  Step();
}

// Outside a frame, a destruction asked for by a hook waits until the engine call that ran
// the hook returns: the call never goes on with an object freed under it.
TEST_F(LifecycleTest, DestroyInsideAnEngineCallWaitsUntilTheCallReturns) {
  // Asks for its own destruction while AddComponent is still running. Outside a frame AddComponent
  // then returns null; inside one the pointer stays good until the frame ends.
  struct DestroysOnAwake : Behaviour {
    void Awake() override { Destroy(this); }
  };
  struct DestroysObjectOnEnable : Behaviour {
    // Must be set before OnEnable runs, as the hook writes through it without a check.
    bool* aliveAfterDestroy = nullptr;
    void OnEnable() override {
      Destroy(gameObject());
      *aliveAfterDestroy = gameObject()->transform() != nullptr && !gameObject()->name().empty();
    }
  };
  auto* go = GameObject::Create("A");
  EXPECT_EQ(go->AddComponent<DestroysOnAwake>(), nullptr) << "AddComponent gives nothing once it is gone";
  EXPECT_EQ(go->GetComponent<DestroysOnAwake>(), nullptr);

  auto* parent = GameObject::Create("P");
  // Holds back the child's OnEnable, so that aliveAfterDestroy can be set after AddComponent
  // returns and before the hook needs it.
  parent->SetActive(false);
  auto* child = GameObject::Create("C", parent->transform());
  bool alive = false;
  child->AddComponent<DestroysObjectOnEnable>()->aliveAfterDestroy = &alive;
  Ref<GameObject> childRef(child);
  // Runs OnEnable on the child, which asks for the child's destruction while this call is still at
  // work on the tree.
  parent->SetActive(true);
  EXPECT_TRUE(alive) << "the hook's object lasts until SetActive returns";
  EXPECT_FALSE(childRef) << "and is gone once it has";

  // A component added inside a frame is destroyed with the frame's end, as any other.
  struct AddsInUpdate : Behaviour {
    Component* added = nullptr;
    void Update() override {
      // Adds one component over the object's life, however many frames run.
      if (!added) added = gameObject()->AddComponent<DestroysOnAwake>();
    }
  };
  auto* adder = GameObject::Create("B")->AddComponent<AddsInUpdate>();
  Step();
  // Compared with null and not followed: the component it points to went at the end of the frame.
  EXPECT_NE(adder->added, nullptr);
  EXPECT_EQ(adder->gameObject()->GetComponent<DestroysOnAwake>(), nullptr);
}

TEST_F(LifecycleTest, DestroyedComponentLeavesItsObject) {
  auto* go = GameObject::Create("A");
  auto* r = go->AddComponent<Recorder>();
  Ref<Recorder> ref(r);
  // No Step is needed, as Destroy outside a frame finishes before it returns. The component goes
  // and its object stays, so go can still be asked.
  Destroy(r);
  EXPECT_FALSE(ref);
  EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(events.back(), "r:OnDestroy");
}

TEST_F(LifecycleTest, PauseReachesActiveComponents) {
  auto* go = GameObject::Create("A");
  go->AddComponent<Recorder>();
  Engine::Get().SendApplicationPause(true);
  EXPECT_EQ(events.back(), "r:Pause");
}

TEST_F(LifecycleTest, ExceptionInAHookIsLoggedAndTheFrameGoesOn) {
  // Its throw must stop neither the frame nor the other component: the last entry being LateUpdate
  // shows that the phases after Update still ran.
  struct Thrower : Behaviour {
    void Update() override { throw std::runtime_error("boom"); }
  };
  GameObject::Create("T")->AddComponent<Thrower>();
  GameObject::Create("A")->AddComponent<Recorder>();
  Step();
  EXPECT_TRUE(log->Contains("boom"));
  EXPECT_EQ(events.back(), "r:LateUpdate");
}

TEST_F(LifecycleTest, FindByPathAndTag) {
  auto* root = GameObject::Create("Root");
  auto* child = GameObject::Create("Child", root->transform());
  child->SetTag("Player");
  EXPECT_EQ(GameObject::Find("Root/Child"), child);
  // A bare name finds an object below the root too, while a path must match its parent part:
  // "Other/Child" gives null although a Child exists.
  EXPECT_EQ(GameObject::Find("Child"), child);
  EXPECT_EQ(GameObject::Find("Other/Child"), nullptr);
  EXPECT_EQ(GameObject::FindWithTag("Player"), child);
  // Find passes over inactive objects, even when the path is right.
  child->SetActive(false);
  EXPECT_EQ(GameObject::Find("Root/Child"), nullptr);
}

TEST_F(LifecycleTest, WorldTransformFollowsParent) {
  auto* parent = GameObject::Create("P");
  parent->transform()->SetPosition({1, 0, 0});
  parent->transform()->SetLocalScale(glm::vec3(2.0f));
  auto* child = GameObject::Create("C", parent->transform());
  child->transform()->SetLocalPosition({1, 0, 0});
  // The parent's scale applies to the child's offset before its position is added: 1 + 2 * 1 = 3.
  EXPECT_NEAR(child->transform()->position().x, 3.0f, 1e-5);
  // With true the world pose is kept, so the child's own values take over what the parent gave:
  // position 3 and scale 2.
  child->transform()->SetParent(nullptr, true);
  EXPECT_NEAR(child->transform()->position().x, 3.0f, 1e-5);
  EXPECT_NEAR(child->transform()->localScale().x, 2.0f, 1e-5);
}

TEST_F(LifecycleTest, LookAtFacesTheTargetWithForward) {
  auto* go = GameObject::Create("A");
  // From the origin to a point on +x, forward becomes (1, 0, 0) and up stays +y.
  go->transform()->LookAt({5, 0, 0});
  auto f = go->transform()->forward();
  EXPECT_NEAR(f.x, 1.0f, 1e-5);
  EXPECT_NEAR(f.z, 0.0f, 1e-5);
  EXPECT_NEAR(go->transform()->up().y, 1.0f, 1e-5);
}

}  // namespace

namespace {
using namespace engine;
using testing_support::EngineTest;

class TransformCacheTest : public EngineTest {};

// World values are cached; every change up the chain must show through.
TEST_F(TransformCacheTest, CachedWorldPoseFollowsEveryChange) {
  auto* a = GameObject::Create("A");
  auto* b = GameObject::Create("B", a->transform());
  auto* c = GameObject::Create("C", b->transform());
  c->transform()->SetLocalPosition({0, 0, 1});
  // Each check also fills the cache before the next change; without these reads a value left stale
  // would not show.
  EXPECT_EQ(c->transform()->position(), glm::vec3(0, 0, 1));
  a->transform()->SetLocalPosition({5, 0, 0});
  EXPECT_EQ(c->transform()->position(), glm::vec3(5, 0, 1));
  // The scale of b doubles c's offset, z 1 to 2, and leaves the 5 that comes from a.
  b->transform()->SetLocalScale(glm::vec3(2.0f));
  EXPECT_EQ(c->transform()->position(), glm::vec3(5, 0, 2));
  // With false the local values are kept, so c lands at its own (0, 0, 1), and is back at (5, 0,
  // 2) once reattached.
  c->transform()->SetParent(nullptr, false);
  EXPECT_EQ(c->transform()->position(), glm::vec3(0, 0, 1));
  c->transform()->SetParent(b->transform(), false);
  EXPECT_EQ(c->transform()->position(), glm::vec3(5, 0, 2));
  // A quarter turn of a about y swings c's offset of 2 from +z to +x, so x is 5 + 2 = 7.
  a->transform()->SetLocalEulerAngles({0, 90, 0});
  EXPECT_NEAR(c->transform()->position().x, 7.0f, 1e-5);
}

// World rotations and inverse matrices are cached as well: after each change up the chain
// (read in between, so the caches are full), they must match the chain as it is now.
TEST_F(TransformCacheTest, CachedRotationAndInverseFollowEveryChange) {
  auto* a = GameObject::Create("A");
  auto* b = GameObject::Create("B", a->transform());
  auto* c = GameObject::Create("C", b->transform());
  c->transform()->SetLocalPosition({0, 1, 2});
  // The changes build on one another and their order matters. The first does nothing, which checks
  // the starting pose and fills the caches.
  std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"nothing", [] {}},
      {"root turned", [&] { a->transform()->SetLocalEulerAngles({0, 90, 0}); }},
      {"middle moved", [&] { b->transform()->SetLocalPosition({1, 2, 3}); }},
      {"middle rotated", [&] { b->transform()->Rotate({30, 0, 0}); }},
      {"root scaled", [&] { a->transform()->SetLocalScale(glm::vec3(2.0f)); }},
      {"reparented", [&] { c->transform()->SetParent(a->transform(), true); }},
      {"root placed in world", [&] { a->transform()->SetPosition({-3, 0, 4}); }},
  };
  for (auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    change();
    Transform* t = c->transform();
    glm::quat expected = t->localRotation();
    // Builds the world rotation afresh from local ones, each parent multiplied on the left up to
    // the root, so no cached world value enters the expected result.
    for (Transform* p = t->parent(); p; p = p->parent()) expected = p->localRotation() * expected;
    glm::quat got = t->rotation();
    // Compares component by component, which is stricter than comparing turns, as q and -q stand
    // for the same rotation.
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[i], expected[i], 1e-5f);
    const glm::vec3 point(1, -2, 0.5f);
    // Going to world space and back uses the matrix and its inverse; if one were stale, the point
    // would not return to itself.
    EXPECT_NEAR(glm::length(t->InverseTransformPoint(t->TransformPoint(point)) - point), 0.0f, 1e-4f);
    const glm::vec3 world(4, 5, 6);
    // The world position has to be converted under the parent's present pose, so a stale one would
    // put it elsewhere. It also leaves c with a new local position for the next change.
    t->SetPosition(world);
    EXPECT_NEAR(glm::length(t->position() - world), 0.0f, 1e-4f);
  }
}

}  // namespace

#include "platform/engine/automation.h"

namespace {
using namespace engine;
using testing_support::EngineTest;

class AutomationTest : public EngineTest {};

// A command never reaches an object before its Start has run.
TEST_F(AutomationTest, CommandsRunAfterPendingStarts) {
  struct Starter : Behaviour {
    bool started = false;
    void Start() override { started = true; }
  };
  auto* s = GameObject::Create("S")->AddComponent<Starter>();
  bool seenStarted = false;
  Automation::RegisterCommand("probe-start", [&](const Automation::Json&) {
    seenStarted = s->started;
    return Automation::Json::object();
  });
  // Runs the handler before returning, after the Start still pending for s. The frame count of 0
  // below shows that no frame was spent on it.
  auto r = Automation::Execute({{"do", "probe-start"}});
  EXPECT_TRUE(r["ok"].get<bool>());
  EXPECT_TRUE(seenStarted);
  EXPECT_EQ(Time::frameCount(), 0);
}

}  // namespace
