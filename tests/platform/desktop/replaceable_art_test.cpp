// Designer files standing in for generated content: textures by asset path (PNG over the
// generated picture) and OBJ models as meshes.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/engine/resources.h"
#include "platform/image/image_codec.h"
#include "platform/image/texture_assets.h"
#include "platform/render/obj_mesh.h"
#include "tests/support/engine_fixture.h"

namespace {
using testing_support::TempDir;

// Points the asset root at an empty temporary directory, writes files into it and loads them back
// through the engine. Textures take the picture file if it decodes and otherwise the one made by a
// fallback function; models are parsed from OBJ text, first directly and then from a file. The
// root is shared state, so the fixture saves the old one and puts it back before the directory
// goes away.
class ReplaceableArtTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    _oldRoot = engine::Resources::AssetsRoot();
    engine::Resources::SetAssetsRoot(assets.path());
  }
  void TearDown() override {
    engine::Resources::SetAssetsRoot(_oldRoot);
    EngineTest::TearDown();
  }
  void Write(const std::string& relative, const std::string& text) {
    std::filesystem::create_directories((assets.path() / relative).parent_path());
    std::ofstream(assets.path() / relative, std::ios::binary) << text;
  }
  // The first byte is 1 while the picture file written below starts with 200, so pixels[0] alone
  // tells which source was used. No name is set here.
  static engine::TexturePtr Generated() {
    auto t = std::make_shared<engine::Texture>();
    t->width = t->height = 1;
    t->pixels = {1, 2, 3, 255};
    return t;
  }

  TempDir assets;

 private:
  std::filesystem::path _oldRoot;
};

TEST_F(ReplaceableArtTest, ImageFileReplacesTheGeneratedTexture) {
  EXPECT_EQ(engine::LoadTextureOr("Textures/Frame", Generated)->pixels[0], 1) << "no file: the generated one";
  // The generated texture has no name of its own, so the loader must have given it the asset path.
  EXPECT_EQ(engine::LoadTextureOr("Textures/Frame", Generated)->name, "Textures/Frame");

  engine::Texture art;
  art.width = 2;
  art.height = 1;
  // Four bytes a pixel, RGBA: one red and one green pixel for a picture of 2 by 1.
  art.pixels = {200, 0, 0, 255, 0, 200, 0, 255};
  std::filesystem::create_directories(assets.path() / "Textures");
  ASSERT_TRUE(engine::SavePng(art, (assets.path() / "Textures/Frame2.png").string()));
  auto t = engine::LoadTextureOr("Textures/Frame2", Generated);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->width, 2);
  EXPECT_EQ(t->pixels[0], 200);
  // This compares pointers, not pixels: both loaders must hand out the same object.
  EXPECT_EQ(engine::LoadTexture("Textures/Frame2"), t) << "decoded once and shared";

  Write("Textures/Broken.png", "not an image");
  // A file that exists but cannot be decoded counts as no file, and the generated texture is used.
  EXPECT_EQ(engine::LoadTextureOr("Textures/Broken", Generated)->pixels[0], 1);
  EXPECT_FALSE(engine::LoadTexture("../outside"));
}

TEST_F(ReplaceableArtTest, ObjModelsBecomeMeshes) {
  struct Case {
    const char* what;
    const char* obj;
    size_t vertices, triangles;  // 0 triangles: rejected
  };
  // Negative indices count back from the last vertex: with four vertices, -4 -3 -2 means 1 2 3 and
  // -3 -1 -2 means 2 4 3. The two faces share corners 2 and 3, so the mesh has four vertices and
  // not six.
  const Case cases[] = {
      {"triangle", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n", 3, 1},
      {"quad with uvs and normals, fan of two",
       "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nvt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\nvn 0 0 1\n"
       "f 1/1/1 2/2/1 3/3/1 4/4/1\n",
       4, 2},
      {"negative indices and a shared corner", "v 0 0 0\nv 1 0 0\nv 0 1 0\nv 1 1 0\nf -4 -3 -2\nf -3 -1 -2\n", 4, 2},
      {"position and normal only", "# c\nv 0 0 0\nv 1 0 0\nv 0 1 0\nvn 0 0 1\nf 1//1 2//1 3//1\n", 3, 1},
      {"index past the list", "v 0 0 0\nv 1 0 0\nf 1 2 3\n", 0, 0},
      {"no faces", "v 0 0 0\n", 0, 0},
      {"bad vertex", "v 0 zero\n", 0, 0},
  };
  for (const Case& c : cases) {
    std::string error;
    auto mesh = engine::ParseObjMesh(c.obj, "m", &error);
    if (c.triangles == 0) {
      EXPECT_FALSE(mesh) << c.what;
      EXPECT_FALSE(error.empty()) << c.what;
      continue;
    }
    ASSERT_TRUE(mesh) << c.what << ": " << error;
    EXPECT_EQ(mesh->vertices.size(), c.vertices) << c.what;
    // The triangles are a flat list of indices, three for each: the quad's fan of two gives 6.
    EXPECT_EQ(mesh->triangles.size(), 3 * c.triangles) << c.what;
    // Holds for the files without vn lines too: each vertex has a normal.
    EXPECT_EQ(mesh->normals.size(), mesh->vertices.size()) << c.what;
  }
  // Mirrored into the engine's left-handed space.
  auto mesh = engine::ParseObjMesh("v 2 3 4\nv 1 0 0\nv 0 1 0\nf 1 2 3\n", "m");
  ASSERT_TRUE(mesh);
  // Only x changes sign, so (2, 3, 4) becomes (-2, 3, 4).
  EXPECT_EQ(mesh->vertices[0], glm::vec3(-2, 3, 4));

  Write("Models/Tri.obj", cases[0].obj);
  auto loaded = engine::LoadObjMesh("Models/Tri");
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->name, "Models/Tri");
  EXPECT_FALSE(engine::LoadObjMesh("Models/Missing"));
}

}  // namespace
