#include "content/pieces/healthbar_piece.h"

#include "platform/engine/engine.h"
#include "platform/render/healthbar_overlay.h"

namespace content {

HealthbarOverlays BuildHealthbarOverlays(engine::Transform* parent) {
  engine::Engine::ConstructionScope scope;
  HealthbarOverlays overlays;
  auto* player = engine::GameObject::Create("PlayerHealthBarManager", parent);
  overlays.player = player->AddComponent<engine::HealthbarOverlay>();
  overlays.player->fillColor = {0.2f, 0.85f, 0.3f, 1.0f};
  auto* enemy = engine::GameObject::Create("EnemyHealthBarManager", parent);
  overlays.enemy = enemy->AddComponent<engine::HealthbarOverlay>();
  overlays.enemy->fillColor = {0.9f, 0.25f, 0.2f, 1.0f};
  return overlays;
}

}  // namespace content
