// A unit's level number over its head: it sits just above the unit's health bar on a
// phone held upright and on wide desktop windows, never on it, and follows the bar when the
// unit, the camera, the screen or the bar change; where no frame is drawn it is placed when
// read, at the very place a drawn frame shows. Figures are solid.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/pieces/board_layout.h"
#include "content/pieces/camera_framing.h"
#include "content/pieces/camera_rig_piece.h"
#include "content/units/unit_prefabs.h"
#include "game/config/const.h"
#include "game/units/unit.h"
#include "platform/engine/screen.h"
#include "platform/render/camera.h"
#include "platform/render/healthbar_overlay.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_backend.h"
#include "platform/render/text_mesh.h"
#include "tests/support/engine_fixture.h"

namespace {

class UnitLookTest : public testing_support::EngineTest {};

TEST_F(UnitLookTest, TheLevelNumberSitsJustAboveTheHealthBarOnEveryScreen) {
  content::RegisterUnitPrefabs();
  const std::pair<int, int> screens[] = {{540, 960}, {1280, 720}, {1920, 1080}, {1080, 2340}};
  for (auto [w, h] : screens) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    engine::Screen::SetResolution(w, h);
    content::CameraRig rig = content::BuildCameraRig();
    rig.camera->GetComponent<content::CameraFraming>()->Frame(0.0f);
    auto* overlay = engine::GameObject::Create("Bars")->AddComponent<engine::HealthbarOverlay>();
    overlay->barSize = {48.0f, 9.0f};
    struct Placed {
      Race race;
      int level;
      Team team;
      glm::vec3 at;
    };
    for (const Placed& p : {Placed{Race::Melee, 0, Team::Player, content::BoardLayout::PlayerCell(2)},
                            Placed{Race::Ranger, 7, Team::Player, content::BoardLayout::PlayerCell(12)},
                            Placed{Race::Melee, 10, Team::Enemy, content::BoardLayout::EnemyCell(7)}}) {
      SCOPED_TRACE(std::to_string(static_cast<int>(p.race)) + " level " + std::to_string(p.level));
      engine::GameObject* go = engine::Instantiate(content::UnitPrefabName(p.race, p.level));
      ASSERT_NE(go, nullptr);
      go->transform()->SetPosition(p.at);
      Unit* unit = go->GetComponent<Unit>();
      ASSERT_NE(unit, nullptr);
      unit->team = p.team;
      unit->stat = std::make_shared<UnitStat>(UnitStat{100, 10});
      unit->RequestAHealthbar(overlay);
      Step(2);
      engine::Healthbar* bar = unit->healthbar();
      ASSERT_NE(bar, nullptr);
      engine::TextMesh* label = go->GetComponentInChildren<engine::TextMesh>();
      ASSERT_NE(label, nullptr);
      glm::vec3 barPoint;
      ASSERT_TRUE(overlay->ScreenPosition(*bar, barPoint));
      const glm::vec2 size = overlay->ScreenBarSize(h);
      const float barTop = barPoint.y + size.y * 0.5f;
      const glm::vec3 labelPoint = rig.camera->WorldToScreenPoint(label->transform()->position());
      const float scale = engine::HealthbarOverlay::PixelScale(h);
      EXPECT_GT(labelPoint.y, barTop + 0.5f * scale);  // the number's lower edge clears the bar
      EXPECT_LT(labelPoint.y, barTop + 6.0f * scale);  // and still reads as the bar's
      EXPECT_NEAR(labelPoint.x, barPoint.x, size.x * 0.25f);
      engine::DestroyImmediate(go);
    }
    engine::DestroyImmediate(overlay->gameObject());
    engine::DestroyImmediate(rig.camera->gameObject()->transform()->parent()->gameObject());
  }
}

// The number is placed again only when something it is placed from changed: after each
// change below it sits over the bar as it stands then, not where it was.
TEST_F(UnitLookTest, TheLevelNumberFollowsTheBarWhenAnythingItIsPlacedFromChanges) {
  content::RegisterUnitPrefabs();
  engine::Screen::SetResolution(540, 960);
  auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
  camera->transform()->SetPosition({0.0f, 12.0f, -12.0f});
  camera->transform()->LookAt({0.0f, 0.0f, 0.0f});
  auto* overlay = engine::GameObject::Create("Bars")->AddComponent<engine::HealthbarOverlay>();
  overlay->barSize = {48.0f, 9.0f};
  overlay->camera = camera;
  auto spawn = [&](const glm::vec3& at) {
    engine::GameObject* go = engine::Instantiate(content::UnitPrefabName(Race::Melee, 2));
    go->transform()->SetPosition(at);
    Unit* unit = go->GetComponent<Unit>();
    unit->stat = std::make_shared<UnitStat>(UnitStat{100, 10});
    unit->RequestAHealthbar(overlay);
    return go;
  };
  engine::GameObject* go = spawn(content::BoardLayout::PlayerCell(2));
  Step(40);  // past the pop-in, which scales the number every frame
  const struct {
    const char* what;
    std::function<void()> change;
  } changes[] = {
      {"nothing", [] {}},
      {"the unit moves", [&] { go->transform()->SetPosition(content::BoardLayout::PlayerCell(9)); }},
      {"the camera rises", [&] { camera->transform()->SetPosition(camera->transform()->position() + glm::vec3(0, 2, 0)); }},
      {"the camera zooms", [&] { camera->fieldOfView *= 0.7f; }},
      {"the camera is given a wider aspect", [&] { camera->SetAspect(0.9f); }},
      {"the screen grows", [] { engine::Screen::SetResolution(1080, 2340); }},
      {"the bar grows", [&] { overlay->barSize = {96.0f, 30.0f}; }},
  };
  for (const auto& c : changes) {
    SCOPED_TRACE(c.what);
    Step(2);
    c.change();
    Step(1);
    // A unit made afresh on the same spot places its number from scratch.
    engine::GameObject* fresh = spawn(go->transform()->position());
    Step(1);
    const glm::vec3 placed = go->GetComponentInChildren<engine::TextMesh>()->transform()->position();
    const glm::vec3 wanted = fresh->GetComponentInChildren<engine::TextMesh>()->transform()->position();
    EXPECT_NEAR(placed.x, wanted.x, 1e-4f);
    EXPECT_NEAR(placed.y, wanted.y, 1e-4f);
    EXPECT_NEAR(placed.z, wanted.z, 1e-4f);
    engine::DestroyImmediate(fresh);
  }
}

// A backend that shows its frames to someone (it draws nothing here).
class ShownFrames final : public engine::IRenderBackend {
 public:
  std::string name() const override { return "shown"; }
  bool BeginFrame(const engine::FrameInfo&) override { return true; }
  void DrawScene(const engine::RenderWorld&) override {}
  void EndFrame() override {}
};

// The same walk of units, camera, screen and bars, drawn and not: every number read sits
// exactly where the drawn frames put it, though where nothing is drawn it waited unplaced.
TEST_F(UnitLookTest, WhereNoFrameIsDrawnTheNumberIsPlacedWhenReadWhereADrawnFramePutsIt) {
  auto walk = [&](bool drawn) {
    Restart();
    content::RegisterUnitPrefabs();
    if (drawn) engine::RenderSystem::Get().SetBackend(std::make_unique<ShownFrames>());
    EXPECT_EQ(engine::RenderSystem::DrawsFrames(), drawn);
    engine::Screen::SetResolution(540, 960);
    content::CameraRig rig = content::BuildCameraRig();
    rig.camera->GetComponent<content::CameraFraming>()->Frame(0.0f);
    auto* overlay = engine::GameObject::Create("Bars")->AddComponent<engine::HealthbarOverlay>();
    overlay->barSize = {48.0f, 9.0f};
    std::vector<engine::GameObject*> units;
    for (int i = 0; i < 3; ++i) {
      engine::GameObject* go = engine::Instantiate(content::UnitPrefabName(i == 1 ? Race::Ranger : Race::Melee, i));
      go->transform()->SetPosition(content::BoardLayout::PlayerCell(3 * i + 1));
      Unit* unit = go->GetComponent<Unit>();
      unit->stat = std::make_shared<UnitStat>(UnitStat{100, 10});
      if (i < 2) unit->RequestAHealthbar(overlay);  // the third has none: its number stands over it
      units.push_back(go);
    }
    std::vector<glm::vec3> read;
    int waited = 0;
    for (int frame = 0; frame < 60; ++frame) {
      for (size_t i = 0; i < units.size(); ++i)
        units[i]->transform()->SetPosition(units[i]->transform()->position() + glm::vec3(0.05f * i, 0.0f, 0.07f));
      if (frame == 20) rig.camera->transform()->SetPosition(rig.camera->transform()->position() + glm::vec3(0.0f, 1.5f, 0.0f));
      if (frame == 30) units[0]->GetComponent<Unit>()->healthbar()->Return();
      if (frame == 35) overlay->barSize = {96.0f, 30.0f};
      if (frame == 40) engine::Screen::SetResolution(1080, 2340);
      Step(1);
      if (frame % 3 == 0) continue;  // some frames go unread
      for (engine::GameObject* go : units) {
        engine::Transform* label = go->GetComponentInChildren<engine::TextMesh>()->transform();
        waited += label->placePending();
        read.push_back(label->position());
      }
    }
    EXPECT_EQ(waited > 0, !drawn);
    return read;
  };
  const std::vector<glm::vec3> drawn = walk(true);
  const std::vector<glm::vec3> read = walk(false);
  ASSERT_EQ(drawn.size(), read.size());
  for (size_t i = 0; i < drawn.size(); ++i) {
    SCOPED_TRACE("read " + std::to_string(i));
    EXPECT_EQ(drawn[i].x, read[i].x);
    EXPECT_EQ(drawn[i].y, read[i].y);
    EXPECT_EQ(drawn[i].z, read[i].z);
  }
}

// Every part of every unit and boss figure is opaque: a darker shade of a colour must not
// make a leg or a tail see-through (drawn blended, without depth, in front of the body).
TEST_F(UnitLookTest, EveryPartOfEveryFigureIsOpaque) {
  content::RegisterUnitPrefabs();
  std::vector<std::string> names;
  for (Race race : {Race::Melee, Race::Ranger})
    for (int level = 0; level < CONST::MAX_UNIT_LEVEL; ++level) names.push_back(content::UnitPrefabName(race, level));
  for (const char* boss : content::kBossPrefabNames) names.emplace_back(boss);
  int parts = 0;
  for (const std::string& name : names) {
    engine::GameObject* go = engine::Instantiate(name);
    ASSERT_NE(go, nullptr) << name;
    for (engine::MeshRenderer* r : go->GetComponentsInChildren<engine::MeshRenderer>(true)) {
      ASSERT_TRUE(r->sharedMaterial()) << name << " " << r->gameObject()->name();
      EXPECT_EQ(r->sharedMaterial()->color().a, 1.0f) << name << " " << r->gameObject()->name();
      ++parts;
    }
  }
  EXPECT_GT(parts, 100);
}

}  // namespace
