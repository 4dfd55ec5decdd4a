// Queries see colliders where their transforms are now though only changed transforms are
// synced (moved parents, colliders moved while disabled, transforms destroyed while
// listed), and overlaps decide near-touching shapes as the contact solver does (boxes
// with corners rounded by their margin).
#include <array>
#include <random>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "platform/engine/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/layer_mask.h"
#include "tests/support/engine_fixture.h"

using namespace engine;

namespace {

class QuerySyncTest : public testing_support::EngineTest {
 protected:
  BoxCollider* Box(const std::string& name, glm::vec3 pos, Transform* parent = nullptr) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetPosition(pos);
    return go->AddComponent<BoxCollider>();  // 1 x 1 x 1
  }
  // Names of what a unit cube at `at` overlaps, in order.
  std::string At(glm::vec3 at) {
    std::array<Collider*, 8> out{};
    int n = Physics::OverlapBoxNonAlloc(at, glm::vec3(0.5f), out);
    std::string names;
    for (int i = 0; i < n; ++i) names += (names.empty() ? "" : ",") + out[i]->name();
    return names;
  }
};

TEST_F(QuerySyncTest, MovedParentsDisabledMovesAndDestroyedTransforms) {
  GameObject* squad = GameObject::Create("Squad");
  Box("A", {0, 0, 0}, squad->transform());
  BoxCollider* b = Box("B", {10, 0, 0});
  Step();
  EXPECT_EQ(At({0, 0, 0}), "A");
  squad->transform()->SetPosition({0, 0, 20});  // only the parent changed
  EXPECT_EQ(At({0, 0, 0}), "");
  EXPECT_EQ(At({0, 0, 20}), "A");

  b->SetEnabled(false);
  b->transform()->SetPosition({-10, 0, 0});
  EXPECT_EQ(At({-10, 0, 0}), "");
  b->SetEnabled(true);
  EXPECT_EQ(At({-10, 0, 0}), "B");
  EXPECT_EQ(At({10, 0, 0}), "");

  // Listed as changed, then destroyed before any query: the next sync skips it.
  BoxCollider* c = Box("C", {5, 0, 5});
  EXPECT_EQ(At({5, 0, 5}), "C");
  c->transform()->SetPosition({6, 0, 6});
  DestroyImmediate(c->gameObject());
  squad->transform()->SetPosition({0, 0, 30});
  EXPECT_EQ(At({6, 0, 6}), "");
  EXPECT_EQ(At({0, 0, 30}), "A");
  Step();
  EXPECT_EQ(At({0, 0, 30}), "A");
}

// Between moves a frame's step keeps each collider's broadphase box as it was taken when the
// collider moved: after quiet frames a collider is found where it went, whatever brought it
// there, and no longer where it was.
TEST_F(QuerySyncTest, CollidersAreFoundWhereTheyWentAfterQuietFrames) {
  struct Case {
    const char* what;
    void (*change)(GameObject& box, GameObject& squad);
  };
  const Case cases[] = {
      {"moved", [](GameObject& box, GameObject&) { box.transform()->SetPosition({6, 0, 0}); }},
      {"moved while disabled",
       [](GameObject& box, GameObject&) {
         box.GetComponent<BoxCollider>()->SetEnabled(false);
         box.transform()->SetPosition({6, 0, 0});
         box.GetComponent<BoxCollider>()->SetEnabled(true);
       }},
      {"its parent moved", [](GameObject&, GameObject& squad) { squad.transform()->SetPosition({6, 0, 0}); }},
      {"layer changed and moved",
       [](GameObject& box, GameObject&) {
         box.SetLayer(LayerMask::NameToLayer("Unit"));
         box.transform()->SetPosition({6, 0, 0});
       }},
      {"grown and moved",
       [](GameObject& box, GameObject&) {
         box.transform()->SetLocalScale({1.5f, 1.5f, 1.5f});
         box.transform()->SetPosition({6, 0, 0});
       }},
      {"kinematic body moved",
       [](GameObject& box, GameObject&) {
         box.AddComponent<Rigidbody>()->SetIsKinematic(true);
         box.transform()->SetPosition({6, 0, 0});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject* squad = GameObject::Create("Squad");
    BoxCollider* box = Box("A", {0, 0, 0}, squad->transform());
    Box("Still", {0, 0, 3});  // stays put through every frame
    Step(3);
    c.change(*box->gameObject(), *squad);
    Step(3);
    EXPECT_EQ(At({6, 0, 0}), "A");
    EXPECT_EQ(At({0, 0, 0}), "");
    EXPECT_EQ(At({0, 0, 3}), "Still");
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({6, 0.2f, -5}, {0, 0, 1}, hit, 10.0f));
    EXPECT_EQ(hit.collider, box);
    Step(2);
    EXPECT_EQ(At({6, 0, 0}), "A");
    DestroyImmediate(squad);
    DestroyImmediate(GameObject::Find("Still"));
    Step();
  }
}

// Put under another parent (or its parent under another), a collider follows that parent,
// whether a frame's physics step or a query came between.
TEST_F(QuerySyncTest, CollidersFollowParentsTheyWereMovedUnder) {
  BoxCollider* b = Box("B", {0, 0, 0});
  GameObject* wing = GameObject::Create("Wing");
  GameObject* army = GameObject::Create("Army");
  Step();
  b->transform()->SetParent(wing->transform());
  Step();
  wing->transform()->SetPosition({0, 0, 10});
  EXPECT_EQ(At({0, 0, 10}), "B");
  wing->transform()->SetParent(army->transform());
  Step();
  army->transform()->SetPosition({0, 0, 10});
  EXPECT_EQ(At({0, 0, 20}), "B");
  wing->transform()->SetParent(nullptr);
  EXPECT_EQ(At({0, 0, 20}), "B");
  army->transform()->SetPosition({0, 0, 0});
  EXPECT_EQ(At({0, 0, 20}), "B");
  b->transform()->SetParent(army->transform());
  EXPECT_EQ(At({0, 0, 20}), "B");
  army->transform()->SetPosition({0, 0, -5});
  EXPECT_EQ(At({0, 0, 15}), "B");
}

// What the world notes of the transforms above colliders is taken again once most of it
// belongs to colliders gone: a collider left, and the parents it is moved under meanwhile,
// are still followed.
TEST_F(QuerySyncTest, CollidersFollowTheirParentsAfterManyOthersHaveGone) {
  GameObject* army = GameObject::Create("Army");
  GameObject* wing = GameObject::Create("Wing", army->transform());
  Box("Kept", {0, 0, 0}, wing->transform());
  std::vector<GameObject*> gone;
  for (int i = 0; i < 300; ++i) {
    gone.push_back(GameObject::Create("Squad" + std::to_string(i)));
    Box("S" + std::to_string(i), {100.0f + i * 3, 0, 0}, gone.back()->transform());
  }
  Step();
  for (GameObject* g : gone) DestroyImmediate(g);
  // Moved under a new parent before the next sync, which takes the notes again.
  GameObject* reserve = GameObject::Create("Reserve");
  wing->transform()->SetParent(reserve->transform());
  reserve->transform()->SetPosition({0, 0, 10});
  EXPECT_EQ(At({0, 0, 10}), "Kept");
  Step();
  reserve->transform()->SetPosition({0, 0, 20});
  EXPECT_EQ(At({0, 0, 20}), "Kept");
  army->transform()->SetPosition({0, 0, -50});  // no longer above it
  EXPECT_EQ(At({0, 0, 20}), "Kept");
  Step();
  reserve->transform()->SetPosition({5, 0, 0});
  Step();
  EXPECT_EQ(At({5, 0, 0}), "Kept");
  EXPECT_EQ(At({100, 0, 0}), "");
}

TEST_F(QuerySyncTest, NearTouchingShapesAreDecidedAsTheContactSolverDoes) {
  Box("Cube", {0, 0, 0});
  Step();
  const float corner = 0.3f / std::sqrt(3.0f);  // along the diagonal, 0.3 from the corner
  const struct {
    const char* name;
    bool sphere;
    glm::vec3 at;
    float size;  // half size of the query box, or the sphere's radius
    glm::quat turn;
    bool found;
  } cases[] = {
      {"boxes overlapping by 0.05", false, {0.95f, 0, 0}, 0.5f, glm::quat(1, 0, 0, 0), true},
      {"boxes 0.05 apart", false, {1.05f, 0, 0}, 0.5f, glm::quat(1, 0, 0, 0), false},
      {"turned box whose edge reaches in", false, {1.1f, 0, 0}, 0.5f, glm::angleAxis(0.785398f, glm::vec3(0, 1, 0)), true},
      // Its sharp edge would reach 0.007 in; the edge rounded by the margin stays out.
      {"turned box at a rounded edge", false, {1.2f, 0, 0}, 0.5f, glm::angleAxis(0.785398f, glm::vec3(0, 1, 0)), false},
      {"sphere into a face", true, {0.78f, 0, 0}, 0.3f, glm::quat(1, 0, 0, 0), true},
      {"sphere off a face", true, {0.82f, 0, 0}, 0.3f, glm::quat(1, 0, 0, 0), false},
      // Inside the sharp corner's reach but outside the corner rounded by the margin.
      {"sphere at a rounded corner", true, glm::vec3(0.5f + corner * 0.98f), 0.3f, glm::quat(1, 0, 0, 0), false},
      {"sphere into a corner", true, glm::vec3(0.5f + corner * 0.5f), 0.3f, glm::quat(1, 0, 0, 0), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::array<Collider*, 4> out{};
    int n = c.sphere ? Physics::OverlapSphereNonAlloc(c.at, c.size, out)
                     : Physics::OverlapBoxNonAlloc(c.at, glm::vec3(c.size), out, c.turn);
    EXPECT_EQ(n, c.found ? 1 : 0);
  }
}

}  // namespace

namespace {

// Upright boxes turned every way (a unit's attack box against the units around it) and
// spheres, placed within a little of touching: the exact tests answer as the contact
// solver does.
TEST_F(QuerySyncTest, ExactShapeTestsAnswerAsTheContactSolver) {
  std::mt19937 rng(5);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  std::vector<BoxCollider*> boxes;
  for (int i = 0; i < 12; ++i) {
    GameObject* go = GameObject::Create("B" + std::to_string(i));
    go->transform()->SetPosition({static_cast<float>(i % 4) * 4.0f, 0, static_cast<float>(i / 4) * 4.0f});
    go->transform()->SetRotation(glm::angleAxis(i % 3 == 0 ? 0.0f : unit(rng) * 6.3f, glm::vec3(0, 1, 0)));
    auto* box = go->AddComponent<BoxCollider>();
    box->SetSize({0.4f + unit(rng), 0.5f + unit(rng), 0.4f + unit(rng)});
    box->SetCenter({0, 0.3f, 0});
    boxes.push_back(box);
  }
  Step();
  PhysicsWorld& world = PhysicsWorld::Get();
  world.reuseObjectTests = false;
  int touching = 0, apart = 0;
  for (int i = 0; i < 3000; ++i) {
    BoxCollider* target = boxes[i % boxes.size()];
    glm::vec3 half(0.2f + unit(rng) * 0.5f, 0.2f + unit(rng), 0.2f + unit(rng) * 1.5f);
    glm::quat turn = glm::angleAxis(i % 5 == 0 ? 0.0f : unit(rng) * 6.3f, glm::vec3(0, 1, 0));
    // From the target's centre out along a random ground direction to about where the
    // two would touch, then a little nearer or further.
    float a = unit(rng) * 6.3f;
    glm::vec3 dir(std::cos(a), (unit(rng) - 0.5f) * 0.3f, std::sin(a));
    glm::vec3 from = target->bounds().center;
    float reach = glm::length(target->bounds().extents * glm::abs(dir)) + glm::length(half * glm::abs(dir));
    glm::vec3 at = from + glm::normalize(dir) * (reach * (0.6f + unit(rng) * 0.5f));
    std::array<Collider*, 4> exact{}, solver{};
    bool sphere = i % 7 == 0;
    auto overlap = [&](std::array<Collider*, 4>& out) {
      return sphere ? Physics::OverlapSphereNonAlloc(at, half.x, out) : Physics::OverlapBoxNonAlloc(at, half, out, turn);
    };
    world.exactShapeTests = false;
    int want = overlap(solver);
    world.exactShapeTests = true;
    ASSERT_EQ(overlap(exact), want) << i;
    EXPECT_EQ(exact, solver) << i;
    (want > 0 ? touching : apart)++;
  }
  EXPECT_GT(touching, 500);
  EXPECT_GT(apart, 500);
}

// Ray casts and overlaps that reuse each object's remembered test must report exactly
// what testing every object again reports (for rays: collider, point, normal, distance;
// for overlaps: the colliders in order) while some of a crowd of overlapping, turned
// boxes, spheres and capsules move between rounds and others stay, for rays starting
// inside and outside them, along the axes and slanted, and query boxes and spheres
// of many sizes, some on the line between touching and not.
TEST_F(QuerySyncTest, QueriesWithRememberedTestsAgreeWithFreshOnes) {
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> place(-4.0f, 4.0f), size(0.2f, 1.2f), unit(0.0f, 1.0f);
  std::vector<Collider*> crowd;
  std::vector<Transform*> twins;
  for (int i = 0; i < 60; ++i) {
    GameObject* go = GameObject::Create("C" + std::to_string(i));
    go->transform()->SetPosition({place(rng), place(rng) * 0.2f, place(rng)});
    go->transform()->SetRotation(glm::angleAxis(i % 3 == 0 ? 0.0f : unit(rng) * 6.3f, glm::vec3(0, 1, 0)));
    if (i % 7 == 3) {
      go->AddComponent<SphereCollider>()->SetRadius(size(rng) * 0.5f);
    } else if (i % 7 == 5) {
      auto* capsule = go->AddComponent<CapsuleCollider>();
      capsule->SetRadius(size(rng) * 0.3f);
      capsule->SetHeight(size(rng) * 2.0f);
    } else {
      auto* box = go->AddComponent<BoxCollider>();
      box->SetSize({size(rng), size(rng), size(rng)});
      box->SetCenter({0, size(rng) * 0.2f, 0});
    }
    crowd.push_back(go->GetComponent<Collider>());
    if (i % 9 == 0) {  // a twin in the very same place: equally near hits, the broadphase's order decides
      GameObject* twin = GameObject::Create("T" + std::to_string(i));
      twin->transform()->SetPosition(go->transform()->position());
      twin->transform()->SetRotation(go->transform()->rotation());
      twins.push_back(twin->transform());
      if (auto* box = go->GetComponent<BoxCollider>()) {
        auto* copy = twin->AddComponent<BoxCollider>();
        copy->SetSize(box->size());
        copy->SetCenter(box->center());
      } else {
        twin->AddComponent<SphereCollider>()->SetRadius(0.3f);
      }
    }
  }
  struct Ray {
    glm::vec3 origin, direction;
    float length;
  };
  std::vector<Ray> rays;
  for (int i = 0; i < 150; ++i) {
    glm::vec3 dir = i % 3 == 0 ? glm::vec3(0, 0, i % 2 ? 1.0f : -1.0f)
                               : glm::vec3(place(rng), place(rng) * 0.1f, place(rng));
    // Half of them start where a collider stands (inside it, as a unit's own ray does).
    glm::vec3 from = i % 2 ? crowd[i % crowd.size()]->transform()->position() : glm::vec3(place(rng), 0, place(rng));
    rays.push_back({from, dir, 0.5f + unit(rng) * 6.0f});
  }
  struct Query {
    glm::vec3 center, half;
    glm::quat rotation;
    bool sphere;
  };
  std::vector<Query> queries;
  for (int i = 0; i < 80; ++i) {
    // Half of them just touch a crowd member's side (a unit's box against its neighbour's).
    glm::vec3 at = crowd[i % crowd.size()]->transform()->position();
    glm::vec3 half(0.5f, 1.0f, 0.5f + unit(rng));
    if (i % 2) at.x += crowd[i % crowd.size()]->bounds().extents.x + half.x + (unit(rng) - 0.5f) * 0.1f;
    else at = glm::vec3(place(rng), 0, place(rng));
    queries.push_back({at, half, glm::angleAxis(i % 4 == 0 ? 0.0f : unit(rng) * 6.3f, glm::vec3(0, 1, 0)), i % 5 == 0});
  }
  PhysicsWorld& world = PhysicsWorld::Get();
  int hits = 0, touches = 0;
  for (int round = 0; round < 6; ++round) {
    SCOPED_TRACE(round);
    for (size_t i = 0; i < crowd.size(); i += 4)  // a quarter walks on, the rest stays
      crowd[(i + round) % crowd.size()]->transform()->Translate({0.05f * round, 0, 0.07f});
    // Twins stepped away and back take new places in the broadphase's tree.
    std::vector<glm::vec3> home;
    for (Transform* t : twins) home.push_back(t->position()), t->Translate({0, 5, 0});
    Step();
    for (size_t i = 0; i < twins.size(); ++i) twins[i]->SetPosition(home[i]);
    for (const Ray& r : rays) {
      RaycastHit want, got;
      world.reuseObjectTests = false;
      bool wanted = Physics::Raycast(r.origin, r.direction, want, r.length);
      world.reuseObjectTests = true;
      bool found = Physics::Raycast(r.origin, r.direction, got, r.length);
      ASSERT_EQ(found, wanted);
      if (!wanted) continue;
      ++hits;
      ASSERT_EQ(got.collider, want.collider);
      EXPECT_EQ(got.point, want.point);
      EXPECT_EQ(got.normal, want.normal);
      EXPECT_EQ(got.distance, want.distance);
    }
    for (const Query& q : queries) {
      std::array<Collider*, 12> want{}, got{};
      auto overlap = [&](std::array<Collider*, 12>& out) {
        return q.sphere ? Physics::OverlapSphereNonAlloc(q.center, q.half.z, out)
                        : Physics::OverlapBoxNonAlloc(q.center, q.half, out, q.rotation);
      };
      world.reuseObjectTests = false;
      int wanted = overlap(want);
      world.reuseObjectTests = true;
      ASSERT_EQ(overlap(got), wanted);
      EXPECT_EQ(got, want);
      touches += wanted;
      if (q.sphere) continue;
      // A ray down the middle of the box just asked about (a unit's look ahead after its
      // attack box) meets what a ray of its own would.
      glm::vec3 ahead = q.rotation * glm::vec3(0, 0, 1);
      RaycastHit alone, after;
      world.reuseObjectTests = false;
      bool hitAlone = Physics::Raycast(q.center, ahead, alone, q.half.z);
      world.reuseObjectTests = true;
      overlap(got);
      ASSERT_EQ(Physics::Raycast(q.center, ahead, after, q.half.z), hitAlone);
      if (!hitAlone) continue;
      ++hits;
      ASSERT_EQ(after.collider, alone.collider);
      EXPECT_EQ(after.point, alone.point);
      EXPECT_EQ(after.distance, alone.distance);
    }
  }
  EXPECT_GT(touches, 300);
  EXPECT_GT(hits, 300);  // most rays meet something: the test is about choosing among hits
}

}  // namespace

namespace {

// Two boxes in the very same place are hit at the same distance: the one the broadphase
// gives first is reported, as the order of its tree changes with what moved.
TEST_F(QuerySyncTest, EquallyNearHitsAreReportedInTheBroadphasesOrder) {
  GameObject* a = GameObject::Create("A");
  GameObject* b = GameObject::Create("B");
  a->AddComponent<BoxCollider>();
  b->AddComponent<BoxCollider>();
  PhysicsWorld& world = PhysicsWorld::Get();
  for (GameObject* moved : {a, b, a}) {
    SCOPED_TRACE(moved->name());
    for (int i = 0; i < 4; ++i) Step();  // both rest
    moved->transform()->SetPosition({0, 5, 0});
    Step();
    moved->transform()->SetPosition({0, 0, 0});
    RaycastHit want, got;
    world.reuseObjectTests = false;
    ASSERT_TRUE(Physics::Raycast({3, 0.1f, 0.2f}, {-1, 0, 0}, want, 10.0f));
    world.reuseObjectTests = true;
    ASSERT_TRUE(Physics::Raycast({3, 0.1f, 0.2f}, {-1, 0, 0}, got, 10.0f));
    EXPECT_EQ(got.collider, want.collider);
  }
}

}  // namespace
