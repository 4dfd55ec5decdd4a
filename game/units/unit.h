// Unit: the component on every fighting figure (player board, enemy army, bosses). It
// owns health, attack timing and animation state, deals damage (melee directly, rangers
// through a pooled Projectile), takes damage, dies, and reports hits and its death
// through OnHit / OnDie. Its behaviour tree decides whom to attack and where to walk.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/units/unit_stat.h"
#include "game/units/unit_types.h"
#include "platform/audio/audio_clip.h"
#include "platform/bt/behavior_tree.h"
#include "platform/bt/tree_asset.h"
#include "platform/engine/engine.h"
#include "platform/engine/resources.h"
#include "platform/engine/texture.h"
#include "platform/render/healthbar_overlay.h"

namespace engine {
class Animator;
class Collider;
}  // namespace engine

class Projectile;
class FractureBreakEff;
class Unit;

// A team's list of units; the battle controller owns it and every unit of the other team
// refers to it, so removals are seen at once.
using UnitList = std::vector<Unit*>;

// Aligned to a cache line. The component's own part (engine::Behaviour) takes bytes 0-79
// and the engine's frame walk reads the first two lines (0-127), so what a fight's frame
// reads of every unit sits in them: bytes 80-127, from _currentHealth to stat's object
// pointer (stat's control block is in the third line; a frame only follows the pointer).
class alignas(64) Unit : public engine::Behaviour {
 public:
  using LiveListOwner = Unit;  // found through _live, not by walking the objects

  // Read by every unit's fight frame: these fields, race, team and stat. In the third line
  // (from 136): animator (set by a unit that starts or stops walking), baseModel (at death)
  // and _healthbar (at a hit), then the rest.
 private:
  int32_t _currentHealth = 0;
  float _attackCooldown = 0.0f;
  bool _moving = false;
  bool _dead = false;
  UnitList* _enemies = nullptr;
  engine::Collider* _collider = nullptr;

 public:
  // ---- authored on the template (unless said otherwise)
  Race race = Race::Ranger;  // Ranger fights with projectiles, anything else in melee
  Team team = Team::Player;  // set by the battle controller
  UnitStatPtr stat;          // set by the battle controller; shared with the template
  engine::Animator* animator = nullptr;
  engine::GameObject* baseModel = nullptr;

 private:
  engine::Ref<engine::Healthbar> _healthbar;

 public:
  int32_t level = 0;  // set by the battle controller
  std::string unitName;
  engine::SpritePtr avatar;  // portrait for popups
  engine::AudioClipPtr attackSound;  // played at each attack
  engine::AudioClipPtr dieSound;     // authored; nothing plays it
  bool customDie = false;    // death shows the fragments instead of the death animation
  bool hasAttackFx = false;  // a melee attack spawns attackFx
  float attackDelay = 0.2f;  // seconds from the start of an attack to its hit
  engine::PrefabPtr projectile;  // what a ranger fires (pooled)
  bt::BehaviorTree* AI = nullptr;  // disabled until the fight starts
  FractureBreakEff* fragments = nullptr;
  engine::Transform* shootPosition = nullptr;
  engine::PrefabPtr attackFx;
  bool hasCustomAI = false;  // true: AIData authored on the template; false: "UnitAI"
  std::shared_ptr<const bt::TreeAsset> AIData;
  int32_t index = -1;        // the board cell the unit stands on
  std::function<void(Unit*)> OnDie;
  std::function<void(Unit*, Unit*)> OnHit;  // (the hit unit, the attacker)

  // ---- state
  bool IsAlive() const { return _currentHealth > 0; }
  bool IsMoving() const { return _moving; }
  int32_t CurrentHealth() const { return _currentHealth; }
  float AttackCooldown() const { return _attackCooldown; }
  engine::Collider* collider() const { return _collider; }
  bool HasPendingAttack() const { return _runningAttack.Running(); }
  engine::Healthbar* healthbar() const { return _healthbar.Get(); }

  // ---- fight
  // Installs AIData into the runner and enables it.
  void EnableAI();
  void UpdateEnemiesList(UnitList* enemies) { _enemies = enemies; }
  UnitList GetEnemies() const;       // a copy of the enemy list's current members
  Unit* FindNearestEnemy() const;    // nearest living enemy, or nullptr
  void Attack(Unit* target);                 // single target
  void Attack(const UnitList& targets);      // area attack (melee only deals damage)
  void TakeDamage(Unit* fromTarget);         // one hit of fromTarget
  // A projectile reached this unit: a live opposing shooter's shot hits and is spent.
  void HitBy(Projectile& projectile);

  // ---- animation and movement state
  void SetAttack();
  void SetMoving();
  void StopMoving();
  void SetWin();

  // Obtains the health bar from the overlay and sets it up over the figure.
  void RequestAHealthbar(engine::HealthbarOverlay* overlay);
  // Gives the health bar back and destroys the unit's object (merges, deletion).
  void Destroy();

  // ---- engine hooks
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnDestroy() override;

  // For fixtures: puts health to a value (clamped at 0) without any hit or death rule.
  void SetCurrentHealth(int32_t health) { _currentHealth = health < 0 ? 0 : health; }

 private:
  engine::Coroutine SingleHit(engine::Ref<Unit> target);
  engine::Coroutine AreaHit(UnitList targets);
  engine::Coroutine CustomDeath();
  void Die();
  void ReturnHealthbar();
  glm::quat FlatLookRotation(const glm::vec3& towards) const;
  glm::vec3 ShootPoint() const;

  engine::CoroutineHandle _runningAttack;
  engine::LiveList<Unit> _live{this};
};
