// ProjectileFlights: the hit test of projectiles that carry no physics object. Once a
// frame, in the physics stage after the simulation (where trigger contacts used to be
// reported), each flying projectile asks the physics world which colliders its sphere
// touches; a collider it did not touch the frame before is a new contact: an opposing
// unit takes the hit, the ground ends the flight. One per engine.
#pragma once

#include <utility>
#include <vector>

#include "platform/engine/object.h"

class Projectile;
namespace engine {
class Collider;
}

class ProjectileFlights {
 public:
  ProjectileFlights();
  ~ProjectileFlights();
  ProjectileFlights(const ProjectileFlights&) = delete;
  ProjectileFlights& operator=(const ProjectileFlights&) = delete;
  static ProjectileFlights& Get();

  void Add(Projectile* p);
  void Remove(Projectile* p);
  int flying() const { return static_cast<int>(_flying.size()); }

 private:
  void Check();
  std::vector<Projectile*> _flying;  // in launch order
  int _handler = 0;
  // Scratch of Check, kept between frames: the list as the walk began, and what left the
  // list during the walk (handed back to the pool or destroyed: Remove is called before
  // a projectile goes, so a pointer not in `_gone` is alive).
  std::vector<Projectile*> _walk;
  std::vector<Projectile*> _gone;
  bool _walking = false;
  std::vector<std::pair<float, engine::Collider*>> _touching;
  std::vector<unsigned long> _now;
};
