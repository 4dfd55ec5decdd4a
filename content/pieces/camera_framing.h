// Frames the level for the screen it is on: between fights the camera takes in the whole
// board and the enemy camp, above the button row, at 9:16 and on wider windows alike;
// when the board hides for the fight it moves in on the battle so the screen is used.
// Lives on the main camera under the camera rig (whose shake still applies).
#pragma once

#include <cstdint>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/engine/component.h"
#include "platform/engine/object.h"

class Field;

namespace engine {
class Camera;
}

namespace content {

class CameraFraming : public engine::Behaviour {
 public:
  // The rig's resting place: the camera's positions are kept relative to it.
  glm::vec3 rigPosition{0.0f};

  void Start() override;
  void LateUpdate() override;
  // Puts the camera where it belongs this frame: 0 the board view, 1 the fight view.
  void Frame(float fight);
  float fightBlend() const { return _blend; }

 private:
  bool BoardHidden();
  engine::Ref<Field> _field;
  engine::Ref<engine::Camera> _camera;  // the camera on this object, looked up again only after it went
  float _blend = 0.0f;
  float _searchIn = 0.0f;

  // What the last framing was computed from and what it set: a frame whose inputs and
  // camera are as they were is framed already (most frames, the camera at rest).
  struct Inputs {
    float fight = 0.0f;
    int width = 0, height = 0;
    glm::vec3 rig{0.0f}, parentPosition{0.0f};
    glm::quat parentRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool operator==(const Inputs&) const = default;
  };
  bool _framed = false;
  Inputs _framedFor;
  glm::vec3 _setPosition{0.0f};
  glm::quat _setRotation{1.0f, 0.0f, 0.0f, 0.0f};
  float _setFieldOfView = 0.0f;
  // The version of this transform's chain right after it was set: while it stays, neither
  // the rig nor the camera moved.
  uint64_t _setAt = 0;
};

}  // namespace content
