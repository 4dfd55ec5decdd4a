// Wavefront OBJ files as meshes, so a designer's model can stand in for a figure built
// from primitives: "Models/Dragon" is the first Models/Dragon.obj in the asset folders.
// Positions, normals and texture coordinates are read; polygons become triangle fans.
// OBJ files are right-handed (as modelling tools write them) and the engine is
// left-handed, so x is mirrored on the way in, as game engines import them.
#pragma once

#include <string>

#include "platform/render/mesh.h"

namespace engine {

// The mesh of OBJ text; null, with the reason in *error, when it holds no triangle or an
// index points past its lists.
MeshPtr ParseObjMesh(const std::string& text, const std::string& name, std::string* error = nullptr);
// By asset path, cached; null (logged) when missing or unreadable.
MeshPtr LoadObjMesh(const std::string& path);

}  // namespace engine
