#include "content/units/figure_portrait.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/gtc/matrix_inverse.hpp>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"

namespace content {

namespace {
using glm::vec2;
using glm::vec3;
using glm::vec4;
using engine::PrimitiveType;

struct PartShape {
  PrimitiveType type;
  glm::mat4 toLocal;   // model space -> the primitive's own space
  glm::mat3 normalToModel;
  vec3 color;
  vec2 lo{0.0f}, hi{0.0f};  // its bounds on the picture plane
};

constexpr int kSupersample = 2;
constexpr float kMargin = 0.08f;  // of the picture, on each side

// The nearest hit of a ray (origin o, direction d, in the primitive's space) with the unit
// primitive: distance along d and the normal there.
std::optional<std::pair<float, vec3>> Hit(PrimitiveType type, vec3 o, vec3 d) {
  auto sphere = [&](vec3 c, float r) -> std::optional<std::pair<float, vec3>> {
    vec3 oc = o - c;
    float a = glm::dot(d, d), b = glm::dot(oc, d), k = glm::dot(oc, oc) - r * r;
    float disc = b * b - a * k;
    if (disc < 0.0f) return std::nullopt;
    float t = (-b - std::sqrt(disc)) / a;
    if (t < 0.0f) return std::nullopt;
    return std::make_pair(t, (o + d * t - c) / r);
  };
  switch (type) {
    case PrimitiveType::Sphere: return sphere(vec3(0.0f), 0.5f);
    case PrimitiveType::Cube: {
      float tNear = -std::numeric_limits<float>::max(), tFar = std::numeric_limits<float>::max();
      vec3 n(0.0f);
      for (int i = 0; i < 3; ++i) {
        if (std::abs(d[i]) < 1e-8f) {
          if (std::abs(o[i]) > 0.5f) return std::nullopt;
          continue;
        }
        float t1 = (-0.5f - o[i]) / d[i], t2 = (0.5f - o[i]) / d[i];
        float sign = -1.0f;
        if (t1 > t2) {
          std::swap(t1, t2);
          sign = 1.0f;
        }
        if (t1 > tNear) {
          tNear = t1;
          n = vec3(0.0f);
          n[i] = sign;
        }
        tFar = std::min(tFar, t2);
        if (tNear > tFar) return std::nullopt;
      }
      if (tNear < 0.0f) return std::nullopt;
      return std::make_pair(tNear, n);
    }
    case PrimitiveType::Cylinder:
    case PrimitiveType::Capsule: {
      const float half = type == PrimitiveType::Cylinder ? 1.0f : 0.5f;
      std::optional<std::pair<float, vec3>> best;
      auto keep = [&](std::optional<std::pair<float, vec3>> h) {
        if (h && (!best || h->first < best->first)) best = h;
      };
      // The side.
      float a = d.x * d.x + d.z * d.z, b = o.x * d.x + o.z * d.z, k = o.x * o.x + o.z * o.z - 0.25f;
      if (a > 1e-8f) {
        float disc = b * b - a * k;
        if (disc >= 0.0f) {
          float t = (-b - std::sqrt(disc)) / a;
          vec3 p = o + d * t;
          if (t >= 0.0f && std::abs(p.y) <= half) keep(std::make_pair(t, glm::normalize(vec3(p.x, 0.0f, p.z))));
        }
      }
      if (type == PrimitiveType::Capsule) {
        keep(sphere({0.0f, half, 0.0f}, 0.5f));
        keep(sphere({0.0f, -half, 0.0f}, 0.5f));
      } else if (std::abs(d.y) > 1e-8f) {
        for (float cap : {half, -half}) {
          float t = (cap - o.y) / d.y;
          vec3 p = o + d * t;
          if (t >= 0.0f && p.x * p.x + p.z * p.z <= 0.25f) keep(std::make_pair(t, vec3(0.0f, cap > 0 ? 1.0f : -1.0f, 0.0f)));
        }
      }
      return best;
    }
    default: return std::nullopt;
  }
}

uint8_t Channel(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

void PaintFigurePortrait(engine::Texture& texture, const engine::GameObject& model) {
  if (texture.width <= 0 || texture.height <= 0) return;
  const glm::mat4 rootToWorld = model.transform()->localToWorldMatrix();
  const glm::mat4 worldToRoot = glm::inverse(rootToWorld);
  std::vector<PartShape> parts;
  for (const engine::MeshRenderer* r : model.GetComponentsInChildren<engine::MeshRenderer>(true)) {
    if (!r->primitive()) continue;
    const glm::mat4 toModel = worldToRoot * r->transform()->localToWorldMatrix();
    const vec4 c = r->sharedMaterial() ? r->sharedMaterial()->color() : vec4(1.0f);
    parts.push_back({*r->primitive(), glm::inverse(toModel), glm::mat3(glm::inverseTranspose(toModel)), vec3(c)});
  }
  if (parts.empty()) return;

  // The camera: in front of the figure (it faces +z), a little to its right and above.
  const vec3 back = glm::normalize(vec3(0.6f, 0.3f, 1.0f));
  const vec3 right = glm::normalize(glm::cross(vec3(0.0f, 1.0f, 0.0f), back));
  const vec3 up = glm::cross(back, right);
  const vec3 light = glm::normalize(vec3(-0.4f, 0.8f, 0.6f));

  // Fit the projected corners of every part into the picture.
  vec2 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
  for (PartShape& p : parts) {
    const glm::mat4 toModel = glm::inverse(p.toLocal);
    p.lo = vec2(std::numeric_limits<float>::max());
    p.hi = vec2(-std::numeric_limits<float>::max());
    for (int i = 0; i < 8; ++i) {
      vec3 corner((i & 1) ? 0.5f : -0.5f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 0.5f : -0.5f);
      if (p.type == PrimitiveType::Sphere || p.type == PrimitiveType::Cube) corner.y *= 0.5f;
      vec3 m = vec3(toModel * vec4(corner, 1.0f));
      vec2 s{glm::dot(m, right), glm::dot(m, up)};
      p.lo = glm::min(p.lo, s);
      p.hi = glm::max(p.hi, s);
    }
    lo = glm::min(lo, p.lo);
    hi = glm::max(hi, p.hi);
  }
  const vec2 centre = (lo + hi) * 0.5f;
  const float extent = std::max(hi.x - lo.x, hi.y - lo.y) / (1.0f - 2.0f * kMargin);

  const int w = texture.width * kSupersample, h = texture.height * kSupersample;
  std::vector<vec4> big(static_cast<size_t>(w * h), vec4(0.0f));
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const vec2 s = centre + vec2((x + 0.5f) / w - 0.5f, 0.5f - (y + 0.5f) / h) * extent;
      const vec3 origin = right * s.x + up * s.y + back * 50.0f;
      const vec3 dir = -back;
      float nearest = std::numeric_limits<float>::max();
      vec4 colour(0.0f);
      for (const PartShape& p : parts) {
        if (s.x < p.lo.x || s.y < p.lo.y || s.x > p.hi.x || s.y > p.hi.y) continue;
        const vec3 o = vec3(p.toLocal * vec4(origin, 1.0f));
        const vec3 d = vec3(p.toLocal * vec4(dir, 0.0f));
        auto hit = Hit(p.type, o, d);
        if (!hit || hit->first >= nearest) continue;
        nearest = hit->first;  // the same parameter in every space: the ray is affine-mapped
        const vec3 n = glm::normalize(p.normalToModel * hit->second);
        const float diffuse = std::max(0.0f, glm::dot(n, light));
        const float rim = std::pow(1.0f - std::max(0.0f, glm::dot(n, back)), 3.0f);
        colour = vec4(p.color * (0.45f + 0.65f * diffuse) + vec3(0.25f * rim), 1.0f);
      }
      big[static_cast<size_t>(y * w + x)] = colour;
    }
  }
  // A dark outline around the figure, two samples wide.
  std::vector<vec4> lined = big;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (big[static_cast<size_t>(y * w + x)].a > 0.0f) continue;
      bool near = false;
      for (int dy = -2; dy <= 2 && !near; ++dy)
        for (int dx = -2; dx <= 2 && !near; ++dx) {
          int xx = x + dx, yy = y + dy;
          if (xx >= 0 && yy >= 0 && xx < w && yy < h && dx * dx + dy * dy <= 5 &&
              big[static_cast<size_t>(yy * w + xx)].a > 0.0f)
            near = true;
        }
      if (near) lined[static_cast<size_t>(y * w + x)] = vec4(0.12f, 0.10f, 0.16f, 1.0f);
    }
  // Down to the picture's size, averaging premultiplied colour.
  texture.pixels.assign(static_cast<size_t>(texture.width * texture.height * 4), 0);
  for (int y = 0; y < texture.height; ++y)
    for (int x = 0; x < texture.width; ++x) {
      vec3 rgb(0.0f);
      float a = 0.0f;
      for (int sy = 0; sy < kSupersample; ++sy)
        for (int sx = 0; sx < kSupersample; ++sx) {
          const vec4 c = lined[static_cast<size_t>((y * kSupersample + sy) * w + x * kSupersample + sx)];
          rgb += vec3(c) * c.a;
          a += c.a;
        }
      uint8_t* px = &texture.pixels[static_cast<size_t>((y * texture.width + x) * 4)];
      const float n = static_cast<float>(kSupersample * kSupersample);
      if (a > 0.0f) rgb /= a;
      px[0] = Channel(rgb.r);
      px[1] = Channel(rgb.g);
      px[2] = Channel(rgb.b);
      px[3] = Channel(a / n);
    }
  ++texture.revision;
}

}  // namespace content
