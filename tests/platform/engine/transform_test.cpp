// Transforms placed on read: whatever reads or changes one first has it placed, once per
// request; a placer gone by then is passed over; a transform with children or watched for
// its changes never waits.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "tests/support/engine_fixture.h"

namespace {
using namespace engine;

// Puts its transform at `place` (world) each time it is asked, and counts the asks.
class Placer : public Behaviour, public TransformPlacer {
 public:
  glm::vec3 place{0.0f};
  int calls = 0;
  void PlaceTransform(Transform& t) override {
    ++calls;
    t.SetPosition(place);
  }
};

class TransformTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    parent = GameObject::Create("Parent")->transform();
    parent->SetPosition({1.0f, 2.0f, 3.0f});
    parent->SetLocalRotation(glm::angleAxis(0.5f, glm::vec3(0, 1, 0)));
    child = GameObject::Create("Child", parent)->transform();
    placer = GameObject::Create("Placer")->AddComponent<Placer>();
    placer->place = {4.0f, 5.0f, 6.0f};
  }
  Transform* parent = nullptr;
  Transform* child = nullptr;
  Placer* placer = nullptr;
};

TEST_F(TransformTest, AnyReadOrChangeOfAWaitingTransformPlacesItFirstAndOnce) {
  const struct {
    const char* what;
    std::function<void(Transform&)> touch;
  } touches[] = {
      {"position", [](Transform& t) { (void)t.position(); }},
      {"localPosition", [](Transform& t) { (void)t.localPosition(); }},
      {"localRotation", [](Transform& t) { (void)t.localRotation(); }},
      {"localScale", [](Transform& t) { (void)t.localScale(); }},
      {"rotation", [](Transform& t) { (void)t.rotation(); }},
      {"lossyScale", [](Transform& t) { (void)t.lossyScale(); }},
      {"localToWorldMatrix", [](Transform& t) { (void)t.localToWorldMatrix(); }},
      {"worldToLocalMatrix", [](Transform& t) { (void)t.worldToLocalMatrix(); }},
      {"TransformPoint", [](Transform& t) { (void)t.TransformPoint({1, 0, 0}); }},
      {"forward", [](Transform& t) { (void)t.forward(); }},
      {"HierarchyVersion", [](Transform& t) { (void)t.HierarchyVersion(); }},
      {"SetParent", [](Transform& t) { t.SetParent(nullptr); }},
      {"Translate", [](Transform& t) { t.Translate({0, 0, 0}); }},
  };
  for (const auto& c : touches) {
    SCOPED_TRACE(c.what);
    child->SetParent(parent, false);
    child->SetLocalPosition({0.0f, 0.0f, 0.0f});
    placer->calls = 0;
    const uint64_t before = child->HierarchyVersion();
    child->PlaceOnRead(*placer, *placer);
    EXPECT_TRUE(child->placePending());
    EXPECT_EQ(placer->calls, 0);  // nothing yet: no one has looked
    c.touch(*child);
    EXPECT_EQ(placer->calls, 1);
    EXPECT_FALSE(child->placePending());
    EXPECT_GT(child->HierarchyVersion(), before);  // placing it moved it, as any move does
    const glm::vec3 at = child->position();
    EXPECT_NEAR(at.x, 4.0f, 1e-5f);
    EXPECT_NEAR(at.y, 5.0f, 1e-5f);
    EXPECT_NEAR(at.z, 6.0f, 1e-5f);
    EXPECT_EQ(placer->calls, 1);  // placed once per request
  }
}

TEST_F(TransformTest, ATurnOrANewScaleLeavesItWaitingAndThePlaceComesOnTheRead) {
  child->PlaceOnRead(*placer, *placer);
  child->SetLocalScale(glm::vec3(2.0f));
  child->SetRotation(glm::angleAxis(0.3f, glm::vec3(0, 0, 1)));
  child->Rotate({0.0f, 10.0f, 0.0f});
  EXPECT_EQ(placer->calls, 0);
  EXPECT_TRUE(child->placePending());
  const glm::vec3 at = child->position();
  EXPECT_EQ(placer->calls, 1);
  EXPECT_NEAR(at.x, 4.0f, 1e-5f);
  EXPECT_NEAR(at.y, 5.0f, 1e-5f);
  EXPECT_NEAR(child->localScale().x, 2.0f, 1e-6f);
}

TEST_F(TransformTest, AMoveOfAWaitingTransformWinsOverItsPlace) {
  child->PlaceOnRead(*placer, *placer);
  child->SetPosition({7.0f, 8.0f, 9.0f});
  EXPECT_EQ(placer->calls, 1);
  const glm::vec3 at = child->position();
  EXPECT_NEAR(at.x, 7.0f, 1e-5f);
  EXPECT_NEAR(at.y, 8.0f, 1e-5f);
  EXPECT_NEAR(at.z, 9.0f, 1e-5f);
}

TEST_F(TransformTest, APlacerGoneOrForgottenIsPassedOver) {
  child->SetLocalPosition({0.5f, 0.0f, 0.0f});
  const glm::vec3 was = child->position();
  child->PlaceOnRead(*placer, *placer);
  DestroyImmediate(placer->gameObject());
  EXPECT_EQ(child->position(), was);  // no call into the destroyed placer

  auto* other = GameObject::Create("Other")->AddComponent<Placer>();
  child->PlaceOnRead(*other, *other);
  child->StopPlacingOnRead();
  EXPECT_EQ(child->position(), was);
  EXPECT_EQ(other->calls, 0);
}

TEST_F(TransformTest, ATransformWithChildrenIsPlacedAtOnceAndAParentBeforeItGetsOne) {
  parent->PlaceOnRead(*placer, *placer);  // it has a child: no waiting
  EXPECT_EQ(placer->calls, 1);
  EXPECT_FALSE(parent->placePending());

  child->PlaceOnRead(*placer, *placer);
  const glm::vec3 local{0.0f, 1.0f, 0.0f};
  Transform* grandchild = GameObject::Create("Grandchild", child)->transform();
  EXPECT_EQ(placer->calls, 2);  // the new child reads a placed parent
  grandchild->SetLocalPosition(local);
  const glm::vec3 at = grandchild->position();
  EXPECT_NEAR(at.y, 6.0f, 1e-5f);

  Transform* adopted = GameObject::Create("Adopted")->transform();
  grandchild->PlaceOnRead(*placer, *placer);
  adopted->SetParent(grandchild);
  EXPECT_EQ(placer->calls, 3);
}

// The caches that watch transforms (the physics world, the unit grid) visit only what the
// change lists hand them, so a watched transform never waits, and one starts watching placed.
TEST_F(TransformTest, AWatchedTransformIsPlacedAtOnceAndWatchingPlacesAWaitingOne) {
  child->Watch(Transform::SpatialChanges, true);
  child->PlaceOnRead(*placer, *placer);
  EXPECT_EQ(placer->calls, 1);
  EXPECT_FALSE(child->placePending());
  child->Watch(Transform::SpatialChanges, false);

  child->PlaceOnRead(*placer, *placer);
  EXPECT_TRUE(child->placePending());
  child->Watch(Transform::PhysicsChanges, true);
  EXPECT_EQ(placer->calls, 2);
  EXPECT_FALSE(child->placePending());
  child->Watch(Transform::PhysicsChanges, false);
}

}  // namespace
