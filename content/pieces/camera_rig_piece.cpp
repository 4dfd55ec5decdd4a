#include "content/pieces/camera_rig_piece.h"

#include "content/pieces/camera_framing.h"

#include "game/enemies/camera_shake.h"
#include "platform/render/camera.h"

namespace content {

namespace {
// Behind and above the player's rows, looking down at the middle of the battlefield;
// close enough that the board's 10-unit picking ray reaches every cell.
const glm::vec3 kRigPosition{0.0f, 6.5f, -9.0f};
const glm::vec3 kLookAt{0.0f, 0.0f, -2.8f};
}  // namespace

CameraRig BuildCameraRig() {
  engine::Engine::ConstructionScope scope;
  CameraRig rig;
  auto* root = engine::GameObject::Create("CameraRig");
  root->transform()->SetPosition(kRigPosition);
  rig.shake = root->AddComponent<CameraShake>();

  auto* cameraObject = engine::GameObject::Create("Main Camera", root->transform());
  cameraObject->SetTag("MainCamera");
  cameraObject->transform()->LookAt(kLookAt);
  rig.camera = cameraObject->AddComponent<engine::Camera>();
  // Framed for the screen from the first frame on (9:16 phones and wide windows).
  auto* framing = cameraObject->AddComponent<CameraFraming>();
  framing->rigPosition = kRigPosition;
  framing->Frame(0.0f);
  return rig;
}

}  // namespace content
