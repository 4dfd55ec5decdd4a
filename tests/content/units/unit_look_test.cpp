// A unit's level number over its head: it sits just above the unit's health bar on a
// phone held upright and on wide desktop windows, never on it. Figures are solid.
#include <gtest/gtest.h>

#include <string>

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
