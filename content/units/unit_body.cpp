/*
 * Adds the gameplay components to the root of a unit, projectile or effect object. The functions
 * do not depend on one another, except that UseProjectileColliders sets a flag that
 * AddProjectileBody reads at the moment it runs.
 */
#include "content/units/unit_body.h"

#include "game/enemies/disposable_particle.h"
#include "game/units/projectile.h"
#include "game/units/unit.h"
#include "platform/anim/animator.h"
#include "platform/physics/collider.h"
#include "platform/physics/layer_mask.h"

namespace content {

namespace {
// How far unit colliders reach below their pivot on the ground.
constexpr float kBelowGround = 0.1f;
}  // namespace

void AddUnitBody(engine::GameObject& root, const glm::vec3& size) {
  int layer = engine::LayerMask::NameToLayer("Unit");
  // A negative index means the layer is not defined, and the objects then keep the layer they had.
  // Only the root and its direct children are moved.
  if (layer >= 0) {
    root.SetLayer(layer);
    for (auto* child : root.transform()->children()) child->gameObject()->SetLayer(layer);
  }
  auto* box = root.AddComponent<engine::BoxCollider>();
  box->SetSize({size.x, size.y + kBelowGround, size.z});
  // For a height of 2 the box is 2.1 high and centred at 0.95, so it spans -0.1 to 2: the top
  // stays at the figure's height.
  box->SetCenter({0, (size.y - kBelowGround) * 0.5f, 0});
}

namespace {
bool g_projectileColliders = false;
}  // namespace

void UseProjectileColliders(bool on) { g_projectileColliders = on; }

void AddProjectileBody(engine::GameObject& root, float radius) {
  if (auto* p = root.GetComponent<Projectile>()) p->hitRadius = radius;
  if (!g_projectileColliders) return;
  auto* sphere = root.AddComponent<engine::SphereCollider>();
  sphere->SetRadius(radius);
  sphere->SetIsTrigger(true);
}

engine::Animator* AddUnitAnimator(engine::GameObject& root) {
  auto* animator = root.AddComponent<engine::Animator>();
  // Declared by name up front, so inspection shows them before first use.
  animator->SetBool("Moving", false);
  animator->SetBool("Die", false);
  // Setting and then resetting makes the trigger's name known without leaving it pending.
  animator->SetTrigger("Attacking");
  animator->ResetTrigger("Attacking");
  animator->SetTrigger("Win");
  animator->ResetTrigger("Win");
  return animator;
}

void AddDisposable(engine::GameObject& root) { root.AddComponent<DisposableParticle>(); }

}  // namespace content
