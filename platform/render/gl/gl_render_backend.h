// The OpenGL 3.3 core renderer: each frame it clears to each camera's background and
// draws, camera by camera (by depth), the lit meshes, world texts, trails and particles
// the camera's layers show; then the health bars of every overlay above their units, and
// the UI canvases on top, scaled from their reference size to the window. Needs the GL
// context of the window current; RenderSystem calls it from the Render stage.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/gui/canvas.h"
#include "platform/render/gl/gl_atlas.h"
#include "platform/render/gl/gl_batch.h"
#include "platform/render/gl/gl_resources.h"
#include "platform/render/gl/gl_text.h"
#include "platform/render/gl/gl_ui_pictures.h"
#include "platform/render/render_backend.h"

namespace engine {

class Animator;
class Camera;
class Light;
class MeshRenderer;

class GlRenderBackend final : public IRenderBackend {
 public:
  GlRenderBackend();
  ~GlRenderBackend() override;

  // Compiles the shaders and opens the font; false (with error()) when GL is unusable.
  bool Init();
  const std::string& error() const { return _error; }

  std::string name() const override { return "gl"; }
  bool BeginFrame(const FrameInfo& frame) override;
  void DrawScene(const RenderWorld& world) override;
  void EndFrame() override;

  // What the last frame drew.
  struct Stats {
    long drawCalls = 0;
    long meshes = 0;
    long uiItems = 0;
    long healthbars = 0;
    long particles = 0;
    long triangles = 0;  // of the lit meshes
  };
  const Stats& lastFrame() const { return _last; }
  // Blocks until the GL has finished every command given so far (for timing a frame).
  static void WaitForGpu();

 private:
  struct MeshDraw {
    const MeshRenderer* renderer = nullptr;
    glm::mat4 model{1.0f};
    float distance = 0;
    const gl::GpuMesh* gpu = nullptr;
    unsigned texture = 0;
    glm::vec4 color{1.0f};
    unsigned cull = 0;  // the face a closed primitive need not draw (GL_BACK / GL_FRONT); 0: both drawn
  };

  void DrawCamera(const RenderWorld& world, Camera& camera);
  // Sets the lights and the eye on both lit programs.
  void SetLights(const RenderWorld& world, const glm::vec3& eye);
  void DrawMeshes(const std::vector<MeshDraw>& draws, const glm::mat4& viewProjection, bool opaque);
  void DrawTextMeshes(const RenderWorld& world, const Camera& camera, const glm::mat4& viewProjection);
  void DrawShadows(const RenderWorld& world, const Camera& camera, const glm::mat4& viewProjection);
  void DrawTrails(const RenderWorld& world, const Camera& camera, const glm::mat4& viewProjection);
  void DrawParticles(const RenderWorld& world, const Camera& camera, const glm::mat4& viewProjection);
  void DrawHealthbars(const RenderWorld& world);
  void DrawCanvases();
  void DrawSliced(glm::vec2 min, glm::vec2 max, glm::vec2 uv0, glm::vec2 uv1, glm::vec2 pixels,
                  const glm::vec4& border, float scale, const glm::vec4& color);
  // Binds what a UI image of `texture` draws from at `texelsPerPixel` (an atlas page, else
  // the texture itself) and maps [uv0, uv1] of the texture onto it.
  void BindUiPicture(const TexturePtr& texture, float texelsPerPixel, bool wholeTexture, glm::vec2& uv0,
                     glm::vec2& uv1);
  glm::mat4 PixelProjection() const;
  unsigned ParticleTexture();
  unsigned ShadowTexture();

  std::string _error;
  FrameInfo _frame;
  Stats _stats, _last;
  // The lit program for untextured parts [0] and the one that samples a texture [1].
  struct LitProgram {
    unsigned id = 0;
    int viewProjection = -1, tex = -1, lightDir = -1, lightColor = -1, ambient = -1, eye = -1, pointCount = -1,
        pointPos = -1, pointColor = -1;
  };
  LitProgram _lit[2];
  unsigned _instanceVbo = 0;
  unsigned _particleTexture = 0;
  unsigned _shadowTexture = 0;
  gl::MeshCache _meshes;
  gl::TextureCache _textures;
  gl::Atlas _atlas;  // before its users, which it outlives
  gl::TextCache _texts;
  gl::UiPictures _pictures{_atlas};
  gl::Batch _batch;
  // Lists a frame fills, kept so frames do not allocate them again.
  struct Instance {
    glm::mat4 model;
    glm::mat3 normal;
    glm::vec4 color;
    glm::vec2 flags;  // lit, unused
  };
  std::vector<MeshDraw> _opaque, _transparent;
  std::vector<Instance> _instances;
  std::vector<std::pair<const Animator*, glm::mat4>> _poses;
  std::vector<const Light*> _pointLights;
  std::vector<std::pair<gl::BatchVertex, gl::BatchVertex>> _trailEdge;
  std::vector<UiDrawItem> _uiItems;
  bool _textReady = false;
  bool _glErrorLogged = false;
};

}  // namespace engine
