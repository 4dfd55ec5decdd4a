/*
 * Creates one overlay object per team under the given parent and returns both components to the
 * caller; the two differ only in object name and fill colour.
 */
#include "content/pieces/healthbar_piece.h"

#include "platform/engine/engine.h"
#include "platform/render/healthbar_overlay.h"

namespace content {

HealthbarOverlays BuildHealthbarOverlays(engine::Transform* parent) {
  engine::Engine::ConstructionScope scope;
  HealthbarOverlays overlays;
  auto* player = engine::GameObject::Create("PlayerHealthBarManager", parent);
  overlays.player = player->AddComponent<engine::HealthbarOverlay>();
  overlays.player->fillColor = {0.3f, 0.9f, 0.3f, 1.0f};
  // Narrower than a cell on screen, so the bars of neighbours never run together.
  overlays.player->barSize = {58.0f, 10.0f};
  overlays.player->backgroundColor = {0.08f, 0.06f, 0.14f, 0.9f};
  auto* enemy = engine::GameObject::Create("EnemyHealthBarManager", parent);
  overlays.enemy = enemy->AddComponent<engine::HealthbarOverlay>();
  overlays.enemy->fillColor = {0.95f, 0.28f, 0.22f, 1.0f};
  // The size and backdrop are written out again rather than shared, so a change to the player's
  // values has to be repeated here.
  overlays.enemy->barSize = {58.0f, 10.0f};
  overlays.enemy->backgroundColor = {0.08f, 0.06f, 0.14f, 0.9f};
  return overlays;
}

}  // namespace content
