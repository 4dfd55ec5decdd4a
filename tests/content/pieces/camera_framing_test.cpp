#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include <glm/geometric.hpp>

#include "content/pieces/board_layout.h"
#include "content/pieces/camera_framing.h"
#include "content/pieces/camera_rig_piece.h"
#include "platform/engine/screen.h"
#include "platform/render/camera.h"
#include "tests/support/engine_fixture.h"

namespace {

class CameraFramingTest : public testing_support::EngineTest {};

// Between fights every cell and every enemy place is on screen, clear of the sides and
// of the button row, on a phone held upright and on wide desktop windows; and the camera
// stays within the board's 10-unit picking ray of every cell.
TEST_F(CameraFramingTest, BoardAndEnemyCampFitEveryScreen) {
  struct Case {
    int width, height;
    float buttonsTop;  // viewport height the level's button row reaches
  };
  const Case cases[] = {{540, 960, 0.13f}, {1080, 2340, 0.11f}, {1280, 720, 0.13f}, {1920, 1080, 0.13f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    engine::Screen::SetResolution(c.width, c.height);
    content::CameraRig rig = content::BuildCameraRig();
    rig.camera->GetComponent<content::CameraFraming>()->Frame(0.0f);
    for (int i = 0; i < content::BoardLayout::kCells; ++i) {
      for (glm::vec3 p : {content::BoardLayout::PlayerCell(i), content::BoardLayout::EnemyCell(i)}) {
        glm::vec3 v = rig.camera->WorldToViewportPoint(p);
        EXPECT_GT(v.x, 0.02f) << "cell " << i;
        EXPECT_LT(v.x, 0.98f) << "cell " << i;
        EXPECT_GT(v.y, c.buttonsTop) << "cell " << i;
        EXPECT_LT(v.y, 0.95f) << "cell " << i;
      }
      EXPECT_LT(glm::length(content::BoardLayout::PlayerCell(i) - rig.camera->transform()->position()), 10.0f);
    }
    engine::DestroyImmediate(rig.camera->gameObject()->transform()->parent()->gameObject());
    Step();
  }
}

// A phone's home bar lifts the button row and its notch lowers the HUD: the board's
// front row rises with the buttons, and the enemy camp stays under the HUD.
TEST_F(CameraFramingTest, InsetsOfTheSafeAreaLiftTheBoardWithTheButtons) {
  engine::Screen::SetResolution(1080, 2340);
  auto extremes = [this] {
    content::CameraRig rig = content::BuildCameraRig();
    rig.camera->GetComponent<content::CameraFraming>()->Frame(0.0f);
    float lo = 1.0f, hi = 0.0f;
    for (int i = 0; i < content::BoardLayout::kCells; ++i)
      for (glm::vec3 p : {content::BoardLayout::PlayerCell(i), content::BoardLayout::EnemyCell(i)}) {
        const float y = rig.camera->WorldToViewportPoint(p).y;
        lo = std::min(lo, y);
        hi = std::max(hi, y);
      }
    engine::DestroyImmediate(rig.camera->gameObject()->transform()->parent()->gameObject());
    Step();
    return std::pair{lo, hi};
  };
  const auto [lo, hi] = extremes();
  const float bottom = 110.0f / 2340.0f, top = 130.0f / 2340.0f;
  engine::Screen::SetSafeAreaInsets({130, 0, 110, 0});
  const auto [insetLo, insetHi] = extremes();
  EXPECT_GT(insetLo, lo + 0.5f * bottom);
  EXPECT_LT(insetHi, 0.95f - top);
  EXPECT_LT(insetLo, insetHi);
  EXPECT_LT(lo, hi);
}

// In the fight the camera comes nearer and the middle of the field stays in view.
TEST_F(CameraFramingTest, TheFightViewComesNearer) {
  engine::Screen::SetResolution(540, 960);
  content::CameraRig rig = content::BuildCameraRig();
  auto* framing = rig.camera->GetComponent<content::CameraFraming>();
  framing->Frame(0.0f);
  const glm::vec3 middle{0.0f, 0.0f, 1.0f};
  const float boardDistance = glm::length(rig.camera->transform()->position() - middle);
  framing->Frame(1.0f);
  EXPECT_LT(glm::length(rig.camera->transform()->position() - middle), boardDistance);
  glm::vec3 v = rig.camera->WorldToViewportPoint(middle);
  EXPECT_GT(v.y, 0.2f);
  EXPECT_LT(v.y, 0.8f);
}

// Framed once, the camera is left alone while nothing changes; moved by anyone else it is
// put back, and the rig's shake carries it along without being undone.
TEST_F(CameraFramingTest, AFramedCameraIsPutBackButRidesTheRig) {
  engine::Screen::SetResolution(540, 960);
  content::CameraRig rig = content::BuildCameraRig();
  auto* framing = rig.camera->GetComponent<content::CameraFraming>();
  engine::Transform* camera = rig.camera->transform();
  framing->Frame(0.0f);
  const glm::vec3 local = camera->localPosition();
  const float fov = rig.camera->fieldOfView;
  framing->Frame(0.0f);
  EXPECT_EQ(camera->localPosition(), local);

  camera->SetLocalPosition(local + glm::vec3(0.0f, 3.0f, 0.0f));
  rig.camera->fieldOfView = fov + 10.0f;
  framing->Frame(0.0f);
  EXPECT_EQ(camera->localPosition(), local);
  EXPECT_EQ(rig.camera->fieldOfView, fov);

  const glm::vec3 world = camera->position();
  camera->parent()->SetPosition(camera->parent()->position() + glm::vec3(0.5f, 0.0f, 0.0f));
  framing->Frame(0.0f);
  EXPECT_EQ(camera->localPosition(), local);
  EXPECT_NEAR(camera->position().x, world.x + 0.5f, 1e-4f);
}

}  // namespace
