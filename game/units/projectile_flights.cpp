#include "game/units/projectile_flights.h"

#include <algorithm>
#include <array>

#include <glm/gtx/norm.hpp>

#include "game/units/projectile.h"
#include "game/units/unit.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"

using namespace engine;

namespace {
// After the physics world's own step in the same stage.
constexpr int kAfterSimulation = 100;

// Layers a projectile's sphere meets: those its own layer collides with.
int TouchMask(int layer) {
  int mask = 0;
  for (int l = 0; l < 32; ++l)
    if (!Physics::GetIgnoreLayerCollision(layer, l)) mask |= 1 << l;
  return mask;
}
}  // namespace

ProjectileFlights::ProjectileFlights() {
  _handler = Engine::Get().AddStageHandler(FrameStage::Physics, [this] { Check(); }, kAfterSimulation);
}

ProjectileFlights::~ProjectileFlights() {
  if (Engine::Exists()) Engine::Get().RemoveStageHandler(_handler);
}

ProjectileFlights& ProjectileFlights::Get() { return Engine::Get().Subsystem<ProjectileFlights>(); }

void ProjectileFlights::Add(Projectile* p) {
  if (std::find(_flying.begin(), _flying.end(), p) == _flying.end()) _flying.push_back(p);
}

void ProjectileFlights::Remove(Projectile* p) { std::erase(_flying, p); }

void ProjectileFlights::Check() {
  if (_flying.empty()) return;
  std::array<Collider*, 16> found{};
  // A hit hands the projectile back to the pool, which takes it off the list: walk a copy.
  std::vector<Ref<Projectile>> flying(_flying.begin(), _flying.end());
  for (auto& ref : flying) {
    Projectile* p = ref.Get();
    if (!p || p->Spent() || !p->isActiveAndEnabled()) continue;
    glm::vec3 at = p->transform()->position();
    int n = Physics::OverlapSphereNonAlloc(at, p->hitRadius, found, TouchMask(p->gameObject()->layer()));
    // The nearest first: of two units met in one frame, the nearer is the one it reached.
    std::vector<std::pair<float, Collider*>> touching;
    for (int i = 0; i < n; ++i) touching.emplace_back(glm::distance2(at, found[i]->transform()->position()), found[i]);
    std::stable_sort(touching.begin(), touching.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<unsigned long> now;
    for (auto& [d, c] : touching) now.push_back(c->InstanceId());
    std::vector<unsigned long> before = p->TakeContacts(now);
    for (auto& [d, c] : touching) {
      if (p->Spent()) break;
      if (std::find(before.begin(), before.end(), c->InstanceId()) != before.end()) continue;
      GameObject* other = c->gameObject();
      if (other->CompareTag("Ground")) {
        p->Land();
        break;
      }
      if (Unit* u = other->GetComponent<Unit>()) u->HitBy(*p);
    }
  }
}
