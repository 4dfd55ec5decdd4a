// Projectile: what a ranger fires. Taken from the pool at the shooter's muzzle, it flies
// to its target (or straight on once the target is dead), damages the first opposing
// unit it touches and goes back to the pool; touching the ground ends its flight. It
// carries no physics object: ProjectileFlights tests its sphere (hitRadius) once a frame.
// One authored with a trigger collider is heard through the collider's contacts instead.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/engine/engine.h"
#include "platform/engine/resources.h"

namespace engine {
class TrailRenderer;
}
class Unit;

class Projectile : public engine::Behaviour {
 public:
  float speed = 5.0f;  // world units per second
  engine::PrefabPtr muzzleEffect;
  engine::PrefabPtr explosionEffect;
  engine::AudioClipPtr splatterSound;  // played when destroyed
  // A shot that has hit nothing for this long (its target died and it flew past
  // everything) goes back to the pool quietly instead of flying on for ever.
  float maxLifetime = 8.0f;
  float hitRadius = 0.25f;  // world units: the sphere that meets units and the ground

  Unit* Shooter() const { return _shooter.Get(); }
  void SetShooter(Unit* shooter) { _shooter = shooter; }
  Unit* target() const { return _target.Get(); }
  void SetTarget(Unit* unit) { _target = unit; }

  // ---- OnProjectileDestroyed: subscribers may add and remove themselves
  int AddOnProjectileDestroyed(std::function<void(Projectile*)> fn);
  void RemoveOnProjectileDestroyed(int id);

  // Raises OnProjectileDestroyed, spawns the explosion, plays the splatter and gives the
  // projectile back to the pool. Only the first call of a flight does anything.
  void DestroyProjectile();
  // True once the flight has ended (destroyed or fallen to the ground).
  bool Spent() const { return _spent; }
  // The flight ends on the ground: back to the pool, no explosion.
  void Land();
  // For the flight test: stores the colliders touched now, returns those of the last test.
  std::vector<unsigned long> TakeContacts(std::vector<unsigned long> now);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  engine::Ref<Unit> _shooter;
  engine::Ref<Unit> _target;
  engine::TrailRenderer* _trail = nullptr;
  bool _spent = false;
  float _age = 0.0f;
  bool _flightListed = false;
  std::vector<unsigned long> _contacts;  // instance ids of the colliders touched at the last test
  struct Listener { int id; std::function<void(Projectile*)> fn; };
  std::vector<Listener> _destroyed;
  int _nextListener = 1;
};
