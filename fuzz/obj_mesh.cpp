// OBJ text through ParseObjMesh: a mesh whose every triangle index lies inside its vertex
// list, or null with a reason (an index past the lists, the smallest 64-bit index, ...).
#include "fuzz/fuzz_support.h"
#include "platform/render/obj_mesh.h"

FUZZ_QUIET_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  auto mesh = engine::ParseObjMesh(fuzz::Text(data, size), "Fuzz", &error);
  if (!mesh) {
    FUZZ_CHECK(!error.empty());
    return 0;
  }
  FUZZ_CHECK(!mesh->triangles.empty());
  FUZZ_CHECK(mesh->triangles.size() % 3 == 0);
  for (uint32_t i : mesh->triangles) FUZZ_CHECK(i < mesh->vertices.size());
  return 0;
}
