/*
 * Lists a light in the render world while it is enabled and takes it out when disabled.
 */
#include "platform/render/light.h"

#include "platform/render/render_world.h"

namespace engine {

void Light::OnEnable() {
  _world = &RenderWorld::Get();
  _world->lights.Add(this);
}

void Light::OnDisable() {
  if (_world) _world->lights.Remove(this);
}

}  // namespace engine
