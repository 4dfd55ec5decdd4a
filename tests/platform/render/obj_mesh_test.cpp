// The OBJ model reader: face corners in every form, indexes counted back from the end, and
// corners that point nowhere (the smallest 64-bit index included) refused with their line.
#include <gtest/gtest.h>

#include "platform/render/obj_mesh.h"

namespace {
using engine::ParseObjMesh;

const char* kSquare =
    "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\n"
    "vt 0 0\nvt 1 1\n"
    "vn 0 0 1\n";

TEST(ObjMeshTest, FaceCornerForms) {
  struct Case {
    const char* face;
    size_t vertices;
  };
  const Case cases[] = {
      {"f 1 2 3 4\n", 4},
      {"f 1/1 2/2 3/1\n", 3},
      {"f 1//1 2//1 3//1\n", 3},
      {"f 1/1/1 2/2/1 3/1/1\n", 3},
      {"f -4 -3 -2 -1\n", 4},  // counted back from the end
  };
  for (const auto& c : cases) {
    std::string error;
    auto mesh = ParseObjMesh(std::string(kSquare) + c.face, "square", &error);
    ASSERT_TRUE(mesh) << c.face << error;
    EXPECT_EQ(mesh->vertices.size(), c.vertices) << c.face;
  }
}

TEST(ObjMeshTest, CornersThatPointNowhereAreRefused) {
  const char* faces[] = {
      "f 1 2 -9223372036854775808\n",  // the smallest 64-bit index has no positive twin
      "f 1 2 9223372036854775807\n",
      "f 1 2 99999999999999999999\n",
      "f 1 2 0\n",
      "f 1 2 -5\n",
      "f 1 2 3/9\n",
      "f 1 2 x\n",
      "f 1 2 3x\n",
      "f 1 2 3/1/1/1\n",
      "f 1 2 +-3\n",
  };
  for (const char* face : faces) {
    std::string error;
    EXPECT_FALSE(ParseObjMesh(std::string(kSquare) + face, "square", &error)) << face;
    EXPECT_NE(error.find("line 8"), std::string::npos) << face << error;
  }
}

}  // namespace
