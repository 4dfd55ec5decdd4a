// Triangle meshes: vertices, normals, texture coordinates and indices, either generated
// in code or one of the shared primitives (cube, sphere, cylinder, capsule, plane, quad,
// sized as the editor tools of the content makers expect). Renderers draw them and mesh
// colliders take their vertices.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/render/bounds.h"

namespace engine {

enum class PrimitiveType { Sphere, Capsule, Cylinder, Cube, Plane, Quad };

class Mesh {
 public:
  std::string name;
  std::vector<glm::vec3> vertices;
  std::vector<glm::vec3> normals;
  std::vector<glm::vec2> uv;
  std::vector<uint32_t> triangles;  // three indices a triangle
  // Bumped by every change made through the methods below, so a renderer re-uploads.
  uint32_t revision = 0;

  void Clear();
  void RecalculateNormals();
  // Local-space box around the vertices.
  Bounds bounds() const;
  void MarkChanged() { ++revision; }

  // Detail levels of the round primitives (sphere, capsule, cylinder): 0 is the full
  // mesh, 1 a coarse one with fewer triangles, for parts small on screen.
  // The cube, plane and quad are the same at every level.
  static constexpr int kPrimitiveDetails = 2;
  // The shared mesh of a primitive; one instance per type and detail for the whole run.
  static std::shared_ptr<Mesh> Primitive(PrimitiveType type, int detail = 0);
  static std::shared_ptr<Mesh> CreatePrimitive(PrimitiveType type, int detail = 0);  // a fresh copy
};
using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace engine
