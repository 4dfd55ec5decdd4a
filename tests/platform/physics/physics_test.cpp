/*
 * Exercises ray casts, overlaps, trigger callbacks, rigid bodies and screen picking against a live
 * engine world, with expected numbers worked out from the sizes and positions of simple shapes.
 * Tests place colliders through the fixture's Box and Sphere helpers and then either query at once
 * or step frames first. Queries are expected to see a move, a new layer or a new size without a
 * step in between, while trigger callbacks, body motion and deferred destruction need a step.
 * Small behaviours attached to the objects record the callbacks so they can be checked afterwards.
 * Tests that loop over variants remove their objects at the end of a pass, because leftovers would
 * answer the next pass's queries.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "platform/engine/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/picking.h"
#include "platform/physics/primitive_object.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "tests/support/engine_fixture.h"

using namespace engine;

namespace {

// Keeps one entry per callback, in arrival order and with repeats, so a second entry by the same
// collider shows up as a larger size.
struct TriggerLog : Behaviour {
  std::vector<std::string> entered;
  void OnTriggerEnter(Collider& other) override { entered.push_back(other.name()); }
};

class PhysicsTest : public testing_support::EngineTest {
 protected:
  // Size is the full edge length, so the default box reaches 0.5 from its centre; the distances
  // expected below rest on that. The collider is returned, and tests reach the object through
  // gameObject().
  BoxCollider* Box(const std::string& name, glm::vec3 pos, glm::vec3 size = glm::vec3(1), int layer = 0) {
    GameObject* go = GameObject::Create(name);
    go->SetLayer(layer);
    go->transform()->SetPosition(pos);
    auto* box = go->AddComponent<BoxCollider>();
    box->SetSize(size);
    return box;
  }
  SphereCollider* Sphere(const std::string& name, glm::vec3 pos, float radius, int layer = 0) {
    GameObject* go = GameObject::Create(name);
    go->SetLayer(layer);
    go->transform()->SetPosition(pos);
    auto* s = go->AddComponent<SphereCollider>();
    s->SetRadius(radius);
    return s;
  }
  // Gives an empty string when the hit carries no collider, so a comparison fails with a readable
  // name instead of dereferencing null.
  static std::string NameOf(const RaycastHit& hit) { return hit.collider ? hit.collider->name() : ""; }
};

TEST_F(PhysicsTest, LayerNamesAndMasks) {
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
  int unit = LayerMask::NameToLayer("Unit");
  int pieces = LayerMask::NameToLayer("Pieces");
  ASSERT_GE(unit, 0);
  ASSERT_GE(pieces, 0);
  EXPECT_NE(unit, pieces);
  // A mask holds one bit per layer index, so two names give the two shifted bits joined by or.
  EXPECT_EQ(LayerMask::GetMask("Unit", "Pieces"), (1 << unit) | (1 << pieces));
  EXPECT_EQ(LayerMask::NameToLayer("NoSuchLayer"), -1);
  // An unknown name adds no bit, leaving a mask that selects nothing, and the log must name it so
  // that a misspelt layer can be noticed.
  EXPECT_EQ(LayerMask::GetMask("NoSuchLayer"), 0);
  EXPECT_TRUE(log->Contains("NoSuchLayer"));
}

TEST_F(PhysicsTest, RaycastHitsTheNearestColliderOnTheMaskedLayers) {
  int unit = LayerMask::NameToLayer("Unit");
  Box("NearDefault", {0, 0, 3});
  Box("MiddleUnit", {0, 0, 5}, glm::vec3(1), unit);
  Box("FarUnit", {0, 0, 8}, glm::vec3(1), unit);
  // Covers x from 2.5 to 3.5, so the ray along x = 0 passes it although its layer matches and it
  // is nearer than MiddleUnit.
  Box("Beside", {3, 0, 4}, glm::vec3(1), unit);

  struct Case {
    int mask;
    float maxDistance;
    const char* expected;  // "" for no hit
    float distance;
  };
  // A unit box is entered half a unit before its centre: 3 - 0.5 = 2.5 and 5 - 0.5 = 4.5. The
  // limits 4.6 and 4.4 lie on either side of that second face, so one reaches it and the other
  // stops short.
  const Case cases[] = {
      {Physics::DefaultRaycastLayers, Physics::Infinity, "NearDefault", 2.5f},
      {1 << unit, Physics::Infinity, "MiddleUnit", 4.5f},
      {1 << unit, 4.6f, "MiddleUnit", 4.5f},
      {1 << unit, 4.4f, "", 0},
      {LayerMask::GetMask("UI"), Physics::Infinity, "", 0},
  };
  for (const auto& c : cases) {
    RaycastHit hit;
    bool found = Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, c.maxDistance, c.mask);
    SCOPED_TRACE(std::string("expected ") + c.expected);
    // The expected name is turned into a std::string so that text is compared, not pointers.
    EXPECT_EQ(found, std::string(c.expected) != "");
    if (!found) continue;
    EXPECT_EQ(NameOf(hit), c.expected);
    EXPECT_NEAR(hit.distance, c.distance, 1e-3);
    // The ray starts at the origin and runs along +z with unit length, so the z of the hit point
    // equals the distance. The normal faces back toward the start, hence -1 below.
    EXPECT_NEAR(hit.point.z, c.distance, 1e-3);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3);
  }
}

TEST_F(PhysicsTest, NonFiniteQueriesFindNothingAndSaySo) {
  // Four units wide and centred on the origin, so the bad queries below fail because of their
  // arguments and not for want of something to hit.
  Box("Box", {0, 0, 0}, glm::vec3(4));
  const float nan = std::nanf("");
  RaycastHit hit;
  EXPECT_FALSE(Physics::Raycast({nan, 0, -5}, {0, 0, 1}, hit));
  // All components are finite here, but a zero direction gives no line to follow, so it must be
  // refused like the NaN origin.
  EXPECT_FALSE(Physics::Raycast({0, 0, -5}, {0, 0, 0}, hit));
  EXPECT_TRUE(Physics::OverlapBox({0, nan, 0}, glm::vec3(1)).empty());
  EXPECT_TRUE(Physics::OverlapBox({0, 0, 0}, {Physics::Infinity, 1, 1}).empty());
  EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, nan).empty());
  // The same world answers a finite query, which shows that the refused ones left it usable.
  EXPECT_EQ(Physics::OverlapBox({0, 0, 0}, glm::vec3(1)).size(), 1u);
  EXPECT_GE(log->Lines().size(), 4u);
}

TEST_F(PhysicsTest, RaycastSeesObjectsMovedThisFrame) {
  BoxCollider* box = Box("Mover", {0, 0, 5});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  // There is deliberately no Step between a move and the next ray: the query itself has to pick up
  // the changed transform.
  box->transform()->SetPosition({5, 0, 5});
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  box->transform()->SetPosition({0, 0, 9});
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  // The near face is now at 9 - 0.5 = 8.5; an answer of 4.5 would mean the first position was
  // still in use.
  EXPECT_NEAR(hit.distance, 8.5f, 1e-3);
}

TEST_F(PhysicsTest, OrientedBoxOverlapFindsWhatItsTurnCovers) {
  // A long thin probe along X; turned 45 degrees about Y it covers the diagonal.
  Sphere("OnDiagonal", {1.2f, 0, -1.2f}, 0.1f);
  // Unturned, the probe reaches x = 2 and takes in this sphere at 1.8. Turned by 45 degrees, the
  // sphere lies about 1.27 along the probe and 1.27 across it, far beyond the 0.2 half width.
  // OnDiagonal swaps the roles: it lies 1.70 along the turned probe, within its half length of 2.
  Sphere("OnAxis", {1.8f, 0, 0}, 0.1f);
  const glm::vec3 half(2.0f, 0.5f, 0.2f);
  struct Case {
    float degrees;
    bool diagonal, axis;
  };
  for (auto c : {Case{0, false, true}, Case{45, true, false}}) {
    std::array<Collider*, 10> buffer{};
    glm::quat turn = glm::angleAxis(glm::radians(c.degrees), glm::vec3(0, 1, 0));
    int n = Physics::OverlapBoxNonAlloc({0, 0, 0}, half, buffer, turn);
    std::vector<std::string> names;
    // The return value says how many slots were filled, so the null slots after it must not be
    // read.
    for (int i = 0; i < n; ++i) names.push_back(buffer[static_cast<size_t>(i)]->name());
    SCOPED_TRACE(c.degrees);
    EXPECT_EQ(std::count(names.begin(), names.end(), "OnDiagonal"), c.diagonal ? 1 : 0);
    EXPECT_EQ(std::count(names.begin(), names.end(), "OnAxis"), c.axis ? 1 : 0);
  }
}

TEST_F(PhysicsTest, OverlapFillsAtMostTheBufferAndHonoursTheMask) {
  int unit = LayerMask::NameToLayer("Unit");
  // Fifteen overlapping spheres with centres from x = 0 to 1.4, all within the query box, which
  // spans -1.3 to 2.7. That is five more than the buffer can take.
  for (int i = 0; i < 15; ++i) Sphere("U" + std::to_string(i), {0.1f * static_cast<float>(i), 0, 0}, 0.3f, unit);
  Sphere("Other", {0, 0, 0}, 0.3f);

  // The eleventh slot is a guard: the query gets a span of ten, and a write past it would change
  // the marker. The marker is the array's own address, which no collider can have, and it is
  // compared but not dereferenced.
  std::array<Collider*, 11> slots{};
  Collider* sentinel = reinterpret_cast<Collider*>(&slots);
  slots[10] = sentinel;
  int n = Physics::OverlapBoxNonAlloc({0.7f, 0, 0}, {2, 1, 1}, std::span<Collider*>(slots.data(), 10),
                                      glm::quat(1, 0, 0, 0), 1 << unit);
  EXPECT_EQ(n, 10);
  EXPECT_EQ(slots[10], sentinel);
  std::vector<Collider*> seen(slots.begin(), slots.begin() + 10);
  std::sort(seen.begin(), seen.end());
  // After sorting, equal pointers are neighbours, so unique returns the end just when no collider
  // was reported twice.
  EXPECT_EQ(std::unique(seen.begin(), seen.end()), seen.end());
  for (auto* c : seen) EXPECT_EQ(c->gameObject()->layer(), unit);

  // The overload that returns a container has no limit of ten: it finds all 15 on the layer, and
  // 16 without the mask, since Other on layer 0 then counts too.
  EXPECT_EQ(Physics::OverlapBox({0.7f, 0, 0}, {2, 1, 1}, glm::quat(1, 0, 0, 0), 1 << unit).size(), 15u);
  EXPECT_EQ(Physics::OverlapBox({0.7f, 0, 0}, {2, 1, 1}).size(), 16u);
  EXPECT_TRUE(Physics::OverlapBox({10, 0, 0}, {1, 1, 1}).empty());
}

TEST_F(PhysicsTest, TriggerContactIsReportedOnceToBothSides) {
  SphereCollider* zone = Sphere("Zone", {0, 0, 0}, 1.0f);
  zone->SetIsTrigger(true);
  auto* zoneLog = zone->gameObject()->AddComponent<TriggerLog>();
  // Half a box width of 0.25 plus the zone's radius of 1 means contact begins when the mover's
  // centre comes within 1.25 of the origin.
  BoxCollider* mover = Box("Mover", {-4, 0, 0}, glm::vec3(0.5f));
  auto* moverLog = mover->gameObject()->AddComponent<TriggerLog>();

  // Moves in equal parts and steps after each, so the world sees the places in between and not one
  // jump. Counting from 1 makes the last part land on toX; walk(-2, 4) from -4 visits -3.5, -3,
  // -2.5 and -2.
  auto walk = [&](float toX, int frames) {
    glm::vec3 from = mover->transform()->position();
    for (int i = 1; i <= frames; ++i) {
      float t = static_cast<float>(i) / static_cast<float>(frames);
      mover->transform()->SetPosition(from + (glm::vec3(toX, 0, 0) - from) * t);
      Step();
    }
  };
  walk(-2, 4);  // still outside
  EXPECT_TRUE(zoneLog->entered.empty());
  walk(0, 4);  // enters, then stays inside
  // Ten more frames of unbroken contact must not add entries, as the exact one-name lists below
  // require.
  Step(10);
  EXPECT_EQ(zoneLog->entered, std::vector<std::string>{"Mover"});
  EXPECT_EQ(moverLog->entered, std::vector<std::string>{"Zone"});
  walk(-4, 4);  // leaves and comes back: a new contact
  walk(0, 4);
  EXPECT_EQ(zoneLog->entered.size(), 2u);
  EXPECT_EQ(moverLog->entered.size(), 2u);
}

// A trigger hears of what it touches as the contact solver decides it, the exact shape
// tests on or off: faces and corners just apart, just touching and on the line.
TEST_F(PhysicsTest, TriggersHearWhatTheContactSolverDecides) {
  // Distances between the surfaces, negative for overlap. The values crowd around zero, where two
  // ways of testing shapes are most likely to disagree.
  const float gaps[] = {-0.05f, -0.004f, -0.0005f, 0.0f, 0.0005f, 0.004f, 0.02f, 0.05f};
  // Builds the whole scene with the exact tests on or off, steps once and returns what each
  // trigger heard. Logs are gathered in the order the scene is built, so entry n of one run
  // belongs to the same trigger and gap as entry n of the other.
  auto run = [&](bool exact) {
    PhysicsWorld::Get().exactShapeTests = exact;
    std::vector<GameObject*> made;
    std::vector<TriggerLog*> logs;
    for (size_t i = 0; i < std::size(gaps); ++i) {
      // Rows stand 10 apart along z and the corner pair 4 further on, so shapes of different
      // groups stay out of each other's reach.
      float g = gaps[i], z = 10.0f * static_cast<float>(i);
      // A box trigger beside a box (face to face), a sphere trigger beside it, and a box
      // trigger corner to corner with a turned box.
      BoxCollider* zone = Box("BoxZone", {0, 0, z});
      zone->SetIsTrigger(true);
      BoxCollider* face = Box("Face" + std::to_string(i), {1.0f + g, 0, z});
      SphereCollider* ball = Sphere("BallZone", {-1.0f - g, 0, z}, 0.5f);
      ball->SetIsTrigger(true);
      BoxCollider* corner = Box("CornerZone", {0, 0, z + 4});
      corner->SetIsTrigger(true);
      // Turned by 45 degrees, a unit box reaches half its diagonal, about 0.707, toward the zone.
      // Adding the zone's own 0.5 and the gap gives the centre; for a gap of 0.05 that is about
      // 1.257.
      BoxCollider* turned = Box("Turned", {0.5f + 0.5f * std::sqrt(2.0f) + g, 0, z + 4});
      turned->transform()->SetRotation(glm::angleAxis(0.785398f, glm::vec3(0, 1, 0)));
      for (Collider* t : std::initializer_list<Collider*>{zone, ball, corner})
        logs.push_back(t->gameObject()->AddComponent<TriggerLog>());
      for (Collider* c : std::initializer_list<Collider*>{zone, face, ball, corner, turned}) made.push_back(c->gameObject());
    }
    Step();
    std::vector<std::vector<std::string>> heard;
    // Names are copied out before the objects that own the logs are destroyed. They are sorted
    // because a trigger may touch two things in one step, and the order of those callbacks is not
    // what is compared.
    for (TriggerLog* log : logs) {
      heard.push_back(log->entered);
      std::sort(heard.back().begin(), heard.back().end());
    }
    // The second run builds at the same places, so the first scene has to be gone or its colliders
    // would be heard as well.
    for (GameObject* go : made) DestroyImmediate(go);
    Step();
    return heard;
  };
  auto solver = run(false);
  auto exact = run(true);
  EXPECT_EQ(exact, solver);
  // Eight gaps with three triggers each give 24 logs. Needing 7 to 19 with an entry keeps the
  // comparison from passing on a scene where nothing touches or everything does.
  int touching = 0;
  for (auto& h : solver) touching += !h.empty();
  EXPECT_GT(touching, 6);  // both sides of the line are in the table
  EXPECT_LT(touching, 20);
}

// Like a projectile that hands itself back to its pool on its first hit.
// What it heard lives with the test: a destroyed shot is freed at the end of its frame.
struct ConsumeOnHit : Behaviour {
  // Owned by the test and must be set before the first contact, since the callback writes through
  // it without a check.
  std::vector<std::string>* entered = nullptr;
  bool destroy = false;
  void OnTriggerEnter(Collider& other) override {
    // Recorded before the object is removed, so the hit that ends the shot is counted too.
    entered->push_back(other.name());
    if (destroy) Destroy(gameObject());
    else gameObject()->SetActive(false);
  }
};

TEST_F(PhysicsTest, ObjectsMayGoAwayInsideTheirTriggerCallback) {
  for (bool destroy : {false, true}) {
    SphereCollider* shot = Sphere("Shot", {0, 0, -3}, 0.2f);
    shot->SetIsTrigger(true);
    // Kinematic, so gravity and contacts do not move the shot and it stays where the test puts it.
    shot->gameObject()->AddComponent<Rigidbody>()->SetIsKinematic(true);
    std::vector<std::string> entered;
    auto* consume = shot->gameObject()->AddComponent<ConsumeOnHit>();
    consume->entered = &entered;
    consume->destroy = destroy;
    // Two targets the shot reaches in the same frame.
    BoxCollider* a = Box("A", {0, 0, 0}, glm::vec3(1));
    // A covers y from -0.5 to 0.5 and B from 0 to 1, so a shot placed at y = 0.25 is inside both
    // at once.
    BoxCollider* b = Box("B", {0, 0.5f, 0}, glm::vec3(1));
    auto* logA = a->gameObject()->AddComponent<TriggerLog>();
    auto* logB = b->gameObject()->AddComponent<TriggerLog>();
    // Lets the world take in the shot while it is still clear of the targets, so that the contacts
    // begin in the step after the move.
    Step();
    shot->transform()->SetPosition({0, 0.25f, 0});
    Step();
    SCOPED_TRACE(destroy);
    // Deactivated on its first contact, the shot hears of no other; destroyed, it stays
    // in the world until the frame ends.
    EXPECT_EQ(entered.size(), destroy ? 2u : 1u);
    // The logs are added up because it does not matter which target is met first. With
    // deactivation the second target must hear nothing, just as the shot hears nothing of it.
    EXPECT_EQ(logA->entered.size() + logB->entered.size(), destroy ? 2u : 1u);
    Step(3);
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({0, 0.25f, -3}, {0, 0, 1}, hit, 2.4f));
    Destroy(a->gameObject());
    Destroy(b->gameObject());
    // In the other pass the shot has already destroyed itself and the pointer must not be used
    // again.
    if (!destroy) Destroy(shot->gameObject());
    Step();
  }
}

TEST_F(PhysicsTest, LayerAndScaleChangesAreSeenByTheNextQuery) {
  int unit = LayerMask::NameToLayer("Unit");
  BoxCollider* box = Box("Box", {0, 0, 5});
  RaycastHit hit;
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, 1 << unit));
  box->gameObject()->SetLayer(unit);
  EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, 1 << unit));
  // After a step as before it, with the same ray (whose answer is remembered) and a box.
  Step();
  EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, 1 << unit));
  box->gameObject()->SetLayer(0);
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, 1 << unit));
  Collider* found[2] = {};
  // The small query box lies wholly inside the collider, so an empty result can come only from the
  // layer mask.
  EXPECT_EQ(Physics::OverlapBoxNonAlloc({0, 0, 5}, glm::vec3(0.2f), found, glm::quat(1, 0, 0, 0), 1 << unit), 0);
  Step();
  EXPECT_EQ(Physics::OverlapBoxNonAlloc({0, 0, 5}, glm::vec3(0.2f), found, glm::quat(1, 0, 0, 0), 1 << unit), 0);
  box->gameObject()->SetLayer(unit);
  EXPECT_EQ(Physics::OverlapBoxNonAlloc({0, 0, 5}, glm::vec3(0.2f), found, glm::quat(1, 0, 0, 0), 1 << unit), 1);
  box->transform()->SetLocalScale(glm::vec3(3));
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  // Three times the unit size puts the near face at 5 - 1.5 = 3.5. Below, size 2 times scale 3
  // gives a half width of 3 and a face at 2, so size and scale must multiply.
  EXPECT_NEAR(hit.distance, 3.5f, 1e-3);
  EXPECT_NEAR(box->bounds().extents.x, 1.5f, 1e-3);
  box->SetSize(glm::vec3(2));
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_NEAR(hit.distance, 2.0f, 1e-3);
}

TEST_F(PhysicsTest, ARemovedColliderIsNoLongerHit) {
  enum class Removal { Deactivate, DisableCollider, DestroyObject, DestroyCollider };
  for (Removal how : {Removal::Deactivate, Removal::DisableCollider, Removal::DestroyObject, Removal::DestroyCollider}) {
    BoxCollider* box = Box("Target", {0, 0, 5});
    // The box's front is at z = 4.5 and the sphere's at 4.7, so a ray meets the box until it is
    // gone and then finds the zone behind it.
    SphereCollider* zone = Sphere("Zone", {0, 0, 5}, 0.3f);  // inside the box
    zone->SetIsTrigger(true);
    Step();
    // Taken after a step, with both colliders in the world, so that the removal can be shown to
    // take away exactly one Bullet object.
    int before = PhysicsWorld::Get().bulletObjectCount();
    switch (how) {
      case Removal::Deactivate: box->gameObject()->SetActive(false); break;
      case Removal::DisableCollider: box->SetEnabled(false); break;
      case Removal::DestroyObject: Destroy(box->gameObject()); break;
      case Removal::DestroyCollider: Destroy(box); break;
    }
    // Destroy is carried out at the end of the frame, so the step is needed before the two
    // destroying variants can be checked.
    Step();
    SCOPED_TRACE(static_cast<int>(how));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(NameOf(hit), "Zone");
    EXPECT_EQ(PhysicsWorld::Get().bulletObjectCount(), before - 1);
    // This query would hold both shapes, so a count of one shows that overlaps have dropped the
    // box as well as rays.
    EXPECT_EQ(Physics::OverlapBox({0, 0, 5}, glm::vec3(0.6f)).size(), 1u);
    if (how == Removal::Deactivate) {
      box->gameObject()->SetActive(true);
      // Queried with no step after reactivation: the collider has to be back for the very next
      // ray.
      ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
      EXPECT_EQ(NameOf(hit), "Target");
      Destroy(box->gameObject());
    } else if (how == Removal::DisableCollider) {
      Destroy(box->gameObject());
    }
    Destroy(zone->gameObject());
    Step();
    // Ends the pass with nothing left behind, so the next variant starts from a known count.
    EXPECT_EQ(PhysicsWorld::Get().bulletObjectCount(), 0);
  }
}

TEST_F(PhysicsTest, RigidBodyFallsUnderGravityAndRestsOnTheGround) {
  // Centred half its height below zero, which puts the top at y = 0; a ball of radius 0.5
  // therefore comes to rest at 0.5.
  Box("Ground", {0, -0.5f, 0}, {20, 1, 20});
  SphereCollider* ball = Sphere("Ball", {0, 10, 0}, 0.5f);
  ball->gameObject()->AddComponent<Rigidbody>();
  RunSeconds(1.0);
  // Free fall for one second: 4.9 m, give or take the integrator.
  EXPECT_NEAR(10.0f - ball->transform()->position().y, 4.9f, 0.25f);
  RunSeconds(3.0);
  EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.05f);

  // Frames with no body to simulate, then bodies again: a new one falls from rest, and a
  // body given back to the world after its own goes on falling.
  DestroyImmediate(ball->gameObject());
  SphereCollider* held = Sphere("Held", {5, 10, 0}, 0.5f);
  held->gameObject()->AddComponent<Rigidbody>();
  // Without its collider the body is not simulated, which is why its height is compared exactly
  // after a second.
  held->SetEnabled(false);
  RunSeconds(1.0);
  EXPECT_EQ(held->transform()->position().y, 10.0f);
  held->SetEnabled(true);
  RunSeconds(1.0);
  // The fall is that of a single second from rest; if the second spent disabled counted too, it
  // would be about 19.6.
  EXPECT_NEAR(10.0f - held->transform()->position().y, 4.9f, 0.25f);
}

// Puts its object back where it started before every step.
struct HoldInPlace : Behaviour {
  glm::vec3 at{0.0f};
  void Update() override { transform()->SetPosition(at); }
};

TEST_F(PhysicsTest, ABodyPutBackWhereItWasReadLastStartsFromThereAgain) {
  // The step moves the body; the game sets it back to the very pose the world last read from
  // it. The world must take that pose again, not keep the moved one.
  SphereCollider* ball = Sphere("Ball", {0, 10, 0}, 0.5f);
  auto* body = ball->gameObject()->AddComponent<Rigidbody>();
  // With gravity off nothing acts along y, so the height can be compared closely and any drift in
  // x comes from the velocity.
  body->SetUseGravity(false);
  body->SetVelocity({5, 0, 0});
  ball->gameObject()->AddComponent<HoldInPlace>()->at = {0, 10, 0};
  RunSeconds(0.5);
  // At most one step's travel since the last hold: 5 m/s over one frame.
  EXPECT_LT(ball->transform()->position().x, 0.2f);
  EXPECT_FLOAT_EQ(ball->transform()->position().y, 10.0f);
}

TEST_F(PhysicsTest, IgnoredLayerPairsPassThroughEachOther) {
  int pieces = LayerMask::NameToLayer("Pieces");
  for (bool ignore : {false, true}) {
    Physics::IgnoreLayerCollision(pieces, 0, ignore);
    BoxCollider* ground = Box("Ground", {0, -0.5f, 0}, {20, 1, 20});
    SphereCollider* piece = Sphere("Piece", {0, 2, 0}, 0.25f, pieces);
    piece->gameObject()->AddComponent<Rigidbody>();
    RunSeconds(2.0);
    SCOPED_TRACE(ignore);
    // One line checks both passes: an ignored ground lets the piece fall far below -1, while a
    // solid one stops it at its radius, 0.25.
    EXPECT_EQ(piece->transform()->position().y < -1.0f, ignore);
    // The layer's mask says the same as the pair-by-pair answers.
    for (int layer : {pieces, 0}) {
      // Rebuilt from the single answers, with a bit set for each layer that is not ignored, and
      // asked from both sides because the pair must read the same either way round.
      int mask = 0;
      for (int l = 0; l < 32; ++l)
        if (!Physics::GetIgnoreLayerCollision(layer, l)) mask |= 1 << l;
      EXPECT_EQ(Physics::LayerCollisionMask(layer), mask);
    }
    // An index that names no layer gets the full mask, as if nothing were ignored.
    EXPECT_EQ(Physics::LayerCollisionMask(-1), Physics::AllLayers);
    Destroy(ground->gameObject());
    Destroy(piece->gameObject());
    Step();
  }
  // The last pass leaves the pair ignored, so the collision is switched back on here.
  Physics::IgnoreLayerCollision(pieces, 0, false);
}

TEST_F(PhysicsTest, ForceActsOverOneStepAndTorqueSpins) {
  SphereCollider* ball = Sphere("Ball", {0, 0, 0}, 0.5f);
  auto* body = ball->gameObject()->AddComponent<Rigidbody>();
  body->SetUseGravity(false);
  body->SetMass(0.5f);
  body->AddForce({10, 0, 0});
  body->AddTorque({0, 0, 1});
  Step();
  float dt = Physics::fixedDeltaTime();
  // Force over mass times the step: 10 / 0.5 = 20, so a step of 1/60 s, for example, would give
  // about 0.333. The same value after 59 more steps shows that the force was used once and then
  // cleared.
  EXPECT_NEAR(body->velocity().x, 10.0f / 0.5f * dt, 1e-3);
  EXPECT_GT(body->angularVelocity().z, 0.0f);
  Step(59);
  EXPECT_NEAR(body->velocity().x, 10.0f / 0.5f * dt, 1e-3);  // no force after the first step
  // Constant speed over 60 steps: 20 * dt for the velocity, times 60 * dt for the time.
  EXPECT_NEAR(ball->transform()->position().x, 10.0f / 0.5f * dt * 60 * dt, 0.02f);
  EXPECT_NEAR(ball->transform()->position().y, 0.0f, 1e-4);

  // Taking the body away freezes the object where it is.
  Destroy(body);
  // The destroyed body goes at the end of this frame, so x is read after it and not before.
  Step();
  float x = ball->transform()->position().x;
  Step(10);
  EXPECT_FLOAT_EQ(ball->transform()->position().x, x);
}

TEST_F(PhysicsTest, MeshCollidersTakeTheHullOfTheirRenderersMesh) {
  GameObject* piece = CreatePrimitiveObject(PrimitiveType::Cube, "Piece");
  // Removed at once and not at the frame's end, so the mesh collider added below is the one that
  // GetComponent and the ray find.
  DestroyImmediate(piece->GetComponent<Collider>());
  piece->transform()->SetPosition({0, 0, 5});
  piece->transform()->SetLocalScale({2, 2, 2});
  piece->AddComponent<MeshCollider>();
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(NameOf(hit), "Piece");
  EXPECT_NEAR(hit.distance, 4.0f, 0.02f);  // hull of the unit cube, scaled twice
  EXPECT_NEAR(piece->GetComponent<Collider>()->bounds().extents.y, 1.0f, 0.02f);
}

TEST_F(PhysicsTest, ScreenPickingFindsTheObjectUnderTheFinger) {
  int unit = LayerMask::NameToLayer("Unit");
  GameObject* camObj = GameObject::Create("Main Camera");
  camObj->SetTag("MainCamera");
  camObj->transform()->SetPosition({0, 10, -10});
  camObj->transform()->LookAt({0, 0, 0});
  auto* cam = camObj->AddComponent<Camera>();
  Box("Piece", {1, 0, 1}, glm::vec3(1), unit);
  // Larger than Piece on every side, so a ray that ignored the mask would meet this box first and
  // report the wrong name.
  Box("Blocker", {1, 0, 1}, glm::vec3(1.2f));  // same place, other layer

  glm::vec3 screen = cam->WorldToScreenPoint({1, 0, 1});
  RaycastHit hit;
  // The camera stands about 14.9 from the point, so a reach of 100 finds the piece and the reach
  // of 10 below ends before it.
  ASSERT_TRUE(Picking::RaycastFromScreen(*cam, screen, 100.0f, 1 << unit, hit));
  EXPECT_EQ(NameOf(hit), "Piece");
  EXPECT_FALSE(Picking::RaycastFromScreen(*cam, screen, 10.0f, 1 << unit, hit));  // too far for 10 units
  EXPECT_FALSE(Picking::RaycastFromScreen(*cam, {0, 0}, 100.0f, 1 << unit, hit));

  // Depth is measured along the camera's forward axis, not along the line to the point: here about
  // 14.85 against a straight distance of 14.9. Feeding it back with the same screen point must
  // return the starting point.
  float depth = Picking::ScreenDepth(*cam, {1, 0, 1});
  glm::vec3 back = Picking::ScreenToWorldAtDepth(*cam, screen, depth);
  EXPECT_NEAR(glm::distance(back, glm::vec3(1, 0, 1)), 0.0f, 1e-3);
  EXPECT_NEAR(depth, glm::dot(glm::vec3(1, 0, 1) - glm::vec3(0, 10, -10), camObj->transform()->forward()), 1e-3);
}

}  // namespace
