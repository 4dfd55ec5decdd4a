#include "platform/render/gl/gl_render_backend.h"

#include <GL/glcorearb.h>

#include <algorithm>
#include <string>

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/anim/animator.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/gl/figure_pose.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_world.h"

namespace engine {

namespace {
constexpr int kMaxPointLights = 4;
constexpr long kCollectEveryFrames = 300;

// Lit meshes are drawn instanced: one call per mesh and texture, each instance
// bringing its model matrix, normal matrix, colour, whether it is lit and whether it is
// textured. Light is worked out per vertex (the figures are low-poly and the software GL
// of the desktop is bound by per-pixel work), so a pixel costs a multiply.
// The vertex shader is shared by both lit programs; the version line is prepended.
const char* kLitVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 iModel0;
layout(location = 4) in vec4 iModel1;
layout(location = 5) in vec4 iModel2;
layout(location = 6) in vec4 iModel3;
layout(location = 7) in vec3 iNormal0;
layout(location = 8) in vec3 iNormal1;
layout(location = 9) in vec3 iNormal2;
layout(location = 10) in vec4 iColor;
layout(location = 11) in vec2 iFlags;  // lit, unused
uniform mat4 uViewProjection;
uniform vec3 uLightDir;    // towards the light
uniform vec3 uLightColor;  // colour times intensity
uniform vec3 uAmbient;
uniform vec3 uEye;
uniform int uPointCount;
uniform vec4 uPointPos[4];    // xyz, range
uniform vec3 uPointColor[4];
out vec2 vUv;
out vec4 vColor;
out vec3 vLight;
void main() {
  vec4 world = mat4(iModel0, iModel1, iModel2, iModel3) * vec4(aPos, 1.0);
  vec3 light = vec3(1.0);
  if (iFlags.x > 0.5) {
    vec3 n = normalize(mat3(iNormal0, iNormal1, iNormal2) * aNormal);
    // Meshes are drawn without culling: the side seen is the side lit.
    if (dot(n, uEye - world.xyz) < 0.0) n = -n;
    light = uAmbient + uLightColor * max(dot(n, uLightDir), 0.0);
    for (int i = 0; i < uPointCount; ++i) {
      vec3 d = uPointPos[i].xyz - world.xyz;
      float dist = length(d);
      float fall = clamp(1.0 - dist / max(uPointPos[i].w, 0.001), 0.0, 1.0);
      light += uPointColor[i] * max(dot(n, d / max(dist, 0.0001)), 0.0) * fall * fall;
    }
  }
  vUv = aUv;
  vColor = iColor;
  vLight = light;
  gl_Position = uViewProjection * world;
})";

// Two fragment programs: the software GL samples a texture for every pixel whether or not
// a branch would skip it, so untextured parts (most of a figure, the ground slabs) are
// drawn by a program without a sampler.
const char* kLitFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec3 vLight;
#ifdef TEXTURED
uniform sampler2D uTex;
#endif
out vec4 fragColor;
void main() {
  vec4 base = vColor;
#ifdef TEXTURED
  base *= texture(uTex, vUv);
#endif
  fragColor = vec4(base.rgb * vLight, base.a);
})";

std::string LitSource(const char* body, bool textured) {
  return std::string("#version 330 core\n") + (textured ? "#define TEXTURED 1\n" : "") + body;
}

bool InMask(int mask, const GameObject* go) { return (mask & (1 << (go->layer() & 31))) != 0; }

// Round primitives small on screen are drawn with fewer triangles: the software GL of the
// desktop pays for every triangle's setup, and a part a dozen pixels across looks the same
// with a third of them.
constexpr float kFullDetailPixels = 32.0f;

int PrimitiveDetail(PrimitiveType shape, const glm::mat4& model, const glm::mat4& viewProjection, float pixelsPerUnit) {
  if (shape != PrimitiveType::Sphere && shape != PrimitiveType::Capsule && shape != PrimitiveType::Cylinder) return 0;
  // The largest side of the part in the world (capsules and cylinders are two units tall).
  const float height = shape == PrimitiveType::Sphere ? 1.0f : 2.0f;
  const float extent = std::max({glm::length(glm::vec3(model[0])), height * glm::length(glm::vec3(model[1])),
                                 glm::length(glm::vec3(model[2]))});
  const float w = (viewProjection * model[3]).w;
  if (w <= 0.0001f) return 0;  // at or behind the eye: clipped anyway
  const float pixels = extent * pixelsPerUnit / w;
  return pixels >= kFullDetailPixels ? 0 : 1;
}
}  // namespace

GlRenderBackend::GlRenderBackend() = default;

GlRenderBackend::~GlRenderBackend() {
  for (const LitProgram& p : _lit)
    if (p.id) glDeleteProgram(p.id);
  if (_instanceVbo) glDeleteBuffers(1, &_instanceVbo);
  if (_particleTexture) glDeleteTextures(1, &_particleTexture);
  if (_shadowTexture) glDeleteTextures(1, &_shadowTexture);
}

bool GlRenderBackend::Init() {
  for (int textured = 0; textured < 2; ++textured) {
    LitProgram& p = _lit[textured];
    p.id = gl::CompileProgram(textured ? "lit-textured" : "lit", LitSource(kLitVertex, textured != 0).c_str(),
                              LitSource(kLitFragment, textured != 0).c_str());
    if (!p.id) break;
    auto loc = [&p](const char* n) { return glGetUniformLocation(p.id, n); };
    p.viewProjection = loc("uViewProjection");
    p.tex = loc("uTex");
    p.lightDir = loc("uLightDir");
    p.lightColor = loc("uLightColor");
    p.ambient = loc("uAmbient");
    p.eye = loc("uEye");
    p.pointCount = loc("uPointCount");
    p.pointPos = loc("uPointPos");
    p.pointColor = loc("uPointColor");
  }
  if (!_lit[0].id || !_lit[1].id || !_batch.Init()) {
    _error = "the renderer's shaders do not compile (see the log)";
    return false;
  }
  glGenBuffers(1, &_instanceVbo);
  // Without a font the game still draws; only its texts are missing.
  _textReady = _texts.Init(_atlas);
  Debug::Log(std::string("GL renderer ready: ") + reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  return true;
}

bool GlRenderBackend::BeginFrame(const FrameInfo& frame) {
  if (frame.width <= 0 || frame.height <= 0) return false;
  _frame = frame;
  _stats = {};
  _batch.ResetStats();
  _texts.SetFrame(frame.frameCount);
  glViewport(0, 0, frame.width, frame.height);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_TRUE);
  glClearColor(0, 0, 0, 1);
  glClearDepth(1.0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  return true;
}

void GlRenderBackend::DrawScene(const RenderWorld& world) {
  for (Camera* camera : world.CamerasByDepth())
    if (camera->isActiveAndEnabled()) DrawCamera(world, *camera);
  glDisable(GL_DEPTH_TEST);
  DrawHealthbars(world);
  DrawCanvases();
  _batch.Flush();
}

void GlRenderBackend::EndFrame() {
  _batch.Flush();
  _stats.drawCalls += _batch.drawCalls();
  _last = _stats;
  // A GL error means a drawing call was refused; say so once rather than every frame.
  if (GLenum err = glGetError(); err != GL_NO_ERROR && !_glErrorLogged) {
    _glErrorLogged = true;
    Debug::LogWarning("GL error " + std::to_string(err) + " while drawing frame " + std::to_string(_frame.frameCount));
  }
  if (_frame.frameCount % kCollectEveryFrames == 0) {
    _meshes.Collect();
    _textures.Collect();
    _texts.Collect(_frame.frameCount);
    _pictures.Collect();
    // Space of dropped texts and pictures is not reused piecemeal: when the atlas has
    // outgrown its budget, what is on screen is laid out afresh on the next frame.
    if (_atlas.overBudget()) {
      _texts.DropAtlasEntries();
      _pictures.Clear();
      _atlas.Reset();
    }
  }
}

void GlRenderBackend::WaitForGpu() { glFinish(); }

glm::mat4 GlRenderBackend::PixelProjection() const {
  return glm::ortho(0.0f, static_cast<float>(_frame.width), 0.0f, static_cast<float>(_frame.height), -1.0f, 1.0f);
}

void GlRenderBackend::DrawCamera(const RenderWorld& world, Camera& camera) {
  switch (camera.clearFlags) {
    case CameraClearFlags::SolidColor: {
      const glm::vec4& c = camera.backgroundColor;
      glClearColor(c.r, c.g, c.b, 1.0f);
      glDepthMask(GL_TRUE);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
    }
    case CameraClearFlags::Depth:
      glDepthMask(GL_TRUE);
      glClear(GL_DEPTH_BUFFER_BIT);
      break;
    case CameraClearFlags::Nothing:
      break;
  }
  const glm::mat4 view = camera.worldToCameraMatrix();
  const glm::mat4 viewProjection = camera.projectionMatrix() * view;
  const glm::vec3 eye = camera.transform()->position();

  // How many pixels one world unit at clip w = 1 spans on the screen's height.
  const float pixelsPerUnit = camera.projectionMatrix()[1][1] * 0.5f * static_cast<float>(_frame.height);
  // Figures under an animator are posed about the animator's object. A figure's parts
  // mostly come one after another, so the last pose found is tried first.
  _poses.clear();
  _opaque.clear();
  _transparent.clear();
  std::vector<MeshDraw>& opaque = _opaque;
  std::vector<MeshDraw>& transparent = _transparent;
  size_t lastPose = 0;
  for (const MeshRenderer* r : world.meshRenderers.items()) {
    if (!r->isVisible() || !r->mesh() || !InMask(camera.cullingMask, r->gameObject())) continue;
    MeshDraw d{r, r->transform()->localToWorldMatrix(), 0};
    if (const Animator* a = r->gameObject()->GetComponentInParent<Animator>(); a && a->isActiveAndEnabled()) {
      if (lastPose >= _poses.size() || _poses[lastPose].first != a) {
        lastPose = 0;
        while (lastPose < _poses.size() && _poses[lastPose].first != a) ++lastPose;
        if (lastPose == _poses.size()) {
          glm::mat4 root = a->transform()->localToWorldMatrix();
          _poses.emplace_back(a, root * gl::FigurePose(a->presentation()) * glm::inverse(root));
        }
      }
      d.model = _poses[lastPose].second * d.model;
    }
    d.distance = glm::length(glm::vec3(d.model[3]) - eye);
    const auto shape = r->primitive();
    d.gpu = _meshes.Get(shape ? Mesh::Primitive(*shape, PrimitiveDetail(*shape, d.model, viewProjection, pixelsPerUnit))
                              : r->mesh());
    if (!d.gpu || d.gpu->indexCount == 0) continue;
    d.texture = _textures.Get(r->EffectiveTexture());
    d.color = r->EffectiveColor();
    // Closed primitives show only their outsides: their back faces need not be drawn
    // (unless a mirroring scale turns them inside out).
    // The lathed primitives wind their outsides the other way round from the cube; the
    // cylinder's caps are not relied on.
    if (shape && glm::determinant(glm::mat3(d.model)) > 0.0f) {
      if (*shape == PrimitiveType::Cube) d.cull = GL_BACK;
      else if (*shape == PrimitiveType::Sphere || *shape == PrimitiveType::Capsule) d.cull = GL_FRONT;
    }
    (d.color.a < 0.999f || _textures.HasAlpha(d.texture) ? transparent : opaque).push_back(d);
  }
  // Opaque parts by mesh and texture (one instanced call each), near to far inside a
  // call so hidden pixels fail the depth test before shading (the software GL of the
  // desktop is bound by fragment work and by the number of calls); see-through parts
  // far to near, so they blend over what is behind them, merged where neighbours share
  // a mesh and texture.
  std::sort(opaque.begin(), opaque.end(), [](const MeshDraw& a, const MeshDraw& b) {
    if (a.gpu != b.gpu) return a.gpu < b.gpu;
    if (a.texture != b.texture) return a.texture < b.texture;
    if (a.cull != b.cull) return a.cull < b.cull;
    return a.distance < b.distance;
  });
  std::sort(transparent.begin(), transparent.end(), [](const MeshDraw& a, const MeshDraw& b) {
    if (a.renderer->sortingOrder != b.renderer->sortingOrder) return a.renderer->sortingOrder < b.renderer->sortingOrder;
    return a.distance > b.distance;
  });

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  SetLights(world, eye);
  glDepthMask(GL_TRUE);
  DrawMeshes(opaque, viewProjection, true);
  glDepthMask(GL_FALSE);
  DrawShadows(world, camera, viewProjection);
  DrawMeshes(transparent, viewProjection, false);
  DrawTrails(world, camera, viewProjection);
  DrawParticles(world, camera, viewProjection);
  DrawTextMeshes(world, camera, viewProjection);
  _batch.Flush();
  glDepthMask(GL_TRUE);
}

void GlRenderBackend::SetLights(const RenderWorld& world, const glm::vec3& eye) {
  const Light* sun = nullptr;
  std::vector<const Light*>& points = _pointLights;
  points.clear();
  for (const Light* l : world.lights.items()) {
    if (!l->isActiveAndEnabled()) continue;
    if (l->type == LightType::Directional) {
      if (!sun || l->intensity > sun->intensity) sun = l;
    } else if (points.size() < kMaxPointLights) {
      points.push_back(l);
    }
  }
  glm::vec3 dir, color, ambient;
  if (sun) {
    dir = -glm::normalize(sun->transform()->forward());
    color = glm::vec3(sun->color) * sun->intensity;
    ambient = glm::vec3(0.35f) + 0.1f * glm::vec3(sun->color);
  } else {
    // A scene without lights still shows its shapes: a soft light from above the eye.
    dir = glm::normalize(glm::vec3(0.3f, 1.0f, -0.5f));
    color = glm::vec3(0.55f);
    ambient = glm::vec3(0.5f);
  }
  glm::vec4 pos[kMaxPointLights]{};
  glm::vec3 col[kMaxPointLights]{};
  for (size_t i = 0; i < points.size(); ++i) {
    pos[i] = glm::vec4(points[i]->transform()->position(), points[i]->range);
    col[i] = glm::vec3(points[i]->color) * points[i]->intensity;
  }
  for (const LitProgram& p : _lit) {
    glUseProgram(p.id);
    glUniform3fv(p.lightDir, 1, glm::value_ptr(dir));
    glUniform3fv(p.lightColor, 1, glm::value_ptr(color));
    glUniform3fv(p.ambient, 1, glm::value_ptr(ambient));
    glUniform3fv(p.eye, 1, glm::value_ptr(eye));
    glUniform1i(p.pointCount, static_cast<int>(points.size()));
    glUniform4fv(p.pointPos, kMaxPointLights, glm::value_ptr(pos[0]));
    glUniform3fv(p.pointColor, kMaxPointLights, glm::value_ptr(col[0]));
  }
}

void GlRenderBackend::DrawMeshes(const std::vector<MeshDraw>& draws, const glm::mat4& viewProjection, bool opaque) {
  if (draws.empty()) return;
  for (const LitProgram& p : _lit) {
    glUseProgram(p.id);
    glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    if (p.tex >= 0) glUniform1i(p.tex, 0);
  }
  glActiveTexture(GL_TEXTURE0);
  static_assert(sizeof(Instance) == 31 * sizeof(float));
  std::vector<Instance>& instances = _instances;
  instances.clear();
  for (const MeshDraw& d : draws) {
    const MaterialPtr& material = d.renderer->sharedMaterial();
    instances.push_back({d.model, glm::inverseTranspose(glm::mat3(d.model)), d.color,
                         {material && material->shader == "Unlit" ? 0.0f : 1.0f, 0.0f}});
  }
  glBindBuffer(GL_ARRAY_BUFFER, _instanceVbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(Instance)), instances.data(),
               GL_STREAM_DRAW);
  for (size_t begin = 0; begin < draws.size();) {
    size_t end = begin + 1;
    while (end < draws.size() && draws[end].gpu == draws[begin].gpu && draws[end].texture == draws[begin].texture &&
           draws[end].cull == draws[begin].cull)
      ++end;
    const gl::GpuMesh* gpu = draws[begin].gpu;
    glBindVertexArray(gpu->vao);
    glBindBuffer(GL_ARRAY_BUFFER, _instanceVbo);
    // The run's instances start at `begin` in the shared buffer.
    const size_t base = begin * sizeof(Instance);
    auto attrib = [base](GLuint index, GLint size, size_t offset) {
      glEnableVertexAttribArray(index);
      glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(Instance), reinterpret_cast<void*>(base + offset));
      glVertexAttribDivisor(index, 1);
    };
    for (GLuint c = 0; c < 4; ++c) attrib(3 + c, 4, offsetof(Instance, model) + c * sizeof(glm::vec4));
    for (GLuint c = 0; c < 3; ++c) attrib(7 + c, 3, offsetof(Instance, normal) + c * sizeof(glm::vec3));
    attrib(10, 4, offsetof(Instance, color));
    attrib(11, 2, offsetof(Instance, flags));
    glUseProgram(_lit[draws[begin].texture != _textures.white() ? 1 : 0].id);
    glBindTexture(GL_TEXTURE_2D, draws[begin].texture);
    // Opaque parts need not read the pixels under them.
    if (opaque) glDisable(GL_BLEND);
    else glEnable(GL_BLEND);
    if (draws[begin].cull) {
      glEnable(GL_CULL_FACE);
      glCullFace(draws[begin].cull);
    } else {
      glDisable(GL_CULL_FACE);
    }
    glDrawElementsInstanced(GL_TRIANGLES, gpu->indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(end - begin));
    ++_stats.drawCalls;
    _stats.meshes += static_cast<long>(end - begin);
    _stats.triangles += static_cast<long>(end - begin) * (gpu->indexCount / 3);
    begin = end;
  }
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBindVertexArray(0);
}

unsigned GlRenderBackend::ParticleTexture() {
  if (!_particleTexture) {
    // A soft round dot, generated: the look of particles without a texture of their own.
    const int n = 32;
    std::vector<uint8_t> px(n * n * 4);
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) {
        float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
        float a = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
        uint8_t* p = &px[(y * n + x) * 4];
        p[0] = p[1] = p[2] = 255;
        p[3] = static_cast<uint8_t>(255 * std::min(1.0f, a * 1.6f));
      }
    _particleTexture = gl::TextureCache::Upload(0, n, n, px.data());
  }
  return _particleTexture;
}

}  // namespace engine

namespace engine {

unsigned GlRenderBackend::ShadowTexture() {
  if (!_shadowTexture) {
    // A blob: dark in the middle, fading smoothly to nothing at the rim.
    const int n = 32;
    std::vector<uint8_t> px(n * n * 4);
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) {
        float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
        float d = std::sqrt(dx * dx + dy * dy);
        float a = std::clamp(1.0f - d, 0.0f, 1.0f);
        a = a * a * (3.0f - 2.0f * a);
        uint8_t* p = &px[(y * n + x) * 4];
        p[0] = p[1] = p[2] = 255;
        p[3] = static_cast<uint8_t>(255 * std::min(1.0f, a * 1.4f));
      }
    _shadowTexture = gl::TextureCache::Upload(0, n, n, px.data());
  }
  return _shadowTexture;
}

}  // namespace engine
