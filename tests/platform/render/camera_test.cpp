/*
 * Checks that a camera's conversions between screen pixels, viewport fractions and world points
 * agree with one another and with its view and projection matrices, and that Camera::main() picks
 * the right camera. The tests get cameras from MakeCamera, then change the pose, the lens, the
 * screen or the tags and ask again at once, so a value kept from before a change would show as a
 * mismatch. Most checks allow for rounding, but the matrix product test demands equal floats. Only
 * the removal by Destroy needs a Step before its effect is checked.
 */
#include <functional>
#include <vector>

#include <glm/geometric.hpp>

#include "platform/engine/game_object.h"
#include "platform/engine/screen.h"
#include "platform/render/camera.h"
#include "tests/support/engine_fixture.h"

using namespace engine;

namespace {

class CameraTest : public testing_support::EngineTest {
 protected:
  // The camera stands ten up and ten back from the origin, so it looks down at 45 degrees. The tag
  // is set before the Camera is added, so the component joins an object that already carries it.
  Camera* MakeCamera(const std::string& tag = "MainCamera") {
    GameObject* go = GameObject::Create("Camera");
    go->SetTag(tag);
    go->transform()->SetPosition({0, 10, -10});
    go->transform()->LookAt({0, 0, 0});
    return go->AddComponent<Camera>();
  }
};

TEST_F(CameraTest, ScreenToWorldAndBackRoundTrips) {
  struct Size {
    int w, h;
  };
  // One tall and one wide screen, so a mix-up of width and height cannot cancel out. The camera of
  // the first size still exists during the second pass, which is why the test works through the
  // returned pointer and not through Camera::main().
  for (Size size : {Size{1080, 1920}, Size{800, 600}}) {
    Screen::SetResolution(size.w, size.h);
    Camera* cam = MakeCamera();
    for (bool ortho : {false, true}) {
      cam->orthographic = ortho;
      float w = static_cast<float>(size.w), h = static_cast<float>(size.h);
      // Two opposite corners, the centre and one lopsided point, which is (720, 60) at 800x600.
      // The corner (w, h) lies on the edge of the view and must still convert.
      for (glm::vec2 p : {glm::vec2(0, 0), glm::vec2(w / 2, h / 2), glm::vec2(w * 0.9f, h * 0.1f), glm::vec2(w, h)}) {
        for (float depth : {1.0f, 7.5f, 50.0f}) {
          SCOPED_TRACE(testing::Message() << size.w << "x" << size.h << " ortho " << ortho << " (" << p.x << ", "
                                          << p.y << ") at " << depth);
          glm::vec3 world = cam->ScreenToWorldPoint({p, depth});
          glm::vec3 back = cam->WorldToScreenPoint(world);
          EXPECT_NEAR(back.x, p.x, 0.05f);
          EXPECT_NEAR(back.y, p.y, 0.05f);
          EXPECT_NEAR(back.z, depth, 1e-3f);
          // The depth is the distance along the view direction.
          EXPECT_NEAR(glm::dot(world - cam->transform()->position(), cam->transform()->forward()), depth, 1e-3f);
          // Viewport values are the pixel divided by the screen size: (720, 60) at 800x600 gives
          // (0.9, 0.1).
          glm::vec3 vp = cam->WorldToViewportPoint(world);
          EXPECT_NEAR(vp.x, p.x / w, 1e-4f);
          EXPECT_NEAR(vp.y, p.y / h, 1e-4f);
        }
      }
    }
  }
}

TEST_F(CameraTest, ViewportYRunsUpFromTheBottom) {
  Camera* cam = MakeCamera();
  // 540 is half of a 1080 wide screen and 960 below is half of 1920, so this test depends on the
  // resolution the fixture starts with.
  glm::vec3 bottom = cam->ScreenToWorldPoint({540, 0, 10});
  EXPECT_NEAR(cam->WorldToViewportPoint(bottom).y, 0.0f, 1e-4f);
  // A point straight below the view centre shows in the lower half; above, the upper.
  glm::vec3 centre = cam->ScreenToWorldPoint({540, 960, 10});
  // The step is along world up, not the camera's own up. With the camera tilted 45 degrees, one
  // unit still moves the point about 0.7 across the view, enough to settle which half it lands in.
  EXPECT_LT(cam->WorldToViewportPoint(centre - glm::vec3(0, 1, 0)).y, 0.5f);
  EXPECT_GT(cam->WorldToViewportPoint(centre + glm::vec3(0, 1, 0)).y, 0.5f);
  EXPECT_LT(cam->WorldToViewportPoint(centre - cam->transform()->right()).x, 0.5f);
}

TEST_F(CameraTest, ScreenRayPassesThroughTheWorldPointsOfItsScreenPoint) {
  Camera* cam = MakeCamera();
  Ray ray = cam->ScreenPointToRay({200, 1500});
  EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
  for (float depth : {2.0f, 20.0f}) {
    glm::vec3 p = cam->ScreenToWorldPoint({200, 1500, depth});
    glm::vec3 toP = p - ray.origin;
    // With a unit direction, the length of this cross product is the distance from the point to
    // the ray's line. That is why the length of the direction is checked first.
    EXPECT_NEAR(glm::length(glm::cross(toP, ray.direction)), 0.0f, 1e-3f);
  }
  // The ray starts on the near clip plane, not at the camera's position, so the depth of its
  // origin equals nearClipPlane.
  EXPECT_NEAR(cam->WorldToScreenPoint(ray.origin).z, cam->nearClipPlane, 1e-4f);
}

// A camera keeps its view and projection while nothing changes; after a move, a turn, a
// parent's move or a new lens it projects exactly as a camera made anew in its place.
TEST_F(CameraTest, AMovedOrReLensedCameraProjectsAsANewOne) {
  GameObject* rig = GameObject::Create("Rig");
  Camera* cam = MakeCamera();
  cam->transform()->SetParent(rig->transform(), true);
  struct Change {
    const char* what;
    std::function<void(Camera&)> apply;
  };
  // The changes pile up on one camera, so their order matters. The field of view is changed while
  // the lens is still perspective, the orthographic size only once the lens is orthographic, and
  // ResetAspect needs the fixed 0.5 set just before it to have something to undo.
  std::vector<Change> changes = {
      {"nothing", [](Camera&) {}},
      {"moved", [](Camera& c) { c.transform()->SetLocalPosition({2, 9, -11}); }},
      {"turned", [](Camera& c) { c.transform()->LookAt({1, 0, 3}); }},
      {"parent moved", [&](Camera&) { rig->transform()->SetPosition({0, 1, 0}); }},
      {"parent turned", [&](Camera&) { rig->transform()->SetLocalEulerAngles({0, 20, 0}); }},
      {"taken off the parent", [](Camera& c) { c.transform()->SetParent(nullptr, true); }},
      {"put on it again", [&](Camera& c) { c.transform()->SetParent(rig->transform(), true); }},
      {"field of view", [](Camera& c) { c.fieldOfView = 40.0f; }},
      {"clip planes", [](Camera& c) { c.nearClipPlane = 1.0f; c.farClipPlane = 80.0f; }},
      {"orthographic", [](Camera& c) { c.orthographic = true; }},
      {"orthographic size", [](Camera& c) { c.orthographicSize = 7.0f; }},
      {"screen", [](Camera&) { Screen::SetResolution(800, 600); }},
      {"aspect", [](Camera& c) { c.SetAspect(0.5f); }},
      {"aspect from a resized screen", [](Camera& c) { c.ResetAspect(); Screen::SetResolution(600, 800); }},
  };
  const glm::vec3 world(1.5f, 0.5f, 2.0f);
  for (auto& change : changes) {
    SCOPED_TRACE(change.what);
    (void)cam->WorldToViewportPoint(world);  // fills what the camera keeps
    change.apply(*cam);
    GameObject* freshObject = GameObject::Create("Fresh");
    // The new camera has no parent, so it takes the world pose. This is what makes the moves and
    // turns of the rig comparable.
    freshObject->transform()->SetPosition(cam->transform()->position());
    freshObject->transform()->SetRotation(cam->transform()->rotation());
    Camera* fresh = freshObject->AddComponent<Camera>();
    fresh->fieldOfView = cam->fieldOfView;
    fresh->nearClipPlane = cam->nearClipPlane;
    fresh->farClipPlane = cam->farClipPlane;
    fresh->orthographic = cam->orthographic;
    fresh->orthographicSize = cam->orthographicSize;
    // The aspect is set as a fixed number, so the projections are compared for the aspect that cam
    // reports after the change.
    fresh->SetAspect(cam->aspect());
    // Equal lens values must give an identical projection matrix. The point checks below have a
    // tolerance because a pose that comes through a parent can differ by rounding.
    EXPECT_EQ(cam->projectionMatrix(), fresh->projectionMatrix());
    EXPECT_NEAR(glm::length(cam->WorldToViewportPoint(world) - fresh->WorldToViewportPoint(world)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::length(cam->ScreenToWorldPoint({100, 200, 5}) - fresh->ScreenToWorldPoint({100, 200, 5})), 0.0f,
                1e-4f);
    Destroy(freshObject);
  }
}

// Labels, health bars and the board's drag targets are placed through WorldToViewportPoint:
// it must give the very floats the matrices give (no tolerance), for both lenses.
TEST_F(CameraTest, ProjectionIsTheMatrixProductToTheLastBit) {
  Camera* cam = MakeCamera();
  struct Lens {
    const char* what;
    bool orthographic;
    float size, fov, nearClip, farClip;
  };
  // The size matters only to the orthographic lenses and the field of view only to the perspective
  // ones. A near plane of -2, behind the camera, makes sense only without perspective.
  const Lens lenses[] = {{"perspective", false, 5, 60, 0.3f, 1000}, {"narrow", false, 5, 23, 1, 80},
                         {"orthographic", true, 5, 60, 0.3f, 1000}, {"orthographic, small", true, 1.7f, 60, -2, 30}};
  const glm::vec3 poses[] = {{0, 10, -10}, {3.3f, 7.1f, -12.9f}, {-0.7f, 2.2f, 5.5f}};
  for (const Lens& lens : lenses)
    for (const glm::vec3& pose : poses) {
      SCOPED_TRACE(lens.what);
      cam->orthographic = lens.orthographic;
      cam->orthographicSize = lens.size;
      cam->fieldOfView = lens.fov;
      cam->nearClipPlane = lens.nearClip;
      cam->farClipPlane = lens.farClip;
      cam->transform()->SetPosition(pose);
      cam->transform()->LookAt({0.4f, 0.1f, 0.9f});
      const glm::mat4 view = cam->worldToCameraMatrix(), projection = cam->projectionMatrix();
      // Steps such as 1.3 have no exact float form, so the sums are rounded and a different order
      // of operations is likely to show in the last bit.
      for (float x = -6.1f; x < 6; x += 1.3f)
        for (float z = -4.9f; z < 7; z += 1.7f) {
          const glm::vec3 world(x, 0.37f * x - 0.5f, z);
          // The point goes through the view first and the projection second. Multiplying the two
          // matrices together beforehand is equal on paper but rounds differently, which would
          // break the exact comparison.
          const glm::vec4 eye = view * glm::vec4(world, 1.0f);
          const glm::vec4 clip = projection * eye;
          const glm::vec2 ndc = glm::vec2(clip) / clip.w;
          // Clip results run from -1 to 1 and the viewport from 0 to 1, so 0.5 becomes 0.75. The
          // view looks along negative z, so the sign is turned to give a positive depth in front
          // of the camera.
          const glm::vec3 want{(ndc.x + 1.0f) * 0.5f, (ndc.y + 1.0f) * 0.5f, -eye.z};
          ASSERT_EQ(cam->WorldToViewportPoint(world), want) << x << "," << z;
          // Two at once: each exactly as one at a time.
          const glm::vec3 above = world + glm::vec3(0.0f, 1.0f, 0.0f);
          glm::vec3 first, second;
          cam->WorldToScreenPoints(world, above, first, second);
          ASSERT_EQ(first, cam->WorldToScreenPoint(world));
          ASSERT_EQ(second, cam->WorldToScreenPoint(above));
        }
    }
}

TEST_F(CameraTest, TheMainCameraIsTheEnabledOneTaggedMainCamera) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* other = MakeCamera("Untagged");
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* main = MakeCamera();
  EXPECT_EQ(Camera::main(), main);
  main->SetEnabled(false);
  EXPECT_EQ(Camera::main(), nullptr);
  main->SetEnabled(true);
  // The component is enabled again first, so the null below can only come from the inactive
  // object.
  main->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  (void)other;
}

// The answer is remembered between calls: each change below must reach the next call.
TEST_F(CameraTest, TheMainCameraFollowsTagsActivityAndDestruction) {
  Camera* first = MakeCamera();
  Camera* second = MakeCamera("Untagged");
  ASSERT_EQ(Camera::main(), first);
  second->gameObject()->SetTag("MainCamera");
  EXPECT_EQ(Camera::main(), first);  // the first enabled keeps the place
  first->gameObject()->SetTag("Untagged");
  EXPECT_EQ(Camera::main(), second);
  // The place in line comes from when a camera was enabled, not from when it was tagged: second
  // got the tag earlier than this, yet first wins again.
  first->gameObject()->SetTag("MainCamera");
  EXPECT_EQ(Camera::main(), first);

  // Deactivating a parent takes the camera below it out; activating it brings it back last.
  GameObject* rig = GameObject::Create("Rig");
  first->transform()->SetParent(rig->transform());
  EXPECT_EQ(Camera::main(), first);
  rig->SetActive(false);
  EXPECT_EQ(Camera::main(), second);
  rig->SetActive(true);
  EXPECT_EQ(Camera::main(), second);

  // Destroyed now, or at the end of the frame.
  DestroyImmediate(second->gameObject());
  EXPECT_EQ(Camera::main(), first);
  // This removes only the component, and at the end of the frame, hence the Step. The null answer
  // that follows must not stick either: a third camera has to replace it.
  Destroy(first);
  Step();
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* third = MakeCamera();
  EXPECT_EQ(Camera::main(), third);
}

}  // namespace
