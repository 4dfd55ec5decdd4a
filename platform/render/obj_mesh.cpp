/*
 * Turns OBJ text into a mesh and hooks that into the resource system. LoadObjMesh registers a
 * loader on first use and then asks Resources for the path; the loader finds the file, reads it
 * whole and passes it to ParseObjMesh. The parser collects positions, normals and texture
 * coordinates in lists, and faces pick from those lists to form the mesh's vertices. The first
 * malformed line it meets ends the parse with a reason and no mesh.
 */
#include "platform/render/obj_mesh.h"

#include <fstream>
#include <map>
#include <sstream>
#include <string_view>
#include <tuple>

#include "platform/engine/debug.h"
#include "platform/engine/number_text.h"
#include "platform/engine/resources.h"

namespace engine {

namespace {
// An OBJ index: 1-based, or negative counting back from the end.
bool Resolve(int64_t index, size_t count, size_t& out) {
  // With 8 entries, index 8 gives 7, -1 gives 7 and -8 gives 0; 9, -9 and 0 are refused.
  if (index > 0 && static_cast<uint64_t>(index) <= count) {
    out = static_cast<size_t>(index - 1);
    return true;
  }
  // The distance back is taken in unsigned arithmetic: the smallest index has no positive twin.
  uint64_t back = 0 - static_cast<uint64_t>(index);
  if (index < 0 && back <= count) {
    out = count - static_cast<size_t>(back);
    return true;
  }
  return false;
}

// One face corner "v", "v/t", "v//n" or "v/t/n"; an absent t or n is 0.
bool ReadCorner(const std::string& corner, int64_t& v, int64_t& t, int64_t& n) {
  std::string_view parts[3];
  size_t count = 0, start = 0;
  // Goes one step past the end so that the last part is closed like the others. "3//7" splits into
  // "3", "" and "7", giving v = 3, t = 0 and n = 7; a fourth part is refused.
  for (size_t i = 0; i <= corner.size(); ++i) {
    if (i < corner.size() && corner[i] != '/') continue;
    if (count == 3) return false;
    parts[count++] = std::string_view(corner).substr(start, i - start);
    start = i + 1;
  }
  auto read = [](std::string_view text, int64_t& out) {
    if (text.empty()) return (out = 0, true);
    auto value = ParseIntegerAs<int64_t>(text);
    // A written 0 is refused because 0 is what marks an absent part.
    if (!value || *value == 0) return false;
    out = *value;
    return true;
  };
  v = t = n = 0;
  return !parts[0].empty() && read(parts[0], v) && read(parts[1], t) && read(parts[2], n);
}

// Returns a value only so that a static variable can be initialised with it.
bool LoaderRegistered() {
  Resources::RegisterLoader<Mesh>([](const std::string& path) -> MeshPtr {
    auto file = Resources::ResolveFile(path, {".obj"});
    if (!file) return nullptr;
    std::ifstream in(*file);
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    MeshPtr mesh = ParseObjMesh(text.str(), path, &error);
    if (!mesh) Debug::LogWarning("Model " + path + ": " + error);
    return mesh;
  });
  return true;
}
}  // namespace

MeshPtr ParseObjMesh(const std::string& text, const std::string& name, std::string* error) {
  auto fail = [error](const std::string& why) -> MeshPtr {
    if (error) *error = why;
    return nullptr;
  };
  std::vector<glm::vec3> positions, normals;
  std::vector<glm::vec2> uvs;
  auto mesh = std::make_shared<Mesh>();
  mesh->name = name;
  bool anyNormal = false;
  // One vertex per distinct position/uv/normal triple.
  std::map<std::tuple<size_t, long, long>, uint32_t> vertexOf;
  std::istringstream lines(text);
  std::string line;
  int lineNo = 0;
  while (std::getline(lines, line)) {
    ++lineNo;
    std::istringstream in(line);
    std::string tag;
    // Blank lines and comments still count in lineNo, so reported numbers match the text. Tags not
    // handled below are ignored.
    if (!(in >> tag) || tag[0] == '#') continue;
    if (tag == "v") {
      glm::vec3 p;
      if (!(in >> p.x >> p.y >> p.z)) return fail("line " + std::to_string(lineNo) + ": a vertex needs x y z");
      positions.push_back({-p.x, p.y, p.z});
    } else if (tag == "vn") {
      glm::vec3 n;
      if (!(in >> n.x >> n.y >> n.z)) return fail("line " + std::to_string(lineNo) + ": a normal needs x y z");
      // Normals are mirrored like the positions, or lighting would come from the wrong side.
      normals.push_back({-n.x, n.y, n.z});
    } else if (tag == "vt") {
      glm::vec2 t;
      if (!(in >> t.x >> t.y)) return fail("line " + std::to_string(lineNo) + ": a texture coordinate needs u v");
      uvs.push_back(t);
    } else if (tag == "f") {
      // Holds mesh vertex indices in the order of the corners. Four corners 0 to 3 become the
      // triangles 0 2 1 and 0 3 2; a face with fewer than three corners adds none.
      std::vector<uint32_t> face;
      std::string corner;
      while (in >> corner) {
        int64_t vi = 0, ti = 0, ni = 0;
        if (!ReadCorner(corner, vi, ti, ni))
          return fail("line " + std::to_string(lineNo) + ": face corner " + corner + " is not v, v/t, v//n or v/t/n");
        size_t v = 0, t = 0, n = 0;
        // Checked against the lists as read so far, so negative indices count back from this line
        // and a face placed before its vertices fails.
        if (!Resolve(vi, positions.size(), v) || (ti && !Resolve(ti, uvs.size(), t)) ||
            (ni && !Resolve(ni, normals.size(), n)))
          return fail("line " + std::to_string(lineNo) + ": face corner " + corner + " points past the lists");
        // An absent part is -1, which no resolved index can equal. Corners 1/1 and 1/2 share a
        // position but need two vertices, as a mesh vertex has just one texture coordinate.
        auto key = std::make_tuple(v, ti ? static_cast<long>(t) : -1L, ni ? static_cast<long>(n) : -1L);
        auto it = vertexOf.find(key);
        if (it == vertexOf.end()) {
          it = vertexOf.emplace(key, static_cast<uint32_t>(mesh->vertices.size())).first;
          mesh->vertices.push_back(positions[v]);
          mesh->uv.push_back(ti ? uvs[t] : glm::vec2(0));
          mesh->normals.push_back(ni ? normals[n] : glm::vec3(0));
          anyNormal = anyNormal || ni;
        }
        face.push_back(it->second);
      }
      // Mirroring x turns the winding around; fans keep that turned order.
      for (size_t i = 1; i + 1 < face.size(); ++i) mesh->triangles.insert(mesh->triangles.end(), {face[0], face[i + 1], face[i]});
    }
  }
  if (mesh->triangles.empty()) return fail("no faces");
  // Generated only if no corner named a normal, so normals given by the model are not overwritten.
  if (!anyNormal) mesh->RecalculateNormals();
  mesh->MarkChanged();
  return mesh;
}

MeshPtr LoadObjMesh(const std::string& path) {
  // The static's initialiser runs on the first call alone, so the loader is in place before the
  // first Load and is not registered again.
  static bool registered = LoaderRegistered();
  (void)registered;
  return Resources::Load<Mesh>(path);
}

}  // namespace engine
