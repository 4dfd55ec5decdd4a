#include "content/units/unit_look.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/units/unit.h"
#include "platform/engine/game_object.h"
#include "platform/engine/resources.h"
#include "platform/engine/screen.h"
#include "platform/engine/time.h"
#include "platform/render/blob_shadow.h"
#include "platform/render/camera.h"
#include "platform/render/healthbar_overlay.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_backend.h"
#include "platform/render/text_mesh.h"

namespace content {

namespace {
constexpr float kFlashSeconds = 0.09f;
constexpr float kPopSeconds = 0.35f;
// Enemies wear warmer, redder colours than the same unit on the player's side.
const glm::vec4 kEnemyTint{1.15f, 0.62f, 0.6f, 1.0f};
const glm::vec4 kPlayerNumber{1.0f, 0.95f, 0.4f, 1.0f};
const glm::vec4 kEnemyNumber{1.0f, 0.55f, 0.5f, 1.0f};
}  // namespace

Unit* UnitLook::LookUpUnit() {
  _unit = gameObject()->GetComponent<Unit>();
  return _unit.Get();
}

void UnitLook::Apply(Unit& unit) {
  const Team team = unit.team;
  _team = team;
  _applied = true;
  if (_parts.empty() && unit.baseModel) {
    _modelScale = unit.baseModel->transform()->localScale();
    for (auto* r : unit.baseModel->GetComponentsInChildren<engine::MeshRenderer>(true)) {
      _parts.push_back(r);
      _colors.push_back(r->sharedMaterial() ? r->sharedMaterial()->color() : glm::vec4(1.0f));
    }
  }
  if (!_label) {
    auto* go = engine::GameObject::Create("LevelLabel", transform());
    go->transform()->SetLocalPosition({0.0f, labelHeight, 0.0f});
    _label = go->AddComponent<engine::TextMesh>();
    _label->fontSize = 10;
    _label->characterSize = 0.42f;
    _label->anchor = engine::TextAnchor::LowerCenter;
    _label->bold = true;
    _label->outlineWidth = 0.14f;
    _label->outlineColor = {0.12f, 0.08f, 0.2f, 1.0f};
    _label->faceCamera = true;
    _popAge = 0.0f;
    _flashLeft = kFlashSeconds * 2.0f;
  }
  _label->text = std::to_string(unit.level + 1);
  _label->color = team == Team::Enemy ? kEnemyNumber : kPlayerNumber;
  Paint(0.0f);
}

void UnitLook::Paint(float flash) {
  _painted = flash;
  const glm::vec4 tint = _team == Team::Enemy ? kEnemyTint : glm::vec4(1.0f);
  // Each part's block takes the colour in place (a hit repaints the whole figure twice).
  static const std::string kColor = "_Color";
  for (size_t i = 0; i < _parts.size(); ++i) {
    glm::vec4 c = glm::min(_colors[i] * tint, glm::vec4(1.0f));
    c = glm::mix(c, glm::vec4(1.0f, 1.0f, 1.0f, c.a), flash);
    _parts[i]->SetPropertyColor(kColor, c);
  }
}

void UnitLook::Update() {
  Unit* unit = FindUnit();
  if (!unit) return;
  if (!_applied || unit->team != _team) Apply(*unit);

  // A hit: the figure flashes white for a moment.
  const int health = unit->CurrentHealth();
  if (_lastHealth >= 0 && health < _lastHealth && health > 0) _flashLeft = kFlashSeconds;
  _lastHealth = health;
  if (_flashLeft > 0.0f) {
    _flashLeft -= engine::Time::deltaTime();
    const float flash = _flashLeft > 0.0f ? 0.85f : 0.0f;
    if (flash != _painted) Paint(flash);  // the parts keep their colour between changes
  }

  // A death: a puff of dust, and the number goes.
  if (health > 0) _seenAlive = true;
  if (_seenAlive && !unit->IsAlive() && !_dead) {
    _dead = true;
    if (engine::GameObject* puff = engine::Instantiate("Effects/DeathPuff"))
      puff->transform()->SetPosition(transform()->position() + glm::vec3(0.0f, 0.3f, 0.0f));
    if (_label) _label->gameObject()->SetActive(false);
    if (auto* shadow = gameObject()->GetComponent<engine::BlobShadow>()) shadow->SetEnabled(false);
  }

  // The unit and its number pop in when it appears (a merge shows the new level so).
  if (_label && _popAge < kPopSeconds) {
    _popAge += engine::Time::deltaTime();
    float t = std::clamp(_popAge / kPopSeconds, 0.0f, 1.0f);
    float s = 1.0f + 0.9f * (1.0f - t) * (1.0f - t);
    _label->transform()->SetLocalScale(glm::vec3(s));
    // A punch: over-size, then settling back with a little bounce.
    float punch = 1.0f + 0.35f * (1.0f - t) * std::cos(t * 9.0f);
    if (unit->baseModel) unit->baseModel->transform()->SetLocalScale(_modelScale * punch);
  }
}

void UnitLook::LateUpdate() {
  if (!_label) return;
  // Nothing drawn, nothing reads the number's place every frame: it is placed when read,
  // from what it is placed from then (as the last frame's place was, unless the unit, its
  // bar or the camera changed after this hook).
  if (engine::RenderSystem::DrawsFrames()) {
    PlaceLabel();
    return;
  }
  // Still waiting since it was last asked for (nothing read it): nothing to do.
  if (_labelWaits) return;
  _labelWaits = true;  // first: a transform with children is placed at once
  _label->transform()->PlaceOnRead(*this, *this);
}

void UnitLook::PlaceTransform(engine::Transform&) {
  _labelWaits = false;
  PlaceLabel();
}

void UnitLook::PlaceLabel() {
  if (!_label) return;
  Unit* unit = FindUnit();
  engine::Transform* label = _label->transform();
  engine::Healthbar* bar = unit ? unit->healthbar() : nullptr;
  engine::HealthbarOverlay* overlay = bar ? bar->overlay() : nullptr;
  engine::Camera* camera = overlay ? overlay->PlacingCamera() : nullptr;
  glm::vec3 barPoint;
  const bool onBar = camera && bar->isShown() && overlay->isActiveAndEnabled();
  // The place over the bar follows from the camera, the screen, the bar and the label's
  // own chain alone: unless one of them changed, the label is where it was put.
  // Plain fields first, the walks up the transform chains last.
  auto sameAsPlaced = [&] {
    const OnBar& o = _onBar;
    engine::Transform* target = bar->target();
    if (o.camera != camera || o.bar != bar || o.target != target || o.cameraId != camera->InstanceId() ||
        o.barId != bar->InstanceId() || o.targetId != target->InstanceId())
      return false;
    if (o.labelHeight != labelHeight || o.offset != bar->offset() || o.barSize != overlay->barSize ||
        o.orthographic != camera->orthographic || o.fieldOfView != camera->fieldOfView ||
        o.orthographicSize != camera->orthographicSize || o.nearClip != camera->nearClipPlane ||
        o.farClip != camera->farClipPlane || o.fixedAspect != camera->fixedAspect() ||
        o.screenWidth != engine::Screen::width() || o.screenHeight != engine::Screen::height())
      return false;
    if (_checkedAt == engine::Transform::ChangeCount()) return true;
    // A change up the target's chain is a change up the label's when the label hangs from
    // the target (versions only grow), so the label's chain stands for both then.
    if (o.labelAt != label->HierarchyVersion() || o.cameraAt != camera->transform()->HierarchyVersion() ||
        (label->parent() != target && o.targetAt != target->HierarchyVersion()))
      return false;
    _checkedAt = engine::Transform::ChangeCount();
    return true;
  };
  if (onBar && _placedOnBar && sameAsPlaced()) return;
  _placedOnBar = false;
  // The bar's centre on screen, as the overlay places it (through the same camera).
  const glm::vec3 top = onBar ? bar->WorldPosition() : glm::vec3(0.0f);
  glm::vec3 stepPoint;  // a world unit above the bar's centre, on screen
  if (onBar) camera->WorldToScreenPoints(top, top + glm::vec3(0.0f, 1.0f, 0.0f), barPoint, stepPoint);
  if (!onBar || barPoint.z <= 0.0f) {
    // Straight over the pivot. It rides on the unit: unless something moved (or the height
    // changed) since it was put there, it is there still, and most frames it is there
    // already after the unit's own move, with no change to report.
    if (_placedOver && labelHeight == _placedHeight &&
        (_checkedAt == engine::Transform::ChangeCount() || label->HierarchyVersion() == _placedAt)) {
      _checkedAt = engine::Transform::ChangeCount();
      return;
    }
    const glm::vec3 base = transform()->position() + glm::vec3(0.0f, labelHeight, 0.0f);
    if (label->position() != base) label->SetPosition(base);
    _placedOver = true;
    _placedAt = label->HierarchyVersion();
    _placedHeight = labelHeight;
    _checkedAt = engine::Transform::ChangeCount();
    return;
  }
  _placedOver = false;
  const int height = engine::Screen::height();
  const float wanted = barPoint.y + overlay->ScreenBarSize(height).y * 0.5f +
                       kLabelGapPixels * engine::HealthbarOverlay::PixelScale(height);
  // The screen height of points straight above the bar grows (nearly) linearly with
  // their world height: one step of a world unit tells how far to go.
  const float y0 = barPoint.y;
  const float y1 = stepPoint.y;
  glm::vec3 place;
  if (std::abs(y1 - y0) >= 1e-3f) place = {top.x, top.y + (wanted - y0) / (y1 - y0), top.z};
  else place = transform()->position() + glm::vec3(0.0f, labelHeight, 0.0f);
  if (label->position() != place) label->SetPosition(place);
  OnBar& o = _onBar;
  o.camera = camera;
  o.cameraId = camera->InstanceId();
  o.cameraAt = camera->transform()->HierarchyVersion();
  o.orthographic = camera->orthographic;
  o.fieldOfView = camera->fieldOfView;
  o.orthographicSize = camera->orthographicSize;
  o.nearClip = camera->nearClipPlane;
  o.farClip = camera->farClipPlane;
  o.fixedAspect = camera->fixedAspect();
  o.screenWidth = engine::Screen::width();
  o.screenHeight = height;
  o.bar = bar;
  o.barId = bar->InstanceId();
  o.target = bar->target();
  o.targetId = o.target->InstanceId();
  o.targetAt = bar->target()->HierarchyVersion();
  o.offset = bar->offset();
  o.barSize = overlay->barSize;
  o.labelAt = label->HierarchyVersion();
  o.labelHeight = labelHeight;
  _placedOnBar = true;
  _checkedAt = engine::Transform::ChangeCount();
}

}  // namespace content
