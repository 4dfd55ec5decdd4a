/*
 * Draws a figure's meshes into an RGBA picture on the CPU. TakeFigure records the parts with
 * matrices in view space, CollectTriangles expands them into triangles, and PaintFigure fits those
 * to the picture, resolves depth at a higher resolution, adds the outline and averages down.
 * RenderFigurePortrait does all this at once, whereas FigurePortraitLater records the parts now
 * and leaves the painting to the first read. PaintPortraitOnce builds on the latter and recognises
 * its own earlier work by the texture's name.
 */
#include "content/units/figure_portrait.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>

#include "platform/engine/transform.h"
#include "platform/render/mesh_renderer.h"

namespace content {

namespace {

// Doubles as the mark that PaintPortraitOnce looks for, so a texture whose name ends this way
// counts as a finished portrait.
constexpr const char* kPortraitSuffix = " (portrait)";
// The view: turned a little to the figure's left and looking slightly down on it.
constexpr float kYawDegrees = 28.0f;
constexpr float kPitchDegrees = 14.0f;
// Pixels drawn per picture pixel along each side (the edges are smoothed by averaging).
constexpr int kSupersample = 2;
// The outline reaches two picture pixels beyond the figure, and this margin holds it from a size
// of 25 up (0.08 * 25 = 2).
constexpr float kMargin = 0.08f;  // of the picture's side, around the figure
// In view space: from the left, above and in front. Unit length, so that its dot product with a
// unit normal is the cosine Shade expects.
const glm::vec3 kLight = glm::normalize(glm::vec3(-0.45f, 0.75f, 0.6f));
const glm::vec3 kOutline{0.13f, 0.10f, 0.18f};

struct Triangle {
  glm::vec3 p[3];  // view space: x right, y up, z towards the viewer
  glm::vec3 n[3];
  glm::vec3 color;
};

// A point is scaled first, then turned, then moved; another order would skew or displace the
// parts.
glm::mat4 LocalMatrix(const engine::Transform& t) {
  glm::mat4 m = glm::translate(glm::mat4(1.0f), t.localPosition());
  m *= glm::mat4_cast(t.localRotation());
  return glm::scale(m, t.localScale());
}

// The part's matrix in the model's own space (the model's transform left out).
glm::mat4 MatrixInModel(const engine::Transform* t, const engine::Transform* model) {
  glm::mat4 m(1.0f);
  // Each step up puts the parent's matrix on the left, so the part's own transform applies first.
  // A renderer on the model itself gets the identity.
  for (; t && t != model; t = t->parent()) m = LocalMatrix(*t) * m;
  return m;
}

// One coloured part of the figure as it stood when the picture was asked for: its mesh
// (a shared primitive as it is; any other mesh copied, so later edits leave the picture
// alone) and its matrix in view space.
struct FigurePart {
  engine::MeshPtr mesh;
  glm::mat4 matrix;
  glm::vec3 color;
};

std::vector<FigurePart> TakeFigure(const engine::GameObject& model) {
  // The rightmost turn applies first: yaw about the figure's own upright axis, then pitch towards
  // the viewer. Swapped, the figure would appear to lean sideways.
  const glm::mat4 view = glm::rotate(glm::mat4(1.0f), glm::radians(kPitchDegrees), glm::vec3(1, 0, 0)) *
                         glm::rotate(glm::mat4(1.0f), glm::radians(-kYawDegrees), glm::vec3(0, 1, 0));
  std::vector<FigurePart> out;
  for (const auto* renderer : model.GetComponentsInChildren<engine::MeshRenderer>(true)) {
    const engine::MeshPtr& mesh = renderer->mesh();
    if (!mesh || mesh->vertices.empty()) continue;
    FigurePart part;
    part.mesh = renderer->primitive() ? mesh : std::make_shared<engine::Mesh>(*mesh);
    part.matrix = view * MatrixInModel(renderer->transform(), model.transform());
    // A part with no material is drawn white. Alpha is dropped, so see-through parts come out
    // opaque.
    part.color = glm::vec3(renderer->sharedMaterial() ? renderer->sharedMaterial()->color() : glm::vec4(1.0f));
    out.push_back(std::move(part));
  }
  return out;
}

std::vector<Triangle> CollectTriangles(const std::vector<FigurePart>& parts) {
  std::vector<Triangle> out;
  for (const auto& part : parts) {
    const engine::Mesh& mesh = *part.mesh;
    const glm::mat4& m = part.matrix;
    // The inverse transpose keeps normals perpendicular under uneven scaling. Stretching x by 2
    // turns the normal (1, 1, 0) into (0.5, 1, 0) before normalising, where the plain matrix would
    // tilt it the wrong way.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(m)));
    const glm::vec3 color = part.color;
    const bool hasNormals = mesh.normals.size() == mesh.vertices.size();
    // The bound i + 2 ignores an incomplete triple at the end of the index list.
    for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
      Triangle tri;
      tri.color = color;
      bool valid = true;
      for (int k = 0; k < 3; ++k) {
        uint32_t index = mesh.triangles[i + static_cast<size_t>(k)];
        // One index beyond the vertices discards the whole triangle, not the rest of the mesh.
        if (index >= mesh.vertices.size()) { valid = false; break; }
        tri.p[k] = glm::vec3(m * glm::vec4(mesh.vertices[index], 1.0f));
        tri.n[k] = hasNormals ? normalMatrix * mesh.normals[index] : glm::vec3(0.0f);
      }
      if (!valid) continue;
      const glm::vec3 face = glm::cross(tri.p[1] - tri.p[0], tri.p[2] - tri.p[0]);
      const float faceLength = glm::length(face);
      // A triangle without area has no face normal, and the fallback below would divide by zero.
      if (faceLength <= 0.0f) continue;
      // Leaves each normal at unit length. A missing or zero one becomes the face normal, which
      // shades that triangle flat.
      for (auto& n : tri.n) {
        const float len = glm::length(n);
        n = len > 0.0f ? n / len : face / faceLength;
      }
      out.push_back(tri);
    }
  }
  return out;
}

// Half the colour is always there, and facing the light adds up to 0.62 more. The rim whitens
// surfaces that turn away from the viewer: nothing at normal.z = 1, about 0.03 at 0.5 and 0.25 at
// 0. The sum can pass 1, hence the final limit.
glm::vec3 Shade(const glm::vec3& normal, const glm::vec3& color) {
  const float diffuse = std::max(0.0f, glm::dot(normal, kLight));
  const float rim = std::pow(1.0f - std::max(0.0f, normal.z), 3.0f) * 0.25f;
  return glm::min(color * (0.5f + 0.62f * diffuse) + glm::vec3(rim), glm::vec3(1.0f));
}

// Adding 0.5 before the cast rounds to the nearest byte, so 0.5 becomes 128.
uint8_t Channel(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Paints the parts into `out`: size x size RGBA pixels.
void PaintFigure(const std::vector<FigurePart>& parts, int size, engine::PixelBuffer::Bytes& out) {
  // Starts fully transparent, which is also the result for a figure without usable triangles.
  out.assign(static_cast<size_t>(size) * static_cast<size_t>(size) * 4, 0);
  std::vector<Triangle> triangles = CollectTriangles(parts);
  if (triangles.empty()) return;

  // The bounds start inside out, so the first point sets both of them.
  glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
  for (const auto& t : triangles)
    for (const auto& p : t.p) {
      lo = glm::min(lo, glm::vec2(p));
      hi = glm::max(hi, glm::vec2(p));
    }
  const int n = size * kSupersample;
  const float outlinePixels = 2.0f * kSupersample;
  const float usable = static_cast<float>(n) * (1.0f - 2.0f * kMargin);
  // One scale for both axes keeps the proportions. At size 160, n is 320 and usable is 268.8, so a
  // figure 1 wide and 2 high gets 134.4 samples per unit and fills the height only.
  const float extent = std::max(hi.x - lo.x, hi.y - lo.y);
  const float scale = extent > 0.0f ? usable / extent : 1.0f;
  const glm::vec2 centre = (lo + hi) * 0.5f;
  // Flips y because rows run down from the top. Depth stays in view units since it is only
  // compared.
  auto toPixel = [&](const glm::vec3& p) {
    return glm::vec3((p.x - centre.x) * scale + static_cast<float>(n) * 0.5f,
                     (centre.y - p.y) * scale + static_cast<float>(n) * 0.5f, p.z);
  };

  // Greater z is nearer the viewer, so the lowest float loses to any surface and later also marks
  // the samples nothing was drawn on.
  std::vector<float> depth(static_cast<size_t>(n) * static_cast<size_t>(n), std::numeric_limits<float>::lowest());
  std::vector<glm::vec3> colour(depth.size(), glm::vec3(0.0f));
  for (const auto& t : triangles) {
    const glm::vec3 a = toPixel(t.p[0]), b = toPixel(t.p[1]), c = toPixel(t.p[2]);
    // Twice the signed area. Its sign depends on the winding, and dividing the weights by it
    // cancels that out, so both windings are drawn.
    const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    if (std::abs(area) < 1e-6f) continue;
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
    const int x1 = std::min(n - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
    const int y1 = std::min(n - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) {
        const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
        // The weights say how near the sample is to each corner, and a negative one means it lies
        // outside. For corners (0,0), (4,0), (0,4) the area is 16, and the sample at (1.5, 0.5)
        // gets 0.5, 0.375 and 0.125.
        const float w0 = ((b.x - px) * (c.y - py) - (b.y - py) * (c.x - px)) / area;
        const float w1 = ((c.x - px) * (a.y - py) - (c.y - py) * (a.x - px)) / area;
        const float w2 = 1.0f - w0 - w1;
        if (w0 < 0.0f || w1 < 0.0f || w2 < 0.0f) continue;
        const float z = w0 * a.z + w1 * b.z + w2 * c.z;
        const size_t i = static_cast<size_t>(y) * static_cast<size_t>(n) + static_cast<size_t>(x);
        if (z <= depth[i]) continue;
        depth[i] = z;
        // Blended unit normals come out shorter than 1, so they are normalised again; opposite
        // ones can cancel to zero, which then counts as facing the viewer.
        glm::vec3 normal = w0 * t.n[0] + w1 * t.n[1] + w2 * t.n[2];
        const float len = glm::length(normal);
        normal = len > 0.0f ? normal / len : glm::vec3(0, 0, 1);
        // Faces seen from behind (inside a part) still shade as if turned to the viewer.
        if (normal.z < 0.0f) normal.z = -normal.z;
        colour[i] = Shade(normal, t.color);
      }
    }
  }

  // Coverage: the figure, and a ring of outline around it (the coverage grown by the
  // outline's width, across then down).
  const float empty = std::numeric_limits<float>::lowest();
  const size_t side = static_cast<size_t>(n);
  std::vector<uint8_t> covered(depth.size()), across(depth.size()), grown(depth.size());
  for (size_t i = 0; i < depth.size(); ++i) covered[i] = depth[i] > empty;
  const int reach = static_cast<int>(outlinePixels);
  // Growing along rows and then columns looks at up to 9 samples per pass instead of 81 for the
  // full square, with the same result.
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      uint8_t any = 0;
      for (int dx = std::max(0, x - reach); dx <= std::min(n - 1, x + reach) && !any; ++dx)
        any = covered[static_cast<size_t>(y) * side + static_cast<size_t>(dx)];
      across[static_cast<size_t>(y) * side + static_cast<size_t>(x)] = any;
    }
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      uint8_t any = 0;
      // Reads the widened rows, not the original coverage; that is what fills the corners of the
      // square.
      for (int dy = std::max(0, y - reach); dy <= std::min(n - 1, y + reach) && !any; ++dy)
        any = across[static_cast<size_t>(dy) * side + static_cast<size_t>(x)];
      grown[static_cast<size_t>(y) * side + static_cast<size_t>(x)] = any;
    }
  for (int py = 0; py < size; ++py) {
    for (int px = 0; px < size; ++px) {
      glm::vec4 sum(0.0f);
      for (int sy = 0; sy < kSupersample; ++sy) {
        for (int sx = 0; sx < kSupersample; ++sx) {
          const size_t i = static_cast<size_t>(py * kSupersample + sy) * side + static_cast<size_t>(px * kSupersample + sx);
          // The figure wins over the outline, so the ring shows only outside the silhouette.
          if (covered[i]) sum += glm::vec4(colour[i], 1.0f);
          else if (grown[i]) sum += glm::vec4(kOutline, 1.0f);
        }
      }
      const float samples = static_cast<float>(kSupersample * kSupersample);
      const float alpha = sum.a / samples;
      // Divides by the samples that hold colour, not by all four. With one figure sample, one
      // outline sample and two empty ones, the colour is the mean of the first two at alpha 0.5,
      // so edges do not darken.
      const glm::vec3 rgb = sum.a > 0.0f ? glm::vec3(sum) / sum.a : glm::vec3(0.0f);
      const size_t o = (static_cast<size_t>(py) * static_cast<size_t>(size) + static_cast<size_t>(px)) * 4;
      out[o] = Channel(rgb.r);
      out[o + 1] = Channel(rgb.g);
      out[o + 2] = Channel(rgb.b);
      out[o + 3] = Channel(alpha);
    }
  }
}

}  // namespace

engine::TexturePtr RenderFigurePortrait(const engine::GameObject& model, int size, const std::string& name) {
  size = std::max(size, 8);
  auto texture = std::make_shared<engine::Texture>();
  texture->name = name;
  texture->width = texture->height = size;
  engine::PixelBuffer::Bytes pixels;
  PaintFigure(TakeFigure(model), size, pixels);
  texture->pixels = std::move(pixels);
  return texture;
}

engine::TexturePtr FigurePortraitLater(const engine::GameObject& model, int size, const std::string& name) {
  size = std::max(size, 8);
  auto texture = std::make_shared<engine::Texture>();
  texture->name = name;
  texture->width = texture->height = size;
  // The lambda owns the recorded parts, so painting needs nothing from the model any more.
  texture->pixels.PaintLater([parts = TakeFigure(model), size](engine::PixelBuffer::Bytes& out) { PaintFigure(parts, size, out); });
  return texture;
}

void PaintPortraitOnce(engine::Sprite& sprite, const engine::GameObject& model, int size) {
  // Any other texture on the sprite is replaced, and a different model or size passed later has no
  // effect.
  if (sprite.texture && sprite.texture->name.ends_with(kPortraitSuffix)) return;
  sprite.texture = FigurePortraitLater(model, size, sprite.name + kPortraitSuffix);
  sprite.rect = glm::vec4(0.0f);
}

}  // namespace content
