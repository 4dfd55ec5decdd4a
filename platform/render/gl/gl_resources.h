// GPU-side copies the GL renderer keeps: compiled shader programs, uploaded meshes and
// textures. Meshes and textures are looked up by their model object and uploaded again
// when its revision changes; entries whose model object is gone are dropped by Collect().
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/engine/texture.h"
#include "platform/render/mesh.h"

namespace engine::gl {

// A linked vertex + fragment program; 0 when compiling failed (logged).
unsigned CompileProgram(const char* name, const char* vertexSource, const char* fragmentSource);

struct GpuMesh {
  unsigned vao = 0, vbo = 0, ebo = 0;
  int indexCount = 0;
};

class MeshCache {
 public:
  ~MeshCache();
  // The uploaded form of a mesh; null for an empty one.
  const GpuMesh* Get(const MeshPtr& mesh);
  void Collect();
  size_t size() const { return _entries.size(); }

 private:
  struct Entry {
    std::weak_ptr<Mesh> mesh;
    uint32_t revision = 0;
    GpuMesh gpu;
  };
  static void Upload(const Mesh& mesh, GpuMesh& gpu);
  static void Release(GpuMesh& gpu);
  std::map<const Mesh*, Entry> _entries;
};

class TextureCache {
 public:
  ~TextureCache();
  // The GL name of a texture; the white texture for null or an empty one.
  unsigned Get(const TexturePtr& texture);
  // Whether a texture Get() has uploaded has see-through texels (drawn with blending,
  // after the opaque world).
  bool HasAlpha(unsigned name) const;
  unsigned white();
  void Collect();

  // Uploads RGBA rows given from the top so that v = 0 is the bottom row, as the meshes'
  // and sprites' coordinates expect. Creates the texture when `name` is 0. Mipmaps keep
  // textures on far, tilted surfaces from shimmering; texts, drawn at their own size,
  // go without.
  static unsigned Upload(unsigned name, int width, int height, const uint8_t* rgbaTopRows, bool mipmaps = false);

 private:
  struct Entry {
    std::weak_ptr<Texture> texture;
    uint32_t revision = 0;
    unsigned name = 0;
  };
  std::map<const Texture*, Entry> _entries;
  std::map<unsigned, bool> _alpha;
  unsigned _white = 0;
};

}  // namespace engine::gl
