// Builds the camera rig of a level scene: "CameraRig" (with the CameraShake) holding the
// main camera, which looks over the player's board towards the enemy field.
#pragma once

class CameraShake;
namespace engine { class Camera; }

namespace content {

struct CameraRig {
  CameraShake* shake = nullptr;
  engine::Camera* camera = nullptr;
};

CameraRig BuildCameraRig();

}  // namespace content
