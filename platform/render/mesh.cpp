/*
 * Builds the primitive meshes and derives normals and bounds from vertex data. Small builders
 * append to the mesh they are given, so shapes can be put together from several parts, with
 * indices offset by the vertices already there. CreatePrimitive picks the builders for a shape and
 * returns a new mesh, while Primitive keeps one shared mesh per type and detail. Vertices, normals
 * and texture coordinates run in parallel, so each part has to fill all three.
 */
#include "platform/render/mesh.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/geometric.hpp>

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979f;

// Appends four vertices of its own rather than sharing any, so neighbouring faces keep separate
// normals and their edges stay sharp.
void AddQuad(Mesh& m, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 n) {
  auto base = static_cast<uint32_t>(m.vertices.size());
  for (auto& v : {a, b, c, d}) {
    m.vertices.push_back(v);
    m.normals.push_back(n);
  }
  m.uv.insert(m.uv.end(), {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  m.triangles.insert(m.triangles.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
}

void BuildCube(Mesh& m) {
  const float h = 0.5f;
  // Each face: corners counter-clockwise seen from outside, normal outward.
  AddQuad(m, {-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h}, {0, 0, 1});
  AddQuad(m, {h, -h, -h}, {-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {0, 0, -1});
  AddQuad(m, {h, -h, h}, {h, -h, -h}, {h, h, -h}, {h, h, h}, {1, 0, 0});
  AddQuad(m, {-h, -h, -h}, {-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-1, 0, 0});
  AddQuad(m, {-h, h, h}, {h, h, h}, {h, h, -h}, {-h, h, -h}, {0, 1, 0});
  AddQuad(m, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h}, {0, -1, 0});
}

// A surface of revolution about Y from a profile of (radius, y) rings.
void BuildLathe(Mesh& m, const std::vector<std::array<float, 2>>& profile, int segments) {
  // Appends positions and texture coordinates but no normals; the caller has to supply those.
  // Needs at least two rings, since v is divided by rings - 1.
  auto base = static_cast<uint32_t>(m.vertices.size());
  int rings = static_cast<int>(profile.size());
  for (int r = 0; r < rings; ++r) {
    // Runs to segments inclusive: the last vertex of a ring lies on the first, but has u = 1
    // instead of 0, so the texture does not run backwards across the closing strip.
    for (int s = 0; s <= segments; ++s) {
      float a = 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
      glm::vec3 p(profile[r][0] * std::cos(a), profile[r][1], profile[r][0] * std::sin(a));
      m.vertices.push_back(p);
      m.uv.emplace_back(static_cast<float>(s) / static_cast<float>(segments), static_cast<float>(r) / static_cast<float>(rings - 1));
    }
  }
  auto row = static_cast<uint32_t>(segments + 1);
  for (int r = 0; r + 1 < rings; ++r)
    for (int s = 0; s < segments; ++s) {
      uint32_t i = base + static_cast<uint32_t>(r) * row + static_cast<uint32_t>(s);
      // Two triangles per cell between a ring and the next. With the profile running from bottom
      // to top, this order makes the cross product in RecalculateNormals point away from the axis;
      // a profile from top to bottom would turn the normals inward.
      m.triangles.insert(m.triangles.end(), {i, i + row, i + 1, i + 1, i + row, i + row + 1});
    }
}

// A fan around a centre vertex, followed by segments + 1 rim vertices, so that a + 1 exists for
// the last triangle too. The order of the rim indices depends on the side, which keeps the
// triangle's cross product along n.
void AddDisc(Mesh& m, float y, float radius, int segments, bool up) {
  auto centre = static_cast<uint32_t>(m.vertices.size());
  glm::vec3 n(0, up ? 1.0f : -1.0f, 0);
  m.vertices.emplace_back(0, y, 0);
  m.normals.push_back(n);
  m.uv.emplace_back(0.5f, 0.5f);
  for (int s = 0; s <= segments; ++s) {
    float a = 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
    m.vertices.emplace_back(radius * std::cos(a), y, radius * std::sin(a));
    m.normals.push_back(n);
    m.uv.emplace_back(0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a));
  }
  for (int s = 0; s < segments; ++s) {
    uint32_t a = centre + 1 + static_cast<uint32_t>(s);
    if (up) m.triangles.insert(m.triangles.end(), {centre, a + 1, a});
    else m.triangles.insert(m.triangles.end(), {centre, a, a + 1});
  }
}

// Angles are latitudes in radians, from -pi/2 at the bottom pole to pi/2 at the top, and both ends
// are included. Radius 0.5 in 4 steps from pole to pole gives ring radii of about 0, 0.35, 0.5,
// 0.35 and 0.
std::vector<std::array<float, 2>> SphereProfile(float radius, float yOffset, float from, float to, int steps) {
  std::vector<std::array<float, 2>> p;
  for (int i = 0; i <= steps; ++i) {
    float t = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
    p.push_back({radius * std::cos(t), yOffset + radius * std::sin(t)});
  }
  return p;
}
}  // namespace

void Mesh::Clear() {
  vertices.clear();
  normals.clear();
  uv.clear();
  triangles.clear();
  MarkChanged();
}

// Sums the face normals at each vertex and then normalizes. The cross product is left at its full
// length, twice the triangle's area, so large faces weigh more than small ones.
void Mesh::RecalculateNormals() {
  normals.assign(vertices.size(), glm::vec3(0.0f));
  for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
    uint32_t a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
    // A triangle with an index past the vertices is skipped instead of reading outside the list.
    if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
    glm::vec3 n = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
    normals[a] += n;
    normals[b] += n;
    normals[c] += n;
  }
  // Vertices used by no triangle, or only by ones without area, have no direction to normalize and
  // get straight up.
  for (auto& n : normals) n = glm::length(n) > 1e-12f ? glm::normalize(n) : glm::vec3(0, 1, 0);
  MarkChanged();
}

Bounds Mesh::bounds() const {
  if (vertices.empty()) return {};
  // Starting from a vertex rather than zero keeps the origin out of the box when the mesh lies
  // away from it.
  glm::vec3 lo = vertices[0], hi = vertices[0];
  for (auto& v : vertices) {
    lo = glm::min(lo, v);
    hi = glm::max(hi, v);
  }
  return Bounds::FromMinMax(lo, hi);
}

std::shared_ptr<Mesh> Mesh::CreatePrimitive(PrimitiveType type, int detail) {
  auto m = std::make_shared<Mesh>();
  // Low-poly: figures are a few dozen pixels tall, and the software GL of the desktop
  // pays for every triangle. The coarse level has a third to two thirds of the triangles.
  detail = std::clamp(detail, 0, kPrimitiveDetails - 1);
  // For the sphere this makes 8 bands of 12 cells, 192 triangles, against 4 bands of 8 cells, 64
  // triangles, at the coarse level.
  const int seg = detail == 0 ? 12 : 8;
  const int sphereRings = detail == 0 ? 8 : 4;  // even: a ring on the equator keeps the width
  const int capRings = detail == 0 ? 4 : 2;
  switch (type) {
    case PrimitiveType::Cube:
      m->name = "Cube";
      BuildCube(*m);
      break;
    case PrimitiveType::Sphere:
      m->name = "Sphere";
      BuildLathe(*m, SphereProfile(0.5f, 0.0f, -kPi / 2, kPi / 2, sphereRings), seg);
      m->RecalculateNormals();
      break;
    case PrimitiveType::Capsule: {
      m->name = "Capsule";
      auto bottom = SphereProfile(0.5f, -0.5f, -kPi / 2, 0.0f, capRings);
      auto top = SphereProfile(0.5f, 0.5f, 0.0f, kPi / 2, capRings);
      // Both halves bring their own equator ring, at y = -0.5 and y = 0.5; the band between these
      // two is the straight side.
      bottom.insert(bottom.end(), top.begin(), top.end());
      BuildLathe(*m, bottom, seg);
      m->RecalculateNormals();
      break;
    }
    case PrimitiveType::Cylinder:
      m->name = "Cylinder";
      BuildLathe(*m, {{0.5f, -1.0f}, {0.5f, 1.0f}}, seg);
      m->normals.clear();
      // Points straight out from the axis. This has to run before the discs are added, as it
      // covers every vertex present and the discs bring their own normals.
      for (auto& v : m->vertices) m->normals.push_back(glm::normalize(glm::vec3(v.x, 0, v.z)));
      AddDisc(*m, 1.0f, 0.5f, seg, true);
      AddDisc(*m, -1.0f, 0.5f, seg, false);
      break;
    case PrimitiveType::Plane:
      m->name = "Plane";
      AddQuad(*m, {-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}, {0, 1, 0});
      // AddQuad winds counter-clockwise about +Z; flip so the plane faces up.
      for (size_t t = 0; t < m->triangles.size(); t += 3) std::swap(m->triangles[t + 1], m->triangles[t + 2]);
      break;
    case PrimitiveType::Quad:
      m->name = "Quad";
      // Faces -Z: towards a camera looking along +Z.
      AddQuad(*m, {0.5f, -0.5f, 0}, {-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0, 0, -1});
      break;
  }
  m->MarkChanged();
  return m;
}

std::shared_ptr<Mesh> Mesh::Primitive(PrimitiveType type, int detail) {
  // Indexed by the enumerator's value, so the 6 has to grow with PrimitiveType. Slots are filled
  // on first use, and a change to a returned mesh shows for everyone who holds it.
  static std::array<std::array<std::shared_ptr<Mesh>, kPrimitiveDetails>, 6> shared;
  detail = std::clamp(detail, 0, kPrimitiveDetails - 1);
  auto& slot = shared[static_cast<size_t>(type)][static_cast<size_t>(detail)];
  if (!slot) slot = CreatePrimitive(type, detail);
  return slot;
}

}  // namespace engine
