// The renderer interface: once a frame the engine's render stage asks the backend to
// begin a frame, draw the scene model (RenderWorld) and end the frame. The GL renderer
// implements it; NullRenderBackend stands in for headless runs and tests. RenderSystem
// (Engine::Subsystem<RenderSystem>()) owns the backend and hooks the render stage.
#pragma once

#include <memory>
#include <string>

namespace engine {

class RenderWorld;

struct FrameInfo {
  int width = 0;   // the engine's Screen size
  int height = 0;
  long frameCount = 0;
  double time = 0;  // unscaled seconds
};

class IRenderBackend {
 public:
  virtual ~IRenderBackend() = default;
  virtual std::string name() const = 0;
  // False skips this frame (a minimised window).
  virtual bool BeginFrame(const FrameInfo& frame) = 0;
  virtual void DrawScene(const RenderWorld& world) = 0;
  virtual void EndFrame() = 0;
  // False where frames go to no one's eyes: what only drawing reads may then wait until
  // something else asks for it.
  virtual bool drawsFrames() const { return true; }
};

// Draws nothing; counts frames and what the last frame would have drawn.
class NullRenderBackend final : public IRenderBackend {
 public:
  std::string name() const override { return "null"; }
  bool BeginFrame(const FrameInfo& frame) override;
  void DrawScene(const RenderWorld& world) override;
  void EndFrame() override {}
  bool drawsFrames() const override { return false; }

  long framesDrawn = 0;
  FrameInfo lastFrame;
  size_t lastMeshRenderers = 0;  // visible mesh renderers of the last frame
  size_t lastCameras = 0;
};

class RenderSystem {
 public:
  RenderSystem();
  ~RenderSystem();
  static RenderSystem& Get();

  void SetBackend(std::unique_ptr<IRenderBackend> backend);
  IRenderBackend& backend() { return *_backend; }
  // One frame through the backend; the render stage calls it.
  void Render();
  // Whether the engine's backend draws its frames for someone to see (false before there
  // is a render system, and headless): the engine's own system answers.
  static bool DrawsFrames();

 private:
  std::unique_ptr<IRenderBackend> _backend;
  bool _drawsFrames = false;
};

}  // namespace engine
