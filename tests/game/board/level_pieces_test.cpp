// The level-scene pieces fit together: the rig's camera sees every cell and enemy
// position, cells carry the scenery's frames, and both sides hold 15 places.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "content/pieces/board_piece.h"
#include "content/pieces/camera_rig_piece.h"
#include "content/pieces/enemy_field_piece.h"
#include "content/pieces/environment_piece.h"
#include "game/board/field.h"
#include "game/enemies/environment_manager.h"
#include "game/enemies/field_enemy.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "tests/support/engine_fixture.h"

namespace {
using namespace engine;

// Puts the scenery, the camera rig, the player's board and the enemy field into one scene through
// their own builders, so the tests check how the pieces fit rather than each piece alone.
class LevelPiecesTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    environment = content::BuildEnvironment();
    rig = content::BuildCameraRig();
    field = content::BuildBoard();
    enemies = content::BuildEnemyField();
    // Applies the first scenery before the first frame; the tests below compare colours and frames
    // with it.
    environment->CheckEnvironment(0, 10);
    Step();
  }
  EnvironmentManager* environment = nullptr;
  content::CameraRig rig;
  Field* field = nullptr;
  FieldEnemy* enemies = nullptr;
};

// Checks each of the 15 places on both sides in viewport coordinates, where 0 to 1 spans the
// screen. The board's cell i must also appear lower on the screen than the enemy's place i.
TEST_F(LevelPiecesTest, EveryPlaceIsOnScreenWithTheBoardNearer) {
  ASSERT_EQ(Camera::main(), rig.camera);
  // The sizes are asserted first because the loop indexes the cells without a range check.
  ASSERT_EQ(field->placeableBoxes.size(), 15u);
  ASSERT_EQ(enemies->boxes.size(), 15u);
  for (int i = 0; i < 15; ++i) {
    EXPECT_EQ(field->placeableBoxes[static_cast<size_t>(i)]->index, i);
    glm::vec3 cell = rig.camera->WorldToViewportPoint(field->placeableBoxes[static_cast<size_t>(i)]->transform()->position());
    glm::vec3 enemy;
    ASSERT_TRUE(enemies->TryGetPosition(i, enemy));
    glm::vec3 e = rig.camera->WorldToViewportPoint(enemy);
    for (const glm::vec3& v : {cell, e}) {
      EXPECT_GT(v.x, 0.0f);
      EXPECT_LT(v.x, 1.0f);
      EXPECT_GT(v.y, 0.0f);
      EXPECT_LT(v.y, 1.0f);
      // A point behind the camera can also project into the 0 to 1 range, so the depth has to be
      // positive as well.
      EXPECT_GT(v.z, 0.0f);
    }
    EXPECT_LT(cell.y, e.y) << "cell " << i;
    // The board's picking ray is 10 units long.
    EXPECT_LT(glm::distance(rig.camera->transform()->position(),
                            field->placeableBoxes[static_cast<size_t>(i)]->transform()->position()),
              Field::kPickDistance)
        << "cell " << i;
  }
  // A boss's position is one-based: position p stands on entry p - 1.
  for (int p : {1, 3, 15}) {
    // Position 1 is entry 0, 3 is entry 2 and 15 is entry 14. That leaves 0 and 16 as the nearest
    // values outside the range, and both must be refused.
    glm::vec3 boss, entry;
    ASSERT_TRUE(enemies->TryGetBossPosition(p, boss));
    ASSERT_TRUE(enemies->TryGetPosition(p - 1, entry));
    EXPECT_EQ(boss, entry);
  }
  glm::vec3 none;
  EXPECT_FALSE(enemies->TryGetBossPosition(0, none));
  EXPECT_FALSE(enemies->TryGetBossPosition(16, none));
}

// Walks one cell through its looks: idle, the three lights, unlit and hidden. For the tints only
// relations between colour channels are checked, so the exact shades may change as long as green,
// amber and red stay distinct.
TEST_F(LevelPiecesTest, CellsShowTheSceneryFrames) {
  MapDataPtr map = environment->GetCurrentMapData();
  PlaceBox* box = field->GetPlaceableBox(3);
  ASSERT_NE(box->renderer, nullptr);
  EXPECT_EQ(box->renderer->EffectiveTexture(), map->battleFrameIdle);
  // Called without an argument, Highlight gives the tint of a move or merge.
  box->Highlight();
  EXPECT_EQ(box->renderer->EffectiveTexture(), map->battleFrameSelected);
  // A move or a merge lights the cell green, a swap amber, a refused drop red; unlit it
  // shows its own colours.
  const glm::vec4 moveTint = box->renderer->EffectiveColor();
  EXPECT_GT(moveTint.g, moveTint.r);
  box->Highlight(PlaceBox::DropLight::Swap);
  const glm::vec4 swapTint = box->renderer->EffectiveColor();
  EXPECT_GT(swapTint.r, swapTint.b);
  EXPECT_NE(swapTint, moveTint);
  box->Highlight(PlaceBox::DropLight::Refused);
  const glm::vec4 refusedTint = box->renderer->EffectiveColor();
  EXPECT_GT(refusedTint.r, 2.0f * refusedTint.g);
  EXPECT_EQ(box->renderer->EffectiveTexture(), map->battleFrameSelected);
  box->UnHighlight();
  EXPECT_EQ(box->renderer->EffectiveTexture(), map->battleFrameIdle);
  // White is the neutral tint, which shows the texture in its own colours; a leftover light would
  // fail here.
  EXPECT_EQ(box->renderer->EffectiveColor(), glm::vec4(1.0f));
  field->Hide();
  EXPECT_FALSE(box->renderer->enabled());
}

TEST_F(LevelPiecesTest, ThreeSceneriesWithTheirOwnLook) {
  const auto& maps = content::StockSceneries();
  ASSERT_EQ(maps.size(), 3u);
  for (const auto& map : maps) {
    EXPECT_TRUE(map->model && map->icon && map->battleFrameIdle && map->battleFrameSelected) << map->name;
    EXPECT_NE(map->battleFrameIdle, map->battleFrameSelected);
  }
  // The fixture's call with 0 and 10 chose scenery 0. The next call passes 25 with the same 10,
  // and 25 / 10 rounds down to 2, the last of the three.
  EXPECT_EQ(rig.camera->backgroundColor, maps[0]->environmentColor);
  environment->CheckEnvironment(25, 10);
  EXPECT_EQ(rig.camera->backgroundColor, maps[2]->environmentColor);
}

}  // namespace

#include "tests/game/board/board_fixture.h"

namespace {

// The level's own camera rig: drags between any two cells land where they should.
class RigDragTest : public BoardTest {
 protected:
  // SetUp calls this virtual method, so just the camera is swapped and the catalog, controller and
  // board stay those of BoardTest.
  engine::Camera* BuildCamera() override { return content::BuildCameraRig().camera; }
};

// One unit makes the whole journey, so each drag has to start where the previous one ended: 0, 14,
// 4, 10, 7 and back to 0. Comparing the full layout also proves that the cell left behind is
// empty.
TEST_F(RigDragTest, DragsReachEveryCorner) {
  const std::pair<int, int> drags[] = {{0, 14}, {14, 4}, {4, 10}, {10, 7}, {7, 0}};
  Put(0, 1, Race::Ranger);
  for (auto [from, to] : drags) {
    Drag(from, to);
    EXPECT_EQ(Board(), (std::map<int, std::string>{{to, "R1"}})) << from << " -> " << to;
  }
}

}  // namespace
