/*
 * Checks the state that render components hold and hand on, without drawing anything real.
 * Components are put on fresh game objects, changed through their public calls and, where time
 * matters, driven by Step or RunSeconds from the fixture. Enabled components on active objects are
 * listed in the shared RenderWorld, and the null backend reports how many frames and renderers
 * reached it. Health bars, particles and trails are checked through their own counters, since
 * their effects depend on pooling or on elapsed time.
 */
#include <string>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/render/healthbar_overlay.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_backend.h"
#include "platform/render/render_world.h"
#include "platform/render/trail_renderer.h"
#include "tests/support/engine_fixture.h"

using namespace engine;

namespace {

using RenderModelTest = testing_support::EngineTest;

// A bar returned twice must enter the pool once. If it were pooled twice, two later requests would
// receive the same bar and fight over its target.
TEST_F(RenderModelTest, HealthbarReturnedTwiceIsLoggedOnceAndPooledOnce) {
  auto* overlay = GameObject::Create("PlayerHealthBars")->AddComponent<HealthbarOverlay>();
  GameObject* unit = GameObject::Create("Unit");
  unit->transform()->SetPosition({1, 0, 2});

  Healthbar* a = overlay->RequestHealthbar();
  Healthbar* b = overlay->RequestHealthbar();
  ASSERT_NE(a, b);
  // The bar sits at the target plus the offset: (1, 0, 2) plus (0, 2, 0) gives (1, 2, 2). The fill
  // is health over maximum, 25 / 100.
  a->SetupUI(100, 100, unit->transform(), {0, 2, 0});
  a->UpdateUI(25);
  EXPECT_FLOAT_EQ(a->fill(), 0.25f);
  EXPECT_EQ(a->WorldPosition(), glm::vec3(1, 2, 2));
  EXPECT_TRUE(a->isShown());
  EXPECT_EQ(overlay->ActiveBars().size(), 2u);

  a->Return();
  a->Return();
  int warnings = 0;
  // Counts each warning in the log, whatever its text, so an unrelated warning would fail the test
  // too.
  for (auto& line : log->Lines()) warnings += line.level == LogLevel::Warning;
  EXPECT_EQ(warnings, 1);
  EXPECT_EQ(overlay->pooledCount(), 1);
  EXPECT_EQ(overlay->ActiveBars(), std::vector<Healthbar*>{b});

  EXPECT_EQ(overlay->RequestHealthbar(), a);  // reused, not a new bar
  EXPECT_EQ(overlay->RequestHealthbar() == a, false);
  // The three are a, b and the bar made when the pool was empty again; handing a out a second time
  // adds nothing.
  EXPECT_EQ(overlay->createdCount(), 3);
  EXPECT_FALSE(a->isShown());  // fresh from the pool: no target until set up

  // A bar whose target is gone is not shown, and the overlay keeps going.
  b->SetupUI(10, 5, unit->transform(), {});
  DestroyImmediate(unit);
  EXPECT_FALSE(b->isShown());
}

TEST_F(RenderModelTest, RegistryListsWhatIsEnabledOnActiveObjects) {
  RenderWorld& world = RenderWorld::Get();
  GameObject* cell = GameObject::Create("Cell");
  auto* renderer = cell->AddComponent<MeshRenderer>();
  renderer->SetPrimitive(PrimitiveType::Quad);
  auto* light = GameObject::Create("Light")->AddComponent<Light>();
  EXPECT_EQ(world.meshRenderers.size(), 1u);
  EXPECT_EQ(world.lights.size(), 1u);
  renderer->SetEnabled(false);
  EXPECT_EQ(world.meshRenderers.size(), 0u);
  // Enabled again before the object is switched off, so that the next drop to zero comes from the
  // inactive object alone.
  renderer->SetEnabled(true);
  cell->SetActive(false);
  EXPECT_EQ(world.meshRenderers.size(), 0u);
  cell->SetActive(true);
  EXPECT_EQ(world.meshRenderers.size(), 1u);
  Destroy(light->gameObject());
  // Destroy takes effect at the end of the frame, so the light leaves the list only after a step.
  Step();
  EXPECT_EQ(world.lights.size(), 0u);

  auto& render = RenderSystem::Get();
  // The counters read below exist only on the null backend, so the test stops here if another one
  // is in use.
  auto* null = dynamic_cast<NullRenderBackend*>(&render.backend());
  ASSERT_NE(null, nullptr);
  Step(3);
  // Only the three frames just stepped are expected; the single Step made before
  // RenderSystem::Get() is called here is not part of the count.
  EXPECT_EQ(null->framesDrawn, 3);
  EXPECT_EQ(null->lastMeshRenderers, 1u);
  EXPECT_EQ(null->lastFrame.width, 1080);
}

TEST_F(RenderModelTest, PropertyBlockOverridesTheSharedMaterialForOneRenderer) {
  auto shared = std::make_shared<Material>("Frame");
  auto idle = std::make_shared<Texture>();
  auto selected = std::make_shared<Texture>();
  shared->SetMainTexture(idle);
  auto* a = GameObject::Create("A")->AddComponent<MeshRenderer>();
  auto* b = GameObject::Create("B")->AddComponent<MeshRenderer>();
  a->SetSharedMaterial(shared);
  b->SetSharedMaterial(shared);

  MaterialPropertyBlock block;
  // Read, change, set back: the edit starts from the overrides the renderer already carries and
  // not from an empty block.
  a->GetPropertyBlock(block);
  block.SetTexture("_MainTex", selected);
  a->SetPropertyBlock(block);
  EXPECT_EQ(a->EffectiveTexture(), selected);
  EXPECT_EQ(b->EffectiveTexture(), idle);

  // An own material is a copy: changing it leaves the other renderer alone.
  a->material()->SetColor(glm::vec4(1, 0, 0, 1));
  // The shared material was never given a colour, so b must still show plain white, (1, 1, 1, 1).
  EXPECT_EQ(b->EffectiveColor(), glm::vec4(1));
  EXPECT_EQ(a->EffectiveColor(), glm::vec4(1, 0, 0, 1));
}

TEST_F(RenderModelTest, PrimitiveMeshesHaveTheirUsualSizes) {
  struct Case {
    PrimitiveType type;
    glm::vec3 size;
  };
  // Cylinder and capsule are two units high. The plane lies flat in x and z at ten by ten, while
  // the quad stands in x and y, so each has one side of zero.
  for (auto c : {Case{PrimitiveType::Cube, {1, 1, 1}}, Case{PrimitiveType::Sphere, {1, 1, 1}},
                 Case{PrimitiveType::Cylinder, {1, 2, 1}}, Case{PrimitiveType::Capsule, {1, 2, 1}},
                 Case{PrimitiveType::Plane, {10, 0, 10}}, Case{PrimitiveType::Quad, {1, 1, 0}}}) {
    // Every detail level keeps the size (a coarse part must not shrink or swell on screen).
    for (int detail = 0; detail < Mesh::kPrimitiveDetails; ++detail) {
      auto mesh = Mesh::Primitive(c.type, detail);
      SCOPED_TRACE(mesh->name + " detail " + std::to_string(detail));
      glm::vec3 size = mesh->bounds().size();
      for (int i = 0; i < 3; ++i) EXPECT_NEAR(size[i], c.size[i], 1e-3f);
      EXPECT_EQ(mesh->normals.size(), mesh->vertices.size());
      // The triangles are one flat list of vertex indexes, three to a triangle. A remainder or an
      // index past the last vertex would make a renderer read wrong data.
      EXPECT_EQ(mesh->triangles.size() % 3, 0u);
      for (auto i : mesh->triangles) EXPECT_LT(i, mesh->vertices.size());
    }
    // Only curved shapes have triangles to spare at a coarser level; the flat-sided ones must come
    // out the same.
    const bool round = c.type == PrimitiveType::Sphere || c.type == PrimitiveType::Capsule || c.type == PrimitiveType::Cylinder;
    const size_t full = Mesh::Primitive(c.type, 0)->triangles.size(), coarse = Mesh::Primitive(c.type, 1)->triangles.size();
    if (round) EXPECT_LT(coarse, full);
    else EXPECT_EQ(coarse, full);
  }
}

// Counts calls of OnStopped. The function from fn() holds this object's address, so the counter
// must neither move nor go away while the system may still call it.
struct StopCounter {
  int count = 0;
  std::function<void(ParticleSystem&)> fn() {
    return [this](ParticleSystem&) { ++count; };
  }
};

// Emission ends at about 1.0 s and the last particle lives 0.5 s longer, so the stop is due near
// 1.5 s. The checks fall at about 0.5, 1.2 and 1.7 s, and a further second shows that the report
// is not repeated.
TEST_F(RenderModelTest, ParticleSystemRunsItsDurationAndReportsStoppingOnce) {
  auto* ps = GameObject::Create("Hit")->AddComponent<ParticleSystem>();
  StopCounter stopped;
  ps->loop = false;
  ps->duration = 1.0f;
  ps->startLifetime = 0.5f;
  ps->rateOverTime = 20;
  ps->OnStopped = stopped.fn();
  Step();  // enabled with play-on-awake
  EXPECT_TRUE(ps->isPlaying());
  RunSeconds(0.5);
  EXPECT_GT(ps->particleCount(), 0);
  RunSeconds(0.7);  // emission over, last particles still alive
  EXPECT_EQ(stopped.count, 0);
  RunSeconds(0.5);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_EQ(stopped.count, 1);
  RunSeconds(1.0);
  EXPECT_EQ(stopped.count, 1);
}

TEST_F(RenderModelTest, StopReachesChildSystems) {
  GameObject* root = GameObject::Create("Effect");
  auto* parent = root->AddComponent<ParticleSystem>();
  auto* child = GameObject::Create("Sparks", root->transform())->AddComponent<ParticleSystem>();
  StopCounter parentStopped, childStopped;
  parent->OnStopped = parentStopped.fn();
  child->OnStopped = childStopped.fn();
  for (auto* ps : {parent, child}) ps->startLifetime = 0.3f;
  RunSeconds(1.0);
  ASSERT_TRUE(parent->isPlaying() && child->isPlaying());

  parent->Stop();
  EXPECT_FALSE(parent->isPlaying());
  EXPECT_FALSE(child->isPlaying());
  EXPECT_GT(child->particleCount(), 0);  // living particles fade out on their own
  // Half a second outlasts the 0.3 s lifetime, so both systems run empty and report once each.
  RunSeconds(0.5);
  EXPECT_EQ(parentStopped.count, 1);
  EXPECT_EQ(childStopped.count, 1);

  parent->Play();
  EXPECT_TRUE(child->isPlaying());
  // Clearing removes the living particles as well, so the child reports inside this call and no
  // step is needed.
  parent->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_EQ(childStopped.count, 2);  // nothing left to wait for
}

TEST_F(RenderModelTest, TrailKeepsRecentPointsUntilCleared) {
  GameObject* shot = GameObject::Create("Projectile");
  auto* trail = shot->AddComponent<TrailRenderer>();
  trail->time = 0.5f;
  trail->minVertexDistance = 0.05f;
  // Each frame moves 0.1, more than the 0.05 minimum distance, so each adds a point. The last
  // position is 0.1 * 59 = 5.9, and the position is set before the step so that the newest point
  // includes it.
  for (int i = 0; i < 60; ++i) {
    shot->transform()->SetPosition({0.1f * static_cast<float>(i), 0, 0});
    Step();
  }
  // Half a second of points at one a frame, give or take the ends.
  EXPECT_NEAR(trail->positionCount(), 31, 2);
  EXPECT_NEAR(trail->points().back().position.x, 5.9f, 1e-4f);
  trail->Clear();
  EXPECT_EQ(trail->positionCount(), 0);
}

}  // namespace
