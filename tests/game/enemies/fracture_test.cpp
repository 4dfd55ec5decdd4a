// The fracture effect turns a unit's pieces into bodies that burst apart, freeze after
// the set real time, and sink out of sight.
#include <gtest/gtest.h>

#include "game/enemies/fracture_break_eff.h"
#include "platform/physics/collider.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"
#include "tests/support/engine_fixture.h"

namespace {
using namespace engine;

class FractureTest : public testing_support::EngineTest {
 protected:
  FractureBreakEff* Make(int pieces) {
    // The scope lasts until Make returns, so the root, its effect and its pieces are all created
    // inside it.
    Engine::ConstructionScope scope;
    auto* root = GameObject::Create("fragments");
    root->transform()->SetPosition({0.0f, 1.0f, 0.0f});
    auto* effect = root->AddComponent<FractureBreakEff>();
    for (int i = 0; i < pieces; ++i) {
      auto* piece = GameObject::Create("Piece" + std::to_string(i), root->transform());
      piece->transform()->SetLocalPosition({static_cast<float>(i) * 0.3f, 0.0f, 0.0f});
      // With cubes of side one, scale 0.25 against a spacing of 0.3 leaves gaps of 0.05, so the
      // pieces do not start out overlapping.
      piece->transform()->SetLocalScale(glm::vec3(0.25f));
      piece->AddComponent<MeshRenderer>()->SetPrimitive(PrimitiveType::Cube);
    }
    return effect;
  }
};

TEST_F(FractureTest, NoPiecesDoesNothing) {
  FractureBreakEff* effect = Make(0);
  Step();
  effect->RunEff();
  EXPECT_TRUE(effect->bodies().empty());
  // A run with pieces ends by switching the object off; without pieces it must still be active
  // after three seconds.
  RunSeconds(3.0);
  EXPECT_TRUE(effect->gameObject()->activeSelf());
}

TEST_F(FractureTest, PiecesBecomeBodiesOnThePiecesLayer) {
  for (bool selfCollide : {true, false}) {
    FractureBreakEff* effect = Make(3);
    // The flag is set before RunEff(), which reads it: without self collision the colliders become
    // triggers, which report overlaps but do not push back.
    effect->EnableSelfCollider = selfCollide;
    Step();
    effect->RunEff();
    ASSERT_EQ(effect->bodies().size(), 3u);
    for (auto* child : effect->transform()->children()) {
      GameObject* go = child->gameObject();
      EXPECT_EQ(go->layer(), LayerMask::NameToLayer("Pieces"));
      auto* collider = go->GetComponent<MeshCollider>();
      ASSERT_NE(collider, nullptr);
      EXPECT_TRUE(collider->convex());
      EXPECT_EQ(collider->isTrigger(), !selfCollide);
      auto* body = go->GetComponent<Rigidbody>();
      ASSERT_NE(body, nullptr);
      EXPECT_FLOAT_EQ(body->mass(), 0.5f);
    }
  }
}

TEST_F(FractureTest, PiecesFlyThenFreezeAndTheEffectSinksOnRealTime) {
  FractureBreakEff* effect = Make(2);
  Step();
  glm::vec3 start = effect->transform()->GetChild(0)->position();
  effect->RunEff();
  Step(10);
  EXPECT_GT(effect->transform()->GetChild(0)->position().y, start.y);  // pushed upwards

  // From here scaled time makes no progress, so freezing and sinking have to be timed in real
  // seconds.
  Time::SetTimeScale(0.0f);  // a stopped game does not stop the effect
  RunSeconds(1.55);
  for (auto* child : effect->transform()->children())
    EXPECT_EQ(child->gameObject()->GetComponent<Rigidbody>(), nullptr);
  // The list is emptied along with the removed components, so it keeps no references to them.
  EXPECT_TRUE(effect->bodies().empty());
  // Frozen: from now on a piece only moves with its parent.
  glm::vec3 frozen = effect->transform()->GetChild(0)->localPosition();
  // The local position is what gets compared afterwards: the root sinks from 1 to 0 and takes the
  // world position down with it, while the local one must stay exactly equal.
  RunSeconds(1.1);
  EXPECT_FALSE(effect->gameObject()->activeSelf());
  EXPECT_NEAR(effect->transform()->position().y, 0.0f, 1e-4f);  // started at 1
  EXPECT_EQ(effect->transform()->GetChild(0)->localPosition(), frozen);
}

}  // namespace
