/*
 * Turns meshes, images and shader sources into GL objects that drawing code can bind. Both caches
 * follow the same path: Get() finds the entry by the model object's address, checks through the
 * weak pointer that it is still the same object, then compares revisions and calls Upload() when
 * they differ. The weak pointers keep no model object alive, so Collect() has to run now and then
 * to free what belonged to dead ones. Everything here, destructors included, issues GL calls and
 * needs the context current.
 */
#include "platform/render/gl/gl_resources.h"

#include <GL/glcorearb.h>

#include <vector>

#include "platform/engine/debug.h"

namespace engine::gl {

namespace {
// Returns 0 after logging the driver's message, with the failed shader already deleted, so the
// caller has nothing to clean up for it.
GLuint CompileShader(const char* name, GLenum type, const char* source) {
  GLuint s = glCreateShader(type);
  glShaderSource(s, 1, &source, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024] = {0};
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    Debug::LogError(std::string("GL shader ") + name + " does not compile: " + log);
    glDeleteShader(s);
    return 0;
  }
  return s;
}
}  // namespace

// Both stages are compiled before either result is checked, so one run logs the errors of both.
// The program belongs to the caller; nothing here keeps or deletes a linked one.
unsigned CompileProgram(const char* name, const char* vertexSource, const char* fragmentSource) {
  GLuint vs = CompileShader(name, GL_VERTEX_SHADER, vertexSource);
  GLuint fs = CompileShader(name, GL_FRAGMENT_SHADER, fragmentSource);
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    return 0;
  }
  GLuint p = glCreateProgram();
  glAttachShader(p, vs);
  glAttachShader(p, fs);
  glLinkProgram(p);
  // Deleting an attached shader only marks it: GL frees it once the program goes. Doing this
  // before the link check covers the success and failure paths alike.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[1024] = {0};
    glGetProgramInfoLog(p, sizeof log, nullptr, log);
    Debug::LogError(std::string("GL program ") + name + " does not link: " + log);
    glDeleteProgram(p);
    return 0;
  }
  return p;
}

// ---- meshes ----

MeshCache::~MeshCache() {
  for (auto& [key, e] : _entries) Release(e.gpu);
}

// The pointer leads into the map's node, so it stays good while other meshes are added, but not
// after this entry is released by Collect() or replaced here. A changed revision refills the same
// buffers, and the pointer survives that.
const GpuMesh* MeshCache::Get(const MeshPtr& mesh) {
  if (!mesh || mesh->vertices.empty() || mesh->triangles.empty()) return nullptr;
  auto it = _entries.find(mesh.get());
  // A new mesh at the address of a dead one must not reuse its buffers.
  if (it != _entries.end() && it->second.mesh.lock() != mesh) {
    // Erasing the entry alone would leak its buffers, as GpuMesh holds bare GL names without a
    // destructor. For the same reason the plain copy of `e` into the map below is harmless.
    Release(it->second.gpu);
    _entries.erase(it);
    it = _entries.end();
  }
  if (it == _entries.end()) {
    Entry e;
    e.mesh = mesh;
    e.revision = mesh->revision;
    Upload(*mesh, e.gpu);
    it = _entries.emplace(mesh.get(), e).first;
  } else if (it->second.revision != mesh->revision) {
    it->second.revision = mesh->revision;
    Upload(*mesh, it->second.gpu);
  }
  return &it->second.gpu;
}

void MeshCache::Collect() {
  for (auto it = _entries.begin(); it != _entries.end();) {
    if (it->second.mesh.expired()) {
      Release(it->second.gpu);
      it = _entries.erase(it);
    } else {
      ++it;
    }
  }
}

// Fills the buffers of `gpu`, creating them on the first call and reusing their names later. Each
// vertex takes 8 floats; one without a normal gets (0, 1, 0), one without a uv gets (0, 0).
void MeshCache::Upload(const Mesh& mesh, GpuMesh& gpu) {
  // Interleaved position, normal, uv; missing normals or uvs become zeros.
  std::vector<float> data;
  data.reserve(mesh.vertices.size() * 8);
  for (size_t i = 0; i < mesh.vertices.size(); ++i) {
    const glm::vec3& p = mesh.vertices[i];
    glm::vec3 n = i < mesh.normals.size() ? mesh.normals[i] : glm::vec3(0, 1, 0);
    glm::vec2 t = i < mesh.uv.size() ? mesh.uv[i] : glm::vec2(0);
    data.insert(data.end(), {p.x, p.y, p.z, n.x, n.y, n.z, t.x, t.y});
  }
  // Indices past the vertex list would read outside the buffer: leave them out.
  std::vector<uint32_t> indices;
  indices.reserve(mesh.triangles.size());
  // Takes whole triangles only: with 7 indices, i stops after 0 and 3 and the last index is
  // ignored.
  for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
    uint32_t a = mesh.triangles[i], b = mesh.triangles[i + 1], c = mesh.triangles[i + 2];
    if (a < mesh.vertices.size() && b < mesh.vertices.size() && c < mesh.vertices.size())
      indices.insert(indices.end(), {a, b, c});
  }
  if (!gpu.vao) {
    glGenVertexArrays(1, &gpu.vao);
    glGenBuffers(1, &gpu.vbo);
    glGenBuffers(1, &gpu.ebo);
  }
  // The vertex array must be bound first, because it records the element buffer binding and the
  // attribute layout set below. It is unbound at the end so that later buffer bindings do not
  // alter this mesh.
  glBindVertexArray(gpu.vao);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ebo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
               GL_STATIC_DRAW);
  const GLsizei stride = 8 * sizeof(float);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
  glBindVertexArray(0);
  // Counts the indices kept, which can be fewer than the mesh lists, even 0. Draw with this
  // number, not with the size of `triangles`.
  gpu.indexCount = static_cast<int>(indices.size());
}

void MeshCache::Release(GpuMesh& gpu) {
  if (gpu.vao) glDeleteVertexArrays(1, &gpu.vao);
  if (gpu.vbo) glDeleteBuffers(1, &gpu.vbo);
  if (gpu.ebo) glDeleteBuffers(1, &gpu.ebo);
  gpu = {};
}

// ---- textures ----

TextureCache::~TextureCache() {
  for (auto& [key, e] : _entries) glDeleteTextures(1, &e.name);
  if (_white) glDeleteTextures(1, &_white);
}

// Returns `name` itself when it is not 0, so replacing the pixels keeps the GL name that others
// hold. `rgbaTopRows` must hold width * height * 4 bytes. GL takes the first row as v = 0, hence
// the flip: with height 3, row 0 of the upload is source row 2. Leaves the texture bound to the
// active unit.
unsigned TextureCache::Upload(unsigned name, int width, int height, const uint8_t* rgbaTopRows, bool mipmaps) {
  GLuint t = name;
  if (!t) glGenTextures(1, &t);
  glBindTexture(GL_TEXTURE_2D, t);
  std::vector<uint8_t> flipped(static_cast<size_t>(width) * height * 4);
  const size_t row = static_cast<size_t>(width) * 4;
  for (int y = 0; y < height; ++y)
    std::copy_n(rgbaTopRows + static_cast<size_t>(height - 1 - y) * row, row, flipped.data() + y * row);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
  if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  // A mipmap filter on a texture without mipmaps would make it incomplete, and it would not sample
  // properly, so the filter follows the flag.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return t;
}

// A name with no record counts as opaque.
bool TextureCache::HasAlpha(unsigned name) const {
  auto it = _alpha.find(name);
  return it != _alpha.end() && it->second;
}

// Made on first use, so a context is needed then and not at construction.
unsigned TextureCache::white() {
  if (!_white) {
    const uint8_t px[4] = {255, 255, 255, 255};
    _white = Upload(0, 1, 1, px);
  }
  return _white;
}

// Checks the size against the pixel data before any lookup, so Upload() cannot read beyond the
// pixels. The result is a usable name in every case, with white standing in for what cannot be
// uploaded.
unsigned TextureCache::Get(const TexturePtr& texture) {
  if (!texture || texture->width <= 0 || texture->height <= 0) return white();
  const size_t expected = static_cast<size_t>(texture->width) * texture->height * 4;
  if (texture->pixels.size() < expected) {
    // A texture whose pixels do not match its size is drawn plain rather than read past.
    return white();
  }
  auto it = _entries.find(texture.get());
  if (it != _entries.end() && it->second.texture.lock() != texture) {
    glDeleteTextures(1, &it->second.name);
    _entries.erase(it);
    it = _entries.end();
  }
  // Looks at each fourth byte, the alpha. Values of 250 to 255 still count as solid, so slight
  // rounding in an image does not push it into the blended pass; a single texel at 249 does.
  auto seeThrough = [&texture] {
    for (size_t i = 3; i < texture->pixels.size(); i += 4)
      if (texture->pixels[i] < 250) return true;
    return false;
  };
  if (it == _entries.end()) {
    Entry e;
    e.texture = texture;
    e.revision = texture->revision;
    e.name = Upload(0, texture->width, texture->height, texture->pixels.data(), true);
    _alpha[e.name] = seeThrough();
    it = _entries.emplace(texture.get(), e).first;
  } else if (it->second.revision != texture->revision) {
    it->second.revision = texture->revision;
    Upload(it->second.name, texture->width, texture->height, texture->pixels.data(), true);
    // New pixels can change whether the texture is see-through, so the answer is worked out again
    // under the same name.
    _alpha[it->second.name] = seeThrough();
  }
  return it->second.name;
}

void TextureCache::Collect() {
  for (auto it = _entries.begin(); it != _entries.end();) {
    if (it->second.texture.expired()) {
      glDeleteTextures(1, &it->second.name);
      // Must come before the erase below, which destroys the entry that holds the name.
      _alpha.erase(it->second.name);
      it = _entries.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine::gl
