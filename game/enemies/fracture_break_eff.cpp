/*
 * Gives the child pieces colliders and bodies, pushes each one at random, and starts a coroutine
 * that later undoes the physics. _bodies links the two halves: RunEff fills it, and FreezeAndSink
 * destroys what is still alive in it before moving the root. Without children nothing starts, so
 * the object is neither sunk nor hidden.
 */
#include "game/enemies/fracture_break_eff.h"

#include "platform/engine/debug.h"
#include "platform/engine/random.h"
#include "platform/engine/tween.h"
#include "platform/physics/collider.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/rigidbody.h"

namespace {
bool CoinFlip() { return engine::Random::Range(0, 2) == 0; }
}  // namespace

void FractureBreakEff::RunEff() {
  engine::Transform* root = transform();
  if (root->childCount() == 0) return;
  int piecesLayer = engine::LayerMask::NameToLayer("Pieces");
  if (piecesLayer < 0) engine::Debug::LogWarning("FractureBreakEff: no \"Pieces\" layer, pieces keep their own");

  _bodies.clear();
  // Copied so that the loop does not depend on the live child list.
  std::vector<engine::Transform*> pieces(root->children().begin(), root->children().end());
  for (engine::Transform* piece : pieces) {
    engine::GameObject* go = piece->gameObject();
    if (piecesLayer >= 0) go->SetLayer(piecesLayer);
    // A piece with its own mesh collider keeps that collider's settings; EnableSelfCollider
    // affects just the ones added here.
    if (!go->GetComponent<engine::MeshCollider>()) {
      auto* collider = go->AddComponent<engine::MeshCollider>();
      collider->SetConvex(true);
      collider->SetIsTrigger(!EnableSelfCollider);
    }
    auto* body = go->GetComponent<engine::Rigidbody>();
    if (!body) body = go->AddComponent<engine::Rigidbody>();
    body->SetMass(PieceMass);

    // The coin picks a side, so with 10 and 20 the push lies near -20 to -10 or 10 to 20 and no
    // piece goes straight up.
    float x = CoinFlip() ? engine::Random::Range(RangeMinX, RangeMaxX) : engine::Random::Range(-RangeMaxX, -RangeMinX);
    float y = engine::Random::Range(RangeMinY, RangeMaxY);
    float spin = engine::Random::Range(0.0f, TorqueMin);
    if (CoinFlip()) spin = -spin;
    body->AddTorque({0.0f, 0.0f, spin});
    body->AddForce({x, y, 0.0f});
    _bodies.emplace_back(body);
  }
  StartCoroutine(FreezeAndSink(TimeDestroyPieces));
}

engine::Coroutine FractureBreakEff::FreezeAndSink(float delay) {
  co_await engine::WaitForSecondsRealtime(delay);
  // Only the body goes, so the piece stays where it landed and then sinks with the root.
  for (auto& ref : _bodies)
    if (engine::Rigidbody* body = ref.Get()) engine::DestroyImmediate(body);
  _bodies.clear();
  engine::Ref<engine::GameObject> self = gameObject();
  engine::Transform* t = transform();
  engine::Tweens::Move(t, t->position() - glm::vec3(0.0f, kSinkDistance, 0.0f), kSinkDuration)
      ->SetUpdate(true)
      .OnComplete([self] {
        if (engine::GameObject* go = self.Get()) go->SetActive(false);
      });
}
