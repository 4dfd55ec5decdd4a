/*
 * Hooks one callback into the engine's render stage and takes the current backend through begin,
 * draw and end with the scene lists of RenderWorld. The backend pointer is never null, because a
 * missing backend is replaced by the null one, so Render does not check it. The backend's answer
 * on whether its frames are seen is cached when it is set, and DrawsFrames reads that copy.
 */
#include "platform/render/render_backend.h"

#include "platform/engine/engine.h"
#include "platform/engine/screen.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_world.h"

namespace engine {

bool NullRenderBackend::BeginFrame(const FrameInfo& frame) {
  lastFrame = frame;
  return true;
}

void NullRenderBackend::DrawScene(const RenderWorld& world) {
  ++framesDrawn;
  lastCameras = world.cameras.size();
  lastMeshRenderers = 0;
  for (auto* r : world.meshRenderers.items())
    if (r->isVisible() && r->mesh()) ++lastMeshRenderers;
}

RenderSystem::RenderSystem() : _backend(std::make_unique<NullRenderBackend>()) {
  // The handler lives as long as the engine, which also owns this system.
  Engine::Get().AddStageHandler(FrameStage::Render, [this] { Render(); });
}

RenderSystem::~RenderSystem() = default;

bool RenderSystem::DrawsFrames() {
  if (!Engine::Exists()) return false;
  const RenderSystem* own = Engine::Get().FindSubsystem<RenderSystem>();
  return own && own->_drawsFrames;
}

RenderSystem& RenderSystem::Get() { return Engine::Get().Subsystem<RenderSystem>(); }

void RenderSystem::SetBackend(std::unique_ptr<IRenderBackend> backend) {
  _backend = backend ? std::move(backend) : std::make_unique<NullRenderBackend>();
  _drawsFrames = _backend->drawsFrames();
}

void RenderSystem::Render() {
  Engine& e = Engine::Get();
  FrameInfo frame{Screen::width(), Screen::height(), e.time().frameCount, e.time().unscaledTime};
  // A refused frame skips EndFrame as well as the draw, so a backend must leave nothing open when
  // it returns false.
  if (!_backend->BeginFrame(frame)) return;
  _backend->DrawScene(e.Subsystem<RenderWorld>());
  _backend->EndFrame();
}

}  // namespace engine
