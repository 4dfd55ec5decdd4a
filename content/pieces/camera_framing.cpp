#include "content/pieces/camera_framing.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>

#include "game/board/field.h"
#include "game/board/place_box.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/screen.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"

namespace content {

namespace {
struct View {
  glm::vec3 eye, target;
  float bottomMargin, topMargin;  // screen fractions kept clear (buttons, top bar)
};
// How the spare room is shared when the sides bind: 1 all above (the board sits on the
// buttons), 0.5 evenly.
constexpr float kBoardLift = 1.0f, kFightLift = 0.5f;
// Between fights: behind and above the board, close enough that the board's 10-unit
// picking ray reaches every cell.
const View kBoardView{{0.0f, 6.5f, -9.0f}, {0.0f, 0.0f, -1.2f}, 0.14f, 0.07f};
// The fight: nearer, over the middle of the field.
const View kFightView{{0.0f, 9.0f, -6.0f}, {0.0f, 0.0f, 1.2f}, 0.04f, 0.08f};
constexpr float kSideMargin = 0.03f;
constexpr float kBlendPerSecond = 1.6f;

// What must be in view: the board's cells and the enemy camp (with room for the
// figures standing on them), or, in the fight, the ground the armies meet on.
std::vector<glm::vec3> Points(bool fight) {
  std::vector<glm::vec3> p;
  const float x = 2.6f;
  const float zs[] = {fight ? -3.2f : -5.9f, fight ? -1.0f : -1.3f, 1.3f, 5.9f};
  for (float z : zs)
    for (float sx : {-x, x})
      for (float y : {0.0f, 1.3f}) p.push_back({sx, y, z});
  return p;
}

struct Fit {
  float fov;     // vertical, degrees
  float pitch;   // downwards, radians
};

// The pitch and vertical field of view that show every point inside the margins, the
// points centred in the room the margins leave.
Fit FitView(const View& v, const std::vector<glm::vec3>& points, float aspect, float lift) {
  float lo = 1e9f, hi = -1e9f;  // elevation angles of the points, seen from the eye
  for (const glm::vec3& p : points) {
    glm::vec3 d = p - v.eye;
    float e = std::atan2(d.y, std::max(d.z, 0.01f));
    lo = std::min(lo, e);
    hi = std::max(hi, e);
  }
  const float band = 2.0f - 2.0f * v.topMargin - 2.0f * v.bottomMargin;
  float half = (hi - lo) / band;
  float pitch = (hi + lo) * 0.5f - half * (v.bottomMargin - v.topMargin);
  // Wide enough for the sides too (a 9:16 screen is bound by them).
  for (int pass = 0; pass < 2; ++pass) {
    glm::vec3 f{0.0f, std::sin(pitch), std::cos(pitch)};
    float needTan = std::tan(half);
    for (const glm::vec3& p : points) {
      glm::vec3 d = p - v.eye;
      float z = glm::dot(d, f);
      if (z > 0.3f) needTan = std::max(needTan, std::abs(d.x) / (z * aspect * (1.0f - 2.0f * kSideMargin)));
    }
    half = std::max(half, std::atan(needTan));
    // Bound by the sides, the view has room to spare up and down: the board stays just
    // over the buttons, near the thumb, and the spare room shows the sky.
    const float low = lo + half * (1.0f - 2.0f * v.bottomMargin);
    const float even = (hi + lo) * 0.5f - half * (v.bottomMargin - v.topMargin);
    pitch = even + (low - even) * lift;
  }
  return {std::clamp(glm::degrees(2.0f * half), 30.0f, 85.0f), pitch};
}
}  // namespace

void CameraFraming::Start() {
  _blend = BoardHidden() ? 1.0f : 0.0f;
  Frame(_blend);
}

bool CameraFraming::BoardHidden() {
  if (!_field) {
    // A scene without a board (the hand-laid battle) is searched once a second.
    _searchIn -= engine::Time::unscaledDeltaTime();
    if (_searchIn > 0.0f) return false;
    _searchIn = 1.0f;
    _field = engine::FindObjectOfType<Field>();
  }
  Field* field = _field.Get();
  if (!field || field->placeableBoxes.empty()) return false;
  PlaceBox* first = field->placeableBoxes.front().Get();
  return first && first->renderer && !first->renderer->enabled();
}

void CameraFraming::LateUpdate() {
  const float goal = BoardHidden() ? 1.0f : 0.0f;
  const float step = kBlendPerSecond * engine::Time::unscaledDeltaTime();
  _blend = goal > _blend ? std::min(goal, _blend + step) : std::max(goal, _blend - step);
  Frame(_blend);
}

void CameraFraming::Frame(float fight) {
  engine::Camera* camera = _camera.Get();
  if (!camera) {
    camera = gameObject()->GetComponent<engine::Camera>();
    if (!camera) return;
    _camera = camera;
  }
  const int width = engine::Screen::width(), height = engine::Screen::height();
  // Nothing moved since the last framing and nothing it was made from changed: one compare
  // of the chain's version stands for the parent's pose and the camera's own.
  if (_framed && transform()->HierarchyVersion() == _setAt && fight == _framedFor.fight &&
      width == _framedFor.width && height == _framedFor.height && rigPosition == _framedFor.rig &&
      camera->fieldOfView == _setFieldOfView)
    return;
  const engine::Transform* parent = transform()->parent();
  const Inputs inputs{fight, width, height, rigPosition,
                      parent ? parent->position() : glm::vec3(0.0f),
                      parent ? parent->rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f)};
  if (_framed && inputs == _framedFor && camera->fieldOfView == _setFieldOfView &&
      transform()->localPosition() == _setPosition && transform()->localRotation() == _setRotation) {
    _setAt = transform()->HierarchyVersion();
    return;
  }
  const float t = fight * fight * (3.0f - 2.0f * fight);  // eased
  View v{glm::mix(kBoardView.eye, kFightView.eye, t), glm::mix(kBoardView.target, kFightView.target, t),
         glm::mix(kBoardView.bottomMargin, kFightView.bottomMargin, t),
         glm::mix(kBoardView.topMargin, kFightView.topMargin, t)};
  const float w = static_cast<float>(std::max(engine::Screen::width(), 1));
  const float h = static_cast<float>(std::max(engine::Screen::height(), 1));
  const float aspect = w / h;
  // The button row of the level's canvas (1080x1920, fitted whole) reaches 250 units up,
  // from the bottom of the screen's safe area; the HUD hangs from its top.
  const glm::vec4 safe = engine::Screen::safeArea();
  const float insetBottom = std::clamp(safe.y / h, 0.0f, 0.4f);
  const float insetTop = std::clamp((h - safe.y - safe.w) / h, 0.0f, 0.4f);
  const float buttons = 250.0f * std::min(w / 1080.0f, h / 1920.0f) / h;
  v.bottomMargin = std::max(v.bottomMargin + insetBottom, (buttons + insetBottom) * (1.0f - t));
  v.topMargin += insetTop;
  const float lift = kBoardLift + (kFightLift - kBoardLift) * t;
  const Fit board = FitView(v, Points(false), aspect, lift), battle = FitView(v, Points(true), aspect, lift);
  camera->fieldOfView = board.fov + (battle.fov - board.fov) * t;
  const float pitch = board.pitch + (battle.pitch - board.pitch) * t;
  // Relative to the rig, so the rig's shake still moves the camera.
  transform()->SetLocalPosition(v.eye - rigPosition);
  transform()->LookAt(v.eye + glm::vec3(0.0f, std::sin(pitch), std::cos(pitch)));
  _framed = true;
  _framedFor = inputs;
  _setPosition = transform()->localPosition();
  _setRotation = transform()->localRotation();
  _setFieldOfView = camera->fieldOfView;
  _setAt = transform()->HierarchyVersion();
}

}  // namespace content
