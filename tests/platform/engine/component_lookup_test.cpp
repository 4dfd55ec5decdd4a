// Component look-ups by class: the remembered casts must answer as dynamic_cast does for
// every dynamic class (bases, interfaces at an offset, unrelated classes), however many
// classes a table holds, and must not return components destroyed this frame. Searches of
// the objects remember their answers and must answer as a fresh walk after every change.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "platform/engine/engine.h"
#include "tests/support/engine_fixture.h"

namespace {
using namespace engine;
using testing_support::EngineTest;

struct Shape {
  virtual ~Shape() = default;
  int sides = 0;
};
struct Tagged {
  virtual ~Tagged() = default;
  int tag = 7;
};

class Body : public Behaviour {};
class Heavy : public Body {};
// The interface after the component: its part sits at an offset from the Component.
class Square : public Body, public Shape {
 public:
  Square() { sides = 4; }
};
// The interface first: the Component part itself sits at an offset.
class Triangle : public Shape, public Behaviour {
 public:
  Triangle() { sides = 3; }
};
class Marked : public Tagged, public Heavy, public Shape {};

template <int N>
class Numbered : public Body {};

class ComponentLookupTest : public EngineTest {};

TEST_F(ComponentLookupTest, AnswersAsDynamicCastForEveryClassAndAskedTwice) {
  auto* go = GameObject::Create("A");
  std::vector<Component*> all = {go->AddComponent<Body>(), go->AddComponent<Heavy>(), go->AddComponent<Square>(),
                                 go->AddComponent<Triangle>(), go->AddComponent<Marked>()};
  for (int pass = 0; pass < 2; ++pass) {  // the second pass reads what the first remembered
    for (Component* c : all) {
      SCOPED_TRACE(typeid(*c).name());
      EXPECT_EQ(CachedCast<Shape>(c), dynamic_cast<Shape*>(c));
      EXPECT_EQ(CachedCast<Tagged>(c), dynamic_cast<Tagged*>(c));
      EXPECT_EQ(CachedCast<Body>(c), dynamic_cast<Body*>(c));
      EXPECT_EQ(CachedCast<Heavy>(c), dynamic_cast<Heavy*>(c));
      EXPECT_EQ(CachedCast<Transform>(c), dynamic_cast<Transform*>(c));
      EXPECT_EQ(CachedCast<Behaviour>(c), dynamic_cast<Behaviour*>(c));
    }
  }
  // Through the object: the first of each class in the order they were added.
  EXPECT_EQ(go->GetComponent<Heavy>(), all[1]);
  EXPECT_EQ(go->GetComponent<Shape>()->sides, 4);
  EXPECT_EQ(go->GetComponents<Shape>().size(), 3u);
  EXPECT_EQ(go->GetComponent<Tagged>()->tag, 7);
  EXPECT_EQ(go->GetComponent<Transform>(), go->transform());
  EXPECT_EQ(go->GetComponents<Body>().size(), 4u);
}

template <int... N>
std::vector<Component*> AddNumbered(GameObject* go, std::integer_sequence<int, N...>) {
  return {go->AddComponent<Numbered<N>>()...};
}

TEST_F(ComponentLookupTest, ManyClassesInOneTableKeepTheirAnswers) {
  auto* go = GameObject::Create("A");
  std::vector<Component*> numbered = AddNumbered(go, std::make_integer_sequence<int, 60>());
  auto* square = go->AddComponent<Square>();
  // Every class met by one wanted class's table, then each asked again after it grew.
  for (Component* c : numbered) EXPECT_EQ(CachedCast<Shape>(c), nullptr);
  for (Component* c : numbered) EXPECT_EQ(CachedCast<Body>(c), static_cast<Body*>(c));
  EXPECT_EQ(CachedCast<Shape>(static_cast<Component*>(square)), static_cast<Shape*>(square));
  EXPECT_EQ(go->GetComponent<Numbered<59>>(), numbered[59]);
  EXPECT_EQ(go->GetComponent<Shape>(), static_cast<Shape*>(square));
  EXPECT_EQ(go->GetComponents<Body>().size(), 61u);
}

// A component destroyed in a frame stays in its object's list until the frame ends; no
// look-up may hand it out meanwhile. An object destroyed in a frame still answers for its
// own components until then, its Transform too.
class DestroysAndLooks : public Behaviour {
 public:
  Body* first = nullptr;
  std::vector<Body*> seen;
  Body* found = nullptr;
  Transform* transformSeen = nullptr;
  Transform* victimTransform = nullptr;
  void Update() override {
    Destroy(first);
    Destroy(first->gameObject()->GetComponent<Square>());
    seen = first->gameObject()->GetComponents<Body>();
    found = FindObjectOfType<Body>();
    if (auto* victim = GameObject::Find("Victim")) {
      Destroy(victim);
      transformSeen = victim->GetComponent<Transform>();
      victimTransform = victim->transform();
    }
  }
};

TEST_F(ComponentLookupTest, ComponentsDestroyedThisFrameAreNotFound) {
  auto* go = GameObject::Create("A");
  auto* first = go->AddComponent<Body>();
  go->AddComponent<Square>();
  auto* heavy = go->AddComponent<Heavy>();
  GameObject::Create("Victim");
  auto* looker = GameObject::Create("Looker")->AddComponent<DestroysAndLooks>();
  looker->first = first;
  EXPECT_EQ(FindObjectOfType<Body>(), first);
  Step();
  EXPECT_EQ(looker->seen, std::vector<Body*>{heavy});
  EXPECT_EQ(looker->found, heavy);
  EXPECT_NE(looker->victimTransform, nullptr);
  EXPECT_EQ(looker->transformSeen, looker->victimTransform);
  EXPECT_EQ(GameObject::Find("Victim"), nullptr);
  EXPECT_EQ(go->GetComponent<Body>(), heavy);
}

}  // namespace

namespace {
using namespace engine;
using testing_support::EngineTest;

class ObjectSearchTest : public EngineTest {};

// The remembered answer of a search must follow every change that can alter it.
TEST_F(ObjectSearchTest, FindObjectOfTypeFollowsEveryChangeOfTheObjects) {
  auto* a = GameObject::Create("A");
  auto* parent = GameObject::Create("Parent");
  EXPECT_EQ(FindObjectOfType<Heavy>(), nullptr);
  Heavy* first = a->AddComponent<Heavy>();
  EXPECT_EQ(FindObjectOfType<Heavy>(), first);
  Heavy* second = GameObject::Create("B")->AddComponent<Heavy>();
  EXPECT_EQ(FindObjectOfType<Heavy>(), first);
  a->SetActive(false);
  EXPECT_EQ(FindObjectOfType<Heavy>(), second);
  EXPECT_EQ(FindObjectOfType<Heavy>(true), first);
  a->SetActive(true);
  EXPECT_EQ(FindObjectOfType<Heavy>(), first);
  parent->SetActive(false);
  a->transform()->SetParent(parent->transform());  // now inactive through its parent
  EXPECT_EQ(FindObjectOfType<Heavy>(), second);
  a->transform()->SetParent(nullptr);
  EXPECT_EQ(FindObjectOfType<Heavy>(), first);
  Destroy(first);
  EXPECT_EQ(FindObjectOfType<Heavy>(), second);
  Destroy(second->gameObject());
  EXPECT_EQ(FindObjectOfType<Heavy>(), nullptr);
  EXPECT_EQ(FindObjectOfType<Heavy>(true), nullptr);
  Heavy* third = a->AddComponent<Heavy>();
  EXPECT_EQ(FindObjectOfType<Heavy>(), third);
  EXPECT_EQ(FindObjectsOfType<Body>(), std::vector<Body*>{third});
}

// A walk of every object, remembering nothing: what a search must answer.
template <class T>
std::vector<T*> WalkFor(bool includeInactive) {
  std::vector<T*> out;
  for (auto& go : Engine::Get().objects())
    if (!go->IsDestroyPending() && (includeInactive || go->activeInHierarchy())) go->AppendComponents(out);
  return out;
}

// A class searched through the list its instances keep; one derived from it is in that
// list too, but searched for by its own name it is found by walking the objects.
class Listed : public Heavy {
 public:
  using LiveListOwner = Listed;

 private:
  LiveList<Listed> _live{this};
};
class SubListed : public Listed {};

template <class T>
void ExpectSearchesAsAWalk() {
  for (bool inactive : {false, true}) {
    std::vector<T*> expected = WalkFor<T>(inactive);
    EXPECT_EQ(FindObjectsOfType<T>(inactive), expected) << "inactive " << inactive;
    EXPECT_EQ(FindObjectOfType<T>(inactive), expected.empty() ? nullptr : expected.front()) << "inactive " << inactive;
  }
}

// Every change that can alter a search, in turn, each asked of both searches in both modes
// right before and after (so a remembered answer is there to go stale), for a class found
// by walking the objects, one found through its live list and one derived from that.
TEST_F(ObjectSearchTest, SearchesAnswerAsAFreshWalkAfterEveryChange) {
  auto* a = GameObject::Create("A");
  auto* b = GameObject::Create("B");
  auto* parent = GameObject::Create("Parent");
  Heavy* onA = a->AddComponent<Heavy>();
  Listed* listedOnB = nullptr;
  GameObject* made = nullptr;
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"components added", [&] { listedOnB = b->AddComponent<Listed>(); b->AddComponent<SubListed>(); }},
      {"an object deactivated", [&] { a->SetActive(false); }},
      {"an object made", [&] { made = GameObject::Create("Made"); made->AddComponent<Listed>(); }},
      {"a listed one added to an older object", [&] { a->AddComponent<SubListed>(); a->AddComponent<Listed>(); }},
      {"an object activated", [&] { a->SetActive(true); }},
      {"the parent deactivated", [&] { parent->SetActive(false); }},
      {"an object moved under the inactive parent", [&] { b->transform()->SetParent(parent->transform()); }},
      {"the parent activated", [&] { parent->SetActive(true); }},
      {"a component disabled", [&] { listedOnB->SetEnabled(false); }},
      {"components destroyed", [&] { Destroy(onA); Destroy(listedOnB); }},
      {"a frame closes up the dead", [&] { Step(); }},
      {"an inactive object destroyed", [&] { made->SetActive(false); Destroy(made); }},
      {"another frame", [&] { Step(); }},
      {"components added to an inactive object", [&] { parent->SetActive(false); b->AddComponent<Listed>(); }},
      {"a whole tree destroyed", [&] { DestroyImmediate(parent); }},
  };
  auto check = [&](const char* when) {
    SCOPED_TRACE(when);
    ExpectSearchesAsAWalk<Body>();
    ExpectSearchesAsAWalk<Listed>();
    ExpectSearchesAsAWalk<SubListed>();
  };
  check("at first");
  for (auto& [what, change] : changes) {
    check(what);
    change();
    check(what);
  }
}

// The versions memos keep their answers on move for what can change those answers, and
// only then: a sibling put where it already is changes nothing, a new name matters to path
// searches (the tree version) and to no search by type (the search version).
TEST_F(ObjectSearchTest, VersionsMoveForTheChangesTheyStandFor) {
  auto* parent = GameObject::Create("Parent");
  auto* first = GameObject::Create("First");
  auto* second = GameObject::Create("Second");
  first->transform()->SetParent(parent->transform());
  second->transform()->SetParent(parent->transform());
  struct Case {
    const char* what;
    std::function<void()> change;
    bool tree, search;
  };
  const Case cases[] = {
      {"the last put last again", [&] { second->transform()->SetAsLastSibling(); }, false, false},
      {"the first put at its own index", [&] { first->transform()->SetSiblingIndex(0); }, false, false},
      {"the first put last", [&] { first->transform()->SetAsLastSibling(); }, true, true},
      {"the same name again", [&] { first->SetName("First"); }, false, false},
      {"a new name", [&] { first->SetName("Renamed"); }, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const uint64_t tree = Engine::TreeVersion(), search = Engine::SearchVersion();
    c.change();
    EXPECT_EQ(Engine::TreeVersion() != tree, c.tree);
    EXPECT_EQ(Engine::SearchVersion() != search, c.search);
  }
  EXPECT_EQ(parent->transform()->GetChild(0), second->transform());
  EXPECT_EQ(parent->transform()->GetChild(1), first->transform());
}

TEST_F(ObjectSearchTest, AnAnswerIsNotCarriedIntoTheNextEngine) {
  Heavy* before = GameObject::Create("A")->AddComponent<Heavy>();
  EXPECT_EQ(FindObjectOfType<Heavy>(), before);
  Restart();
  EXPECT_EQ(FindObjectOfType<Heavy>(), nullptr);
}

// Services are remembered per engine: the next engine makes its own.
struct Counter {
  int asks = 0;
};

TEST_F(ObjectSearchTest, ServicesBelongToTheirEngine) {
  EXPECT_EQ(Engine::Get().FindSubsystem<Counter>(), nullptr);
  Engine::Get().Subsystem<Counter>().asks = 5;
  EXPECT_EQ(Engine::Get().Subsystem<Counter>().asks, 5);
  EXPECT_EQ(Engine::Get().FindSubsystem<Counter>()->asks, 5);
  Restart();
  EXPECT_EQ(Engine::Get().FindSubsystem<Counter>(), nullptr);
  EXPECT_EQ(Engine::Get().Subsystem<Counter>().asks, 0);
}

}  // namespace
