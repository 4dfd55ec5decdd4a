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

void ProjectileFlights::Remove(Projectile* p) {
  std::erase(_flying, p);
  if (_walking) _gone.push_back(p);
}

void ProjectileFlights::Check() {
  if (_flying.empty()) return;
  std::array<Collider*, 16> found{};
  // A hit hands the projectile back to the pool, which takes it off the list: walk a copy.
  _walk.assign(_flying.begin(), _flying.end());
  _gone.clear();
  struct Walking {
    bool& on;
    explicit Walking(bool& flag) : on(flag) { on = true; }
    ~Walking() { on = false; }
  } walking(_walking);
  for (Projectile* p : _walk) {
    // One that left the list since the walk began may be gone; it is alive only if it
    // came back onto the list (spawned again).
    if (!_gone.empty() && std::find(_gone.begin(), _gone.end(), p) != _gone.end() &&
        std::find(_flying.begin(), _flying.end(), p) == _flying.end())
      continue;
    if (p->Spent() || !p->isActiveAndEnabled()) continue;
    glm::vec3 at = p->transform()->position();
    int n = Physics::OverlapSphereNonAlloc(at, p->hitRadius, found, Physics::LayerCollisionMask(p->gameObject()->layer()));
    // The nearest first: of two units met in one frame, the nearer is the one it reached.
    _touching.clear();
    for (int i = 0; i < n; ++i) _touching.emplace_back(glm::distance2(at, found[i]->transform()->position()), found[i]);
    // A stable insertion sort: a handful of entries, no scratch buffer to allocate.
    for (size_t i = 1; i < _touching.size(); ++i)
      for (size_t j = i; j > 0 && _touching[j].first < _touching[j - 1].first; --j)
        std::swap(_touching[j], _touching[j - 1]);
    _now.clear();
    for (auto& [d, c] : _touching) _now.push_back(c->InstanceId());
    std::vector<unsigned long> before = p->TakeContacts(std::move(_now));
    for (auto& [d, c] : _touching) {
      if (p->Spent()) break;
      if (std::find(before.begin(), before.end(), c->InstanceId()) != before.end()) continue;
      GameObject* other = c->gameObject();
      if (other->CompareTag("Ground")) {
        p->Land();
        break;
      }
      if (Unit* u = other->GetComponent<Unit>()) u->HitBy(*p);
    }
    _now = std::move(before);  // its storage serves the next projectile
  }
  _walk.clear();
}
