#include "platform/render/render_world.h"

#include "platform/engine/engine.h"
#include "platform/render/camera.h"

namespace engine {

RenderWorld& RenderWorld::Get() { return Engine::Get().Subsystem<RenderWorld>(); }

std::vector<Camera*> RenderWorld::CamerasByDepth() const {
  auto list = cameras.items();
  std::stable_sort(list.begin(), list.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  return list;
}

}  // namespace engine
