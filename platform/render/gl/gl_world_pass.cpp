// The unlit parts of the world the GL renderer draws through its batch: world texts,
// trails, particles, and the health bars above units (in window pixels).
#include <GL/glcorearb.h>

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/render/blob_shadow.h"
#include "platform/render/camera.h"
#include "platform/render/gl/gl_render_backend.h"
#include "platform/render/healthbar_overlay.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_world.h"
#include "platform/render/text_mesh.h"
#include "platform/render/trail_renderer.h"

namespace engine {

namespace {
// The layer is cut to 0..31 so the shift stays within the mask's 32 bits: layer 33 tests the same
// bit as layer 1.
bool InMask(int mask, const GameObject* go) { return (mask & (1 << (go->layer() & 31))) != 0; }

// Where a text's box sits against its anchor point, as fractions of its size.
glm::vec2 AnchorOffset(TextAnchor a) {
  // The anchor's value is row * 3 + column, rows from the top. Value 5 gives column 2 and row 1,
  // so fx = 1 and fy = 0.5; the offset (-1, -0.5) puts the box left of the anchor and centred on
  // its height. Reordering the enum would break this and the line alignment taken from `a % 3`.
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
    gl::TextLook look;
    glm::vec4 c = t->color * t->EffectiveColor();
    // Here the outline width is a fraction of the rendered pixel size: 0.02 at 128 pixels is 2.56,
    // rounded to 3, and a thin one still gets a pixel. The fill colour is baked with the outline,
    // so the quad's tint drops to white with only the alpha left; otherwise the colour would be
    // applied twice.
    if (t->outlineWidth > 0.0f) {
      look.outline = std::max(1, static_cast<int>(std::lround(t->outlineWidth * pixelSize)));
      look.fill = glm::vec4(glm::vec3(c), 1.0f);
      look.outlineColor = t->outlineColor;
      c = glm::vec4(1.0f, 1.0f, 1.0f, c.a);
    }
    // Wrap width 0 leaves lines unbroken, and the anchor's column doubles as the alignment of the
    // lines.
    const gl::TextTexture* tex = _texts.Get(t->text, pixelSize, t->bold, false, 0, {}, a % 3, look);
    if (!tex) continue;
    // World size follows characterSize and fontSize alone. Dividing by pixelSize cancels the
    // resolution of the rendering, so changing the clamp above alters sharpness, not size. With
    // characterSize 1 and fontSize 20 a line is 2 units, rendered at 80 pixels.
    const float lineWorld = t->characterSize * static_cast<float>(t->fontSize) / 10.0f;
    const float perPixel = lineWorld / (static_cast<float>(pixelSize) * 1.17f);
    glm::vec2 size{tex->width * perPixel, tex->height * perPixel};
    // Placed by the whole rendering; only its ink is drawn.
    const glm::vec2 origin = AnchorOffset(t->anchor) * size;
    glm::vec2 min = origin + glm::vec2(tex->inkX, tex->inkY) * perPixel;
    glm::vec2 max = min + glm::vec2(tex->inkWidth, tex->inkHeight) * perPixel;
    glm::mat4 m = t->transform()->localToWorldMatrix();
    if (t->faceCamera) {
      // Kept upright on screen: the camera's right and up at the object's position and scale.
      const glm::vec3 origin = glm::vec3(m[3]) + camera.transform()->right() * t->faceOffset.x +
                               camera.transform()->up() * t->faceOffset.y;
      // The length of the matrix's first column is the object's x scale; it is used on every axis,
      // so a facing text ignores uneven scaling as well as the object's rotation.
      const float scale = glm::length(glm::vec3(m[0]));
      m = glm::mat4(glm::vec4(camera.transform()->right() * scale, 0), glm::vec4(camera.transform()->up() * scale, 0),
                    glm::vec4(-camera.transform()->forward() * scale, 0), glm::vec4(origin, 1));
    }
    // Captures `m` by reference, so it must come after the camera-facing replacement above.
    auto at = [&m](float x, float y) { return glm::vec3(m * glm::vec4(x, y, 0, 1)); };
    _batch.SetTexture(tex->texture);
    const glm::vec2 u0 = tex->uv0, u1 = tex->uv1;
    _batch.Quad({at(min.x, min.y), u0, c}, {at(max.x, min.y), {u1.x, u0.y}, c}, {at(max.x, max.y), u1, c},
                {at(min.x, max.y), {u0.x, u1.y}, c});
  }
  _batch.Flush();
}

void GlRenderBackend::DrawShadows(const RenderWorld& world, const Camera& camera, const glm::mat4& viewProjection) {
  if (world.blobShadows.size() == 0) return;
  _batch.Begin(viewProjection);
  _batch.SetClip(std::nullopt);
  _batch.SetTexture(ShadowTexture());
  for (const BlobShadow* s : world.blobShadows.items()) {
    if (!InMask(camera.cullingMask, s->gameObject())) continue;
    const float alpha = s->OpacityNow(), r = s->RadiusNow();
    if (alpha <= 0.01f || r <= 0.0f) continue;
    glm::vec3 p = s->transform()->position();
    // The height comes from the ground, not the object, so the shadow stays down when its owner
    // rises.
    p.y = s->groundHeight + 0.03f;  // over the cell frames
    const glm::vec4 c{0.0f, 0.0f, 0.0f, alpha};
    _batch.Quad({p + glm::vec3(-r, 0, -r), {0, 0}, c}, {p + glm::vec3(r, 0, -r), {1, 0}, c},
                {p + glm::vec3(r, 0, r), {1, 1}, c}, {p + glm::vec3(-r, 0, r), {0, 1}, c});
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
    // Two points are the least that make a segment, and they keep the division by size - 1 below
    // from being by zero.
    if (!tr->isVisible() || pts.size() < 2 || !InMask(camera.cullingMask, tr->gameObject())) continue;
    _batch.SetTexture(_textures.Get(tr->EffectiveTexture()));
    const glm::vec4 tint = tr->EffectiveColor();
    // A ribbon turned towards the eye; the oldest end thins and fades as the trail says.
    std::vector<std::pair<gl::BatchVertex, gl::BatchVertex>>& edge = _trailEdge;
    // The edge list is a member reused from trail to trail to save allocations; without the clear,
    // this ribbon would be joined to the previous one.
    edge.clear();
    for (size_t i = 0; i < pts.size(); ++i) {
      glm::vec3 p = pts[i].position;
      // The direction at a point runs from its previous to its next neighbour, which smooths
      // bends; at either end the point itself stands in for the missing one.
      glm::vec3 along = pts[std::min(i + 1, pts.size() - 1)].position - pts[i > 0 ? i - 1 : 0].position;
      glm::vec3 side = glm::cross(along, eye - p);
      float len = glm::length(side);
      // The cross product vanishes when neighbours coincide or the trail runs straight at the eye;
      // world up then replaces a division by zero.
      side = len > 1e-6f ? side / len : glm::vec3(0, 1, 0);
      // Age runs from 0 (new) to 1 (expired): with a trail time of 2, a point laid 0.5 seconds ago
      // has age 0.25. A trail time of zero gives age 0 throughout.
      float age = tr->time > 0 ? std::clamp((now - pts[i].time) / tr->time, 0.0f, 1.0f) : 0.0f;
      float half = 0.5f * tr->WidthAt(age);
      glm::vec4 c = tr->ColorAt(age) * tint;
      // The texture is spread by point index, not distance: five points get u = 0, 0.25, 0.5, 0.75
      // and 1, however unevenly they are spaced.
      float u = static_cast<float>(i) / static_cast<float>(pts.size() - 1);
      edge.push_back({{p - side * half, {u, 0}, c}, {p + side * half, {u, 1}, c}});
    }
    // Neighbouring quads share the same edge pair, so the ribbon has no gaps at its bends.
    for (size_t i = 0; i + 1 < edge.size(); ++i)
      _batch.Quad(edge[i].first, edge[i + 1].first, edge[i + 1].second, edge[i].second);
  }
  _batch.Flush();
}

void GlRenderBackend::DrawParticles(const RenderWorld& world, const Camera& camera, const glm::mat4& viewProjection) {
  _batch.Begin(viewProjection);
  _batch.SetClip(std::nullopt);
  // One pair of camera axes serves all particles, so their quads lie parallel to the screen plane
  // instead of each turning to the eye.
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
      // Full alpha holds until life 0.8; at 0.9 the factor is 0.5 and at 1 it is 0. A particle
      // without a lifetime counts as life 1 and so is invisible.
      c.a *= std::clamp((1.0f - life) * 5.0f, 0.0f, 1.0f);
      _batch.Quad({p.position - r - u, {0, 0}, c}, {p.position + r - u, {1, 0}, c}, {p.position + r + u, {1, 1}, c},
                  {p.position - r + u, {0, 1}, c});
      ++_stats.particles;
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
    // Bars shrink and grow with the screen's height as the board's cells do, so
    // neighbours never touch.
    const float scale = HealthbarOverlay::PixelScale(_frame.height);
    const glm::vec2 size = overlay->ScreenBarSize(_frame.height);
    // The frame is a whole number of pixels and at least one, so it does not vanish on small
    // screens.
    const float edge = std::max(1.0f, std::round(scale));
    for (const Healthbar* bar : overlay->ActiveBars()) {
      glm::vec3 at;
      // The position is filled in by ScreenPosition, so its depth may be tested only after that
      // call succeeds.
      if (!bar->isShown() || !overlay->ScreenPosition(*bar, at) || at.z <= 0) continue;
      glm::vec2 min{std::round(at.x - size.x * 0.5f), std::round(at.y - size.y * 0.5f)};
      glm::vec2 max = min + size;
      _batch.Rect(min, max, overlay->backgroundColor);
      // The fill sits inside the frame, with a lighter band along its top.
      glm::vec2 fmin = min + edge, fmax = max - edge;
      // The fill shrinks towards its left end: a 40 pixel bar with a 1 pixel frame has 38 inside,
      // so a fill of 0.5 draws 19.
      fmax.x = fmin.x + (fmax.x - fmin.x) * bar->fill();
      // At zero fill, or when the frame takes up the whole width, only the background shows.
      if (fmax.x > fmin.x) {
        _batch.Rect(fmin, fmax, overlay->fillColor);
        // An inner height of 6 gives 2.1, rounded to a 2 pixel band. It is laid over the fill as
        // translucent white, so it lightens whatever fill colour the overlay has and ends where
        // the fill ends.
        const float band = std::max(1.0f, std::round((fmax.y - fmin.y) * 0.35f));
        _batch.Rect({fmin.x, fmax.y - band}, fmax, glm::vec4(1.0f, 1.0f, 1.0f, 0.35f));
      }
      ++_stats.healthbars;
    }
  }
  _batch.Flush();
}

}  // namespace engine
