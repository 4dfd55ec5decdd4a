// Builds the two health-bar overlays of a level scene, one per team
// ("PlayerHealthBarManager", "EnemyHealthBarManager").
#pragma once

namespace engine { class HealthbarOverlay; class Transform; }

namespace content {

struct HealthbarOverlays {
  engine::HealthbarOverlay* player = nullptr;
  engine::HealthbarOverlay* enemy = nullptr;
};

HealthbarOverlays BuildHealthbarOverlays(engine::Transform* parent = nullptr);

}  // namespace content
