// How a unit shows what happens to it: it pops in with a flash when it appears (a merge
// shows its new level this way), its level as an outlined number over its head (sitting
// on its health bar, whatever the screen's size, when it has one), the
// enemy side's redder colours, a white flash when it is hit, and a puff when it dies.
// Watches the unit; changes nothing of the fight. Where frames are drawn the number is
// placed every frame; where none is (headless, the balance simulator) only when something
// reads where it is.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "game/units/unit_types.h"
#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/engine/transform.h"

class Unit;

namespace engine {
class Camera;
class Healthbar;
class MeshRenderer;
class TextMesh;
}  // namespace engine

namespace content {

class UnitLook : public engine::Behaviour, private engine::TransformPlacer {
 public:
  float labelHeight = 1.4f;  // over the unit's pivot, without a health bar
  static constexpr float kLabelGapPixels = 2.0f;  // above the bar, at 960 pixels high

  void Update() override;
  void LateUpdate() override;

 private:
  // Puts the number's lower edge just above the unit's health bar on screen: the bar is
  // sized in pixels, the number in the world, so no one height fits every screen.
  void PlaceLabel();
  // The number's transform is read while it waits to be placed.
  void PlaceTransform(engine::Transform&) override;
  void Apply(Unit& unit);
  // The unit on this object, looked up once and again only after it went (the look asks
  // every frame: its health tells a hit and a death).
  Unit* FindUnit() {
    if (Unit* unit = _unit.Get()) return unit;
    return LookUpUnit();
  }
  Unit* LookUpUnit();
  void Paint(float flash);

  bool _applied = false;
  Team _team = Team::Player;
  int _lastHealth = -1;
  bool _seenAlive = false;
  bool _dead = false;
  float _flashLeft = 0.0f;
  float _painted = -1.0f;  // the flash the parts were last painted with
  // The label last put straight over the pivot: at which version of its transform chain
  // and at which height.
  // Transform::ChangeCount as of the last check that found the label in place: while it
  // stays, no transform anywhere moved and the chains need no walk.
  bool _placedOver = false;
  uint64_t _placedAt = 0;
  uint64_t _checkedAt = 0;
  float _placedHeight = 0.0f;
  // What the label last put on the health bar was placed from: while all of it stays the
  // same, so does the place.
  // The camera, bar and target are known by address and instance id: an object made
  // later at the same address has another id.
  struct OnBar {
    const engine::Camera* camera = nullptr;
    unsigned long cameraId = 0;
    uint64_t cameraAt = 0;
    bool orthographic = false;
    float fieldOfView = 0, orthographicSize = 0, nearClip = 0, farClip = 0;
    float fixedAspect = 0;  // with the screen's size, the camera's aspect
    int screenWidth = 0, screenHeight = 0;
    const engine::Healthbar* bar = nullptr;
    unsigned long barId = 0;
    const engine::Transform* target = nullptr;
    unsigned long targetId = 0;
    uint64_t targetAt = 0;
    glm::vec3 offset{0.0f};
    glm::vec2 barSize{0.0f};
    uint64_t labelAt = 0;
    float labelHeight = 0;
  };
  bool _labelWaits = false;  // the number waits to be placed when read (nothing drawn)
  bool _placedOnBar = false;
  OnBar _onBar;
  float _popAge = 0.0f;
  glm::vec3 _modelScale{1.0f};
  engine::Ref<Unit> _unit;
  engine::TextMesh* _label = nullptr;
  std::vector<engine::MeshRenderer*> _parts;
  std::vector<glm::vec4> _colors;
};

}  // namespace content
