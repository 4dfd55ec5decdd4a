/*
 * Runs a figure's fight from attack to death. Attack starts a cooldown and a coroutine that waits
 * attackDelay, then hurts the target through TakeDamage or, for a ranger's single attack, launches
 * a projectile whose contact reaches the victim's TakeDamage through HitBy. When health reaches 0,
 * TakeDamage disables the tree and calls Die, which gives up the bar and reports the death. SetWin
 * and Die also stop the attack held in _runningAttack before its hit lands.
 */
#include "game/units/unit.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/norm.hpp>

#include "game/ai/ai_task.h"
#include "game/enemies/fracture_break_eff.h"
#include "game/units/projectile.h"
#include "game/units/unit_audio.h"
#include "game/units/unit_grid.h"
#include "platform/engine/debug.h"
#include "platform/engine/pool.h"
#include "platform/engine/time.h"
#include "platform/anim/animator.h"
#include "platform/physics/collider.h"

using namespace engine;

namespace {
// Animator parameters, looked up once for the class.
const int kMoving = Animator::StringToHash("Moving");
const int kDie = Animator::StringToHash("Die");
const int kAttacking = Animator::StringToHash("Attacking");
const int kWin = Animator::StringToHash("Win");

// ---- the figure's world pieces (collider, animator, health bar)
void AnimSetBool(Animator* animator, int id, bool value) {
  if (animator) animator->SetBool(id, value);
}
void AnimSetTrigger(Animator* animator, int id) {
  if (animator) animator->SetTrigger(id);
}
// Without a collider (bare fixtures) the bar sits as over a unit cube.
glm::vec3 ColliderExtents(Collider* collider) { return collider ? collider->bounds().extents : glm::vec3(0.5f); }

// The floor of 1 keeps the divisions by the hit count defined, even for a stat that Awake has
// reported as invalid.
int32_t HitCount(const UnitStat& s) { return std::max<int32_t>(1, s.hitCount); }
}  // namespace

void Unit::Awake() {
  RegisterUnitTasks();
  _collider = GetComponent<Collider>();
  if (!AI) AI = GetComponent<bt::BehaviorTree>();
  if (!animator) animator = GetComponentInChildren<Animator>(true);
  if (!hasCustomAI) AIData = bt::TreeAsset::Load("UnitAI");
  if (stat && stat->hitCount < 1)
    Debug::LogError("Unit " + name() + ": stat hitCount " + std::to_string(stat->hitCount) + " is invalid, 1 is used");
}

void Unit::Start() {
  // The battle controller sets (or rewrites, for bosses) the stat record after the copy
  // is made, so health is read on the first frame, not at creation.
  _currentHealth = stat ? stat->health : 0;
}

// The cooldown may end slightly below 0, so the attacks test for > 0 rather than for equality.
void Unit::Update() {
  if (_attackCooldown > 0) _attackCooldown -= Time::deltaTime();
}

void Unit::EnableAI() {
  if (!AI) {
    Debug::LogError("Unit " + name() + " has no behaviour-tree runner");
    return;
  }
  // A unit asked to fight before it woke up loads the shared tree now.
  if (!AIData && !hasCustomAI) {
    RegisterUnitTasks();
    AIData = bt::TreeAsset::Load("UnitAI");
  }
  if (!AIData) {
    Debug::LogError("Unit " + name() + " has no behaviour tree to run");
    return;
  }
  // A tree that is already installed is not set again. If the runner refuses the tree, it is not
  // enabled here.
  if (AI->ExternalBehavior() != AIData && !AI->SetBehavior(AIData)) return;
  AI->SetEnabled(true);
}

UnitList Unit::GetEnemies() const { return _enemies ? *_enemies : UnitList{}; }

Unit* Unit::FindNearestEnemy() const {
  if (!_enemies || _enemies->empty()) return nullptr;
  return UnitGrid::Get().Nearest(*_enemies, transform()->position());
}

void Unit::SetAttack() {
  StopMoving();
  AnimSetTrigger(animator, kAttacking);
}

void Unit::SetMoving() {
  _moving = true;
  AnimSetBool(animator, kMoving, true);
}

void Unit::StopMoving() {
  _moving = false;
  AnimSetBool(animator, kMoving, false);
}

// The tree is switched off so that it starts no new attack, and the running coroutine is stopped
// so that a blow begun before the win does not land after it.
void Unit::SetWin() {
  _moving = false;
  AnimSetBool(animator, kMoving, false);
  AnimSetTrigger(animator, kWin);
  if (AI) AI->SetEnabled(false);
  StopCoroutine(_runningAttack);
  _runningAttack = {};
}

void Unit::Attack(Unit* target) {
  if (_attackCooldown > 0 || !target || !stat) return;
  SetAttack();
  if (_currentHealth <= 0) {
    Debug::LogWarning("Unit " + name() + " already died");
    return;
  }
  if (target->_currentHealth <= 0) {
    Debug::LogWarning("Enemy " + target->name() + " already died");
    return;
  }
  unit_audio::PlayOneShot(attackSound, 0.5f);
  // The hit count shortens the pause between attacks while TakeDamage divides the damage by the
  // same count. With attackRate 2 and hitCount 2 the pause is 1 / (2 * 2) = 0.25 s.
  _attackCooldown = 1.0f / (stat->attackRate * static_cast<float>(HitCount(*stat)));
  _runningAttack = StartCoroutine(SingleHit(target));
}

void Unit::Attack(const UnitList& targets) {
  if (_attackCooldown > 0 || !stat) return;
  SetAttack();
  unit_audio::PlayOneShot(attackSound, 0.5f);
  _attackCooldown = 1.0f / (stat->attackRate * static_cast<float>(HitCount(*stat)));
  _runningAttack = StartCoroutine(AreaHit(targets));
}

glm::vec3 Unit::ShootPoint() const { return (shootPosition ? shootPosition : transform())->position(); }

// Turns only around the vertical axis, because the height difference is dropped. With the target
// straight above, below or on the same spot there is no direction to normalize, so the present
// rotation is kept.
glm::quat Unit::FlatLookRotation(const glm::vec3& towards) const {
  glm::vec3 d = towards - transform()->position();
  d.y = 0;
  if (glm::length2(d) < 1e-12f) return transform()->rotation();
  return glm::quatLookAtLH(glm::normalize(d), glm::vec3(0, 1, 0));
}

// The target is passed as a Ref and looked up again after the delay, since it may be gone by then;
// the attack then ends without a hit.
Coroutine Unit::SingleHit(Ref<Unit> target) {
  co_await WaitForSeconds(attackDelay);
  Unit* t = target.Get();
  if (!t) co_return;
  glm::quat look = FlatLookRotation(t->transform()->position());
  if (race != Race::Ranger) {
    if (hasAttackFx && attackFx) Pool::Spawn(attackFx, ShootPoint(), look);
    t->TakeDamage(this);
    co_return;
  }
  if (!projectile) co_return;
  GameObject* shot = Pool::Spawn(projectile, ShootPoint(), look);
  Projectile* p = shot ? shot->GetComponent<Projectile>() : nullptr;
  if (!p) co_return;
  // A pooled projectile keeps the shooter and target of its last flight until they are overwritten
  // here. HitBy reads the shooter for both the team test and the damage.
  p->SetShooter(this);
  p->SetTarget(t);
  if (p->muzzleEffect) Pool::Spawn(p->muzzleEffect, ShootPoint(), look);
}

Coroutine Unit::AreaHit(UnitList targets) {
  co_await WaitForSeconds(attackDelay);
  if (race == Race::Ranger) co_return;
  if (hasAttackFx && attackFx) Pool::Spawn(attackFx, ShootPoint(), glm::quat(1, 0, 0, 0));
  // The list is a copy taken when the attack started; members may have gone since.
  std::vector<Ref<Unit>> alive(targets.begin(), targets.end());
  for (auto& t : alive)
    if (t) t->TakeDamage(this);
}

void Unit::TakeDamage(Unit* fromTarget) {
  if (!fromTarget || !fromTarget->stat) return;
  // A dead unit takes no further hits: its death has been reported and its bar is back
  // with the overlay.
  if (_dead) return;
  // Integer division drops the remainder: damage 10 with hitCount 3 takes 3 per hit.
  int32_t perHit = fromTarget->stat->damage / HitCount(*fromTarget->stat);
  _currentHealth = std::max(_currentHealth - perHit, 0);
  if (_healthbar) _healthbar->UpdateUI(static_cast<float>(_currentHealth));
  // Runs after health has changed but before Die, so on a fatal blow OnHit comes before OnDie and
  // already sees health 0.
  if (OnHit) OnHit(this, fromTarget);
  if (_currentHealth <= 0) {
    if (AI) AI->SetEnabled(false);
    Die();
  }
}

// _dead is set first, so a repeated call returns at once and OnDie runs once per unit.
void Unit::Die() {
  if (_dead) return;
  _dead = true;
  _moving = false;
  if (_collider) _collider->SetEnabled(false);
  ReturnHealthbar();
  StopCoroutine(_runningAttack);
  _runningAttack = {};
  if (!customDie) {
    AnimSetBool(animator, kMoving, false);
    AnimSetBool(animator, kDie, true);
  } else {
    StartCoroutine(CustomDeath());
  }
  // Last, so subscribers find the collider off, the bar returned and the attack stopped.
  if (OnDie) OnDie(this);
}

// The model is swapped for the fragments at the end of the frame, after OnDie has run.
Coroutine Unit::CustomDeath() {
  co_await EndOfFrame();
  if (baseModel) baseModel->SetActive(false);
  if (fragments) {
    fragments->gameObject()->SetActive(true);
    fragments->RunEff();
  }
}

void Unit::RequestAHealthbar(HealthbarOverlay* overlay) {
  if (!overlay || !stat) return;
  glm::vec3 e = ColliderExtents(_collider);
  // Depth offset of the bar: with extents (0.5, 1, 0.5) an enemy gets z = 1, a melee player unit
  // 0.5 and any other 0. The height is 2 * e.y = 2 in each case.
  float z = team == Team::Enemy ? 2 * e.z : (race == Race::Melee ? e.z : 0.0f);
  // The old bar goes back first, because the next line overwrites the only reference to it held
  // here.
  ReturnHealthbar();
  _healthbar = overlay->RequestHealthbar();
  float full = static_cast<float>(stat->health);
  if (_healthbar) _healthbar->SetupUI(full, full, transform(), glm::vec3(0, 2 * e.y, z));
}

// The reference is cleared after the return, so Die, Destroy and OnDestroy can each call this and
// the bar goes back once.
void Unit::ReturnHealthbar() {
  if (!_healthbar) return;
  _healthbar->Return();
  _healthbar.Reset();
}

// A unit that goes with its scene gives its bar back (the overlay may already be gone).
void Unit::OnDestroy() {
  ReturnHealthbar();
  if (engine::Engine::Exists())
    if (auto* grid = engine::Engine::Get().FindSubsystem<UnitGrid>()) grid->Forget(this);
}

void Unit::Destroy() {
  ReturnHealthbar();
  engine::Destroy(gameObject());
}

// Contact path for projectiles that have their own collider; the others reach HitBy from the
// sphere test.
void Unit::OnTriggerEnter(Collider& other) {
  if (auto* p = other.gameObject()->GetComponent<Projectile>()) HitBy(*p);
}

void Unit::HitBy(Projectile& p) {
  // Health stays 0 until Start reads the stat, so a unit that has not started lets shots pass,
  // just as a dead one does.
  if (_dead || _currentHealth <= 0) return;
  if (!p.gameObject()->CompareTag("Projectile") || p.Spent()) return;
  Unit* shooter = p.Shooter();
  // A shot whose shooter is gone does no damage, since the damage is read from the shooter's stat.
  // It is not spent here either and flies on.
  if (!shooter || shooter == this || shooter->team == team) return;
  TakeDamage(shooter);
  p.DestroyProjectile();
}
