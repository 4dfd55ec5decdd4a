#include "platform/render/render_world.h"

#include "platform/engine/engine.h"
#include "platform/render/camera.h"

namespace engine {

// One engine runs at a time; its RenderWorld lives and dies with it.
RenderWorld::RenderWorld() { s_current = this; }
RenderWorld::~RenderWorld() {
  if (s_current == this) s_current = nullptr;
}

RenderWorld& RenderWorld::Get() { return s_current ? *s_current : Engine::Get().Subsystem<RenderWorld>(); }

std::vector<Camera*> RenderWorld::CamerasByDepth() const {
  auto list = cameras.items();
  std::stable_sort(list.begin(), list.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  return list;
}

}  // namespace engine
