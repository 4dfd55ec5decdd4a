/*
 * Steers a pooled shot towards its target and ends the flight on a hit (DestroyProjectile), on the
 * ground (Land) or by age (Update). Each of these sets _spent before despawning, so a second
 * ending in the same flight does nothing; OnEnable clears it for the next one. Only a hit runs the
 * listeners.
 */
#include "game/units/projectile.h"

#include <glm/gtx/norm.hpp>

#include "game/units/projectile_flights.h"
#include "game/units/unit.h"
#include "game/units/unit_audio.h"
#include "platform/engine/pool.h"
#include "platform/engine/time.h"
#include "platform/physics/collider.h"
#include "platform/render/trail_renderer.h"

using namespace engine;


void Projectile::Awake() { _trail = GetComponentInChildren<TrailRenderer>(true); }

void Projectile::OnEnable() {
  _spent = false;
  _age = 0;
  _contacts.clear();
  // Without a collider there are no trigger contacts, so the shot joins the sphere test until
  // OnDisable takes it off.
  if (!GetComponent<Collider>()) {
    ProjectileFlights::Get().Add(this);
    _flightListed = true;
  }
}

void Projectile::OnDisable() {
  if (_trail) _trail->Clear();
  if (_flightListed && Engine::Exists())
    if (auto* flights = Engine::Get().FindSubsystem<ProjectileFlights>()) flights->Remove(this);
  _flightListed = false;
}

void Projectile::OnDestroy() { OnDisable(); }

// After the swap the parameter holds the previous ids, which go back to the caller.
std::vector<unsigned long> Projectile::TakeContacts(std::vector<unsigned long> now) {
  std::swap(now, _contacts);
  return now;
}

void Projectile::Land() {
  if (_spent) return;
  _spent = true;
  Pool::Despawn(gameObject());
}

int Projectile::AddOnProjectileDestroyed(std::function<void(Projectile*)> fn) {
  int id = _nextListener++;
  _destroyed.push_back({id, std::move(fn)});
  return id;
}

void Projectile::RemoveOnProjectileDestroyed(int id) {
  std::erase_if(_destroyed, [id](const Listener& l) { return l.id == id; });
}

void Projectile::Update() {
  if (_spent) return;
  _age += Time::deltaTime();
  if (maxLifetime > 0 && _age >= maxLifetime) {
    _spent = true;
    Pool::Despawn(gameObject());
    return;
  }
  float step = speed * Time::deltaTime();
  Unit* t = _target.Get();
  if (!t || t->CurrentHealth() <= 0) {
    transform()->SetPosition(transform()->position() + transform()->forward() * step);
    return;
  }
  glm::vec3 tp = t->transform()->position();
  glm::vec3 goal(tp.x, 0.5f, tp.z);
  glm::vec3 p = transform()->position();
  glm::vec3 d = goal - p;
  float len = glm::length(d);
  // Stops on the goal instead of overshooting: at speed 5 and 0.02 s the step is 0.1, so from 0.05
  // away it lands exactly. The 1e-6 test avoids dividing by a zero length.
  transform()->SetPosition(len <= step || len < 1e-6f ? goal : p + d / len * step);
}

void Projectile::OnTriggerEnter(Collider& other) {
  if (_spent) return;
  if (other.gameObject()->CompareTag("Ground")) Land();
}

void Projectile::DestroyProjectile() {
  if (_spent) return;
  _spent = true;
  // Copy: a subscriber may remove itself.
  auto listeners = _destroyed;
  for (auto& l : listeners)
    if (l.fn) l.fn(this);
  if (explosionEffect) Pool::Spawn(explosionEffect, transform()->position(), transform()->rotation());
  unit_audio::PlayOneShot(splatterSound, 0.8f);
  Pool::Despawn(gameObject());
}
