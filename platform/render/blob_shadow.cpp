/*
 * Derives a shadow's size and strength from its object's height, and lists it with the render
 * world while enabled.
 */
#include "platform/render/blob_shadow.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/render/render_world.h"

namespace engine {

namespace {
float Rise(const BlobShadow& s) {
  float h = s.transform()->position().y - s.groundHeight;
  // Height 1.5 with fadeHeight 3 gives 0.5: radius times 0.8, opacity halved. A fadeHeight of zero
  // or less turns fading off.
  return s.fadeHeight > 0 ? std::clamp(h / s.fadeHeight, 0.0f, 1.0f) : 0.0f;
}
}  // namespace

float BlobShadow::RadiusNow() const { return radius * (1.0f - 0.4f * Rise(*this)); }
float BlobShadow::OpacityNow() const { return opacity * (1.0f - Rise(*this)); }

void BlobShadow::OnEnable() {
  _world = &RenderWorld::Get();
  _world->blobShadows.Add(this);
}

void BlobShadow::OnDisable() {
  if (_world) _world->blobShadows.Remove(this);
}

}  // namespace engine
