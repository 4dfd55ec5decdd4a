// The unlit parts of the world the GL renderer draws through its batch: world texts,
// trails, particles, and the health bars above units (in window pixels).
#include <GL/glcorearb.h>

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/render/camera.h"
#include "platform/render/gl/gl_render_backend.h"
#include "platform/render/healthbar_overlay.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_world.h"
#include "platform/render/text_mesh.h"
#include "platform/render/trail_renderer.h"

namespace engine {

namespace {
bool InMask(int mask, const GameObject* go) { return (mask & (1 << (go->layer() & 31))) != 0; }

// Where a text's box sits against its anchor point, as fractions of its size.
glm::vec2 AnchorOffset(TextAnchor a) {
  int i = static_cast<int>(a);
  float fx = (i % 3) * 0.5f;          // left, centre, right
  float fy = 1.0f - (i / 3) * 0.5f;   // upper, middle, lower
  return {-fx, -fy};
}
}  // namespace

void GlRenderBackend::DrawTextMeshes(const RenderWorld& world, const Camera& camera, const glm::mat4& viewProjection) {
  if (!_textReady) return;
  _batch.Begin(viewProjection);
  _batch.SetClip(std::nullopt);
  for (const TextMesh* t : world.textMeshes.items()) {
    if (!t->isVisible() || t->text.empty() || !InMask(camera.cullingMask, t->gameObject())) continue;
    // Rendered large enough to stay sharp near the camera, then scaled into the world.
    int pixelSize = std::clamp(t->fontSize * 4, 24, 128);
    const int a = static_cast<int>(t->anchor);
    const gl::TextTexture* tex = _texts.Get(t->text, pixelSize, false, false, 0, {}, a % 3);
    if (!tex) continue;
    const float lineWorld = t->characterSize * static_cast<float>(t->fontSize) / 10.0f;
    const float perPixel = lineWorld / (static_cast<float>(pixelSize) * 1.17f);
    glm::vec2 size{tex->width * perPixel, tex->height * perPixel};
    glm::vec2 min = AnchorOffset(t->anchor) * size;
    glm::vec2 max = min + size;
    glm::mat4 m = t->transform()->localToWorldMatrix();
    auto at = [&m](float x, float y) { return glm::vec3(m * glm::vec4(x, y, 0, 1)); };
    glm::vec4 c = t->color * t->EffectiveColor();
    _batch.SetTexture(tex->texture);
    _batch.Quad({at(min.x, min.y), {0, 0}, c}, {at(max.x, min.y), {1, 0}, c}, {at(max.x, max.y), {1, 1}, c},
                {at(min.x, max.y), {0, 1}, c});
  }
  _batch.Flush();
}

void GlRenderBackend::DrawTrails(const RenderWorld& world, const Camera& camera, const glm::mat4& viewProjection) {
  _batch.Begin(viewProjection);
  _batch.SetClip(std::nullopt);
  const glm::vec3 eye = camera.transform()->position();
  const float now = Time::time();
  for (const TrailRenderer* tr : world.trailRenderers.items()) {
    const auto& pts = tr->points();
    if (!tr->isVisible() || pts.size() < 2 || !InMask(camera.cullingMask, tr->gameObject())) continue;
    _batch.SetTexture(_textures.Get(tr->EffectiveTexture()));
    const glm::vec4 tint = tr->EffectiveColor();
    // A ribbon turned towards the eye; the oldest end thins and fades as the trail says.
    std::vector<std::pair<gl::BatchVertex, gl::BatchVertex>> edge;
    edge.reserve(pts.size());
    for (size_t i = 0; i < pts.size(); ++i) {
      glm::vec3 p = pts[i].position;
      glm::vec3 along = pts[std::min(i + 1, pts.size() - 1)].position - pts[i > 0 ? i - 1 : 0].position;
      glm::vec3 side = glm::cross(along, eye - p);
      float len = glm::length(side);
      side = len > 1e-6f ? side / len : glm::vec3(0, 1, 0);
      float age = tr->time > 0 ? std::clamp((now - pts[i].time) / tr->time, 0.0f, 1.0f) : 0.0f;
      float half = 0.5f * tr->WidthAt(age);
      glm::vec4 c = tr->ColorAt(age) * tint;
      float u = static_cast<float>(i) / static_cast<float>(pts.size() - 1);
      edge.push_back({{p - side * half, {u, 0}, c}, {p + side * half, {u, 1}, c}});
    }
    for (size_t i = 0; i + 1 < edge.size(); ++i)
      _batch.Quad(edge[i].first, edge[i + 1].first, edge[i + 1].second, edge[i].second);
  }
  _batch.Flush();
}

void GlRenderBackend::DrawParticles(const RenderWorld& world, const Camera& camera, const glm::mat4& viewProjection) {
  _batch.Begin(viewProjection);
  _batch.SetClip(std::nullopt);
  const glm::vec3 right = camera.transform()->right();
  const glm::vec3 up = camera.transform()->up();
  for (const ParticleSystem* ps : world.particleSystems.items()) {
    if (!ps->gameObject()->activeInHierarchy() || ps->particles().empty() ||
        !InMask(camera.cullingMask, ps->gameObject()))
      continue;
    TexturePtr own = ps->material ? ps->material->mainTexture() : nullptr;
    _batch.SetTexture(own ? _textures.Get(own) : ParticleTexture());
    const glm::vec4 tint = ps->material ? ps->material->color() : glm::vec4(1.0f);
    for (const Particle& p : ps->particles()) {
      glm::vec3 r = right * (0.5f * p.size), u = up * (0.5f * p.size);
      // Fade out over the last fifth of a particle's life.
      float life = p.lifetime > 0 ? p.age / p.lifetime : 1.0f;
      glm::vec4 c = p.color * tint;
      c.a *= std::clamp((1.0f - life) * 5.0f, 0.0f, 1.0f);
      _batch.Quad({p.position - r - u, {0, 0}, c}, {p.position + r - u, {1, 0}, c}, {p.position + r + u, {1, 1}, c},
                  {p.position - r + u, {0, 1}, c});
    }
  }
  _batch.Flush();
}

void GlRenderBackend::DrawHealthbars(const RenderWorld& world) {
  _batch.Begin(PixelProjection());
  _batch.SetClip(std::nullopt);
  _batch.SetTexture(_textures.white());
  for (const HealthbarOverlay* overlay : world.healthbarOverlays.items()) {
    if (!overlay->isActiveAndEnabled()) continue;
    for (const Healthbar* bar : overlay->ActiveBars()) {
      glm::vec3 at;
      if (!bar->isShown() || !overlay->ScreenPosition(*bar, at) || at.z <= 0) continue;
      glm::vec2 half = overlay->barSize * 0.5f;
      glm::vec2 min{std::round(at.x - half.x), std::round(at.y - half.y)};
      glm::vec2 max = min + overlay->barSize;
      _batch.Rect(min, max, overlay->backgroundColor);
      // The fill sits one pixel inside the frame.
      glm::vec2 fmin = min + 1.0f, fmax = max - 1.0f;
      fmax.x = fmin.x + (fmax.x - fmin.x) * bar->fill();
      if (fmax.x > fmin.x) _batch.Rect(fmin, fmax, overlay->fillColor);
      ++_stats.healthbars;
    }
  }
  _batch.Flush();
}

}  // namespace engine
