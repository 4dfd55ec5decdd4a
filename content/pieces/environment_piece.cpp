#include "content/pieces/environment_piece.h"

#include <algorithm>
#include <functional>
#include <cmath>
#include <cstdint>

#include "game/enemies/environment_manager.h"
#include "platform/image/texture_assets.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"

namespace content {

namespace {
using engine::GameObject;

struct Rgb {
  uint8_t r, g, b;
};

uint8_t Byte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// A small hash for texture variation: the same picture every run.
float Noise(int x, int y, int seed) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
               static_cast<uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xffff) / 65535.0f;
}

// A square texture that `paint` fills the first time its pixels are read (a headless run
// never does).
engine::TexturePtr NewTexture(const std::string& name, int size, std::function<void(engine::Texture&)> paint) {
  auto texture = std::make_shared<engine::Texture>();
  texture->name = name;
  texture->width = texture->height = size;
  texture->pixels.PaintLater([size, paint = std::move(paint)](std::vector<uint8_t>& pixels) {
    engine::Texture canvas;
    canvas.width = canvas.height = size;
    canvas.pixels.resize(static_cast<size_t>(size * size * 4));
    paint(canvas);
    pixels = std::move(canvas.pixels.bytes());
  });
  return texture;
}

void Put(engine::Texture& t, int x, int y, glm::vec4 c) {
  uint8_t* p = &t.pixels[static_cast<size_t>((y * t.width + x) * 4)];
  p[0] = Byte(c.r);
  p[1] = Byte(c.g);
  p[2] = Byte(c.b);
  p[3] = Byte(c.a);
}

// Distance to a rounded square's edge, negative inside (pixels, from the centre).
float RoundSquare(float x, float y, float half, float radius) {
  float qx = std::abs(x) - half + radius, qy = std::abs(y) - half + radius;
  float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
}

// A board cell: an inset tile (a darker well with a light rim and a shadow along its top
// edge), see-through enough that the ground's grain shows. Selected: a bright glow a
// tint colours (green for a merge or a move).
engine::TexturePtr FrameTexture(const std::string& name, Rgb edge, uint8_t fillAlpha, bool glow = false) {
  const glm::vec3 rim(edge.r / 255.0f, edge.g / 255.0f, edge.b / 255.0f);
  return NewTexture(name, 64, [rim, fillAlpha, glow](engine::Texture& texture) {
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) {
        float px = x + 0.5f - 32.0f, py = y + 0.5f - 32.0f;
        float d = RoundSquare(px, py, 30.0f, 9.0f);
        float cover = std::clamp(0.5f - d, 0.0f, 1.0f);
        glm::vec4 c(0.0f);
        if (glow) {
          float inner = std::clamp((-d) / 10.0f, 0.0f, 1.0f);
          c = glm::vec4(1.0f, 1.0f, 1.0f, (1.0f - inner * 0.55f) * cover);
        } else if (d > -4.0f) {
          c = glm::vec4(rim, 0.9f * cover);  // the rim
        } else {
          // The well: darker, a little more so under its top edge (rows from the top).
          float shade = py < -18.0f ? 0.35f : 0.2f;
          c = glm::vec4(0.0f, 0.05f, 0.0f, shade * fillAlpha / 40.0f);
        }
        Put(texture, x, y, c);
      }
  });
}

engine::SpritePtr IconSprite(const std::string& name, Rgb colour) {
  auto texture = FrameTexture(name, colour, 255);
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = name;
  sprite->texture = texture;
  return sprite;
}

struct SceneryStyle {
  const char* name;
  Rgb ground, decor, frame, frameSelected;
  glm::vec4 background;
  const char* decorName;
};

glm::vec4 Colour(Rgb c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1.0f}; }

engine::MeshRenderer* AddRenderer(GameObject& go, engine::PrimitiveType shape, Rgb colour) {
  auto* renderer = go.AddComponent<engine::MeshRenderer>();
  renderer->SetPrimitive(shape);
  renderer->SetSharedMaterial(std::make_shared<engine::Material>(go.name(), Colour(colour)));
  return renderer;
}

Rgb Shade(Rgb c, float f) {
  auto ch = [f](uint8_t v) { return static_cast<uint8_t>(std::clamp(v * f, 0.0f, 255.0f)); };
  return {ch(c.r), ch(c.g), ch(c.b)};
}

// The ground's grain: mown stripes across the field, speckles and tufts, tiling.
engine::TexturePtr GroundTexture(const std::string& name, Rgb base, int seed) {
  const int n = 128;
  const glm::vec3 c = glm::vec3(Colour(base));
  return NewTexture(name, n, [c, seed](engine::Texture& texture) {
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) {
        float stripe = y < n / 2 ? 1.025f : 0.975f;
        float speck = 0.94f + 0.12f * Noise(x, y, seed);
        float patch = 0.97f + 0.06f * Noise(x / 16, y / 16, seed + 7);
        glm::vec3 v = c * stripe * speck * patch;
        // Tufts: short light strokes.
        if (Noise(x, y / 3, seed + 3) > 0.985f) v = glm::mix(v, glm::vec3(1.0f), 0.25f);
        Put(texture, x, y, glm::vec4(v, 1.0f));
      }
  });
}

// The painted backdrop behind the enemy camp: a sky from deep blue to a pale horizon,
// soft clouds, and two ranges of distant hills fading into the haze.
engine::TexturePtr SkyTexture(const std::string& name, glm::vec4 sky, Rgb hills, int seed) {
  const int w = 512, h = 256;
  auto texture = std::make_shared<engine::Texture>();
  texture->name = name;
  texture->width = w;
  texture->height = h;
  // Painted when first drawn (a headless run never does).
  texture->pixels.PaintLater([w, h, sky, hills, seed](std::vector<uint8_t>& pixels) {
    engine::Texture canvas;
    canvas.width = w;
    canvas.height = h;
    canvas.pixels.resize(static_cast<size_t>(w * h * 4));
    const glm::vec3 top = glm::vec3(sky) * 0.72f, horizon = glm::mix(glm::vec3(sky), glm::vec3(1.0f), 0.45f);
    const glm::vec3 far = glm::mix(glm::vec3(Colour(hills)), horizon, 0.55f), near = glm::vec3(Colour(hills)) * 0.9f;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        float t = static_cast<float>(y) / h;  // 0 at the top
        glm::vec3 c = glm::mix(top, horizon, t * t);
        float fx = static_cast<float>(x) / w * 6.2832f;
        // Clouds: a few soft blobs high up.
        for (int k = 0; k < 5; ++k) {
          float cx = (Noise(k, 1, seed) * 0.9f + 0.05f) * w, cy = (0.15f + 0.25f * Noise(k, 2, seed)) * h;
          float dx = (x - cx) / 52.0f, dy = (y - cy) / 14.0f;
          float d = dx * dx + dy * dy;
          if (d < 1.0f) c = glm::mix(c, glm::vec3(1.0f), (1.0f - d) * 0.6f);
        }
        float farLine = 0.7f - 0.05f * std::sin(fx * 2.0f + seed) - 0.03f * std::sin(fx * 5.0f + 1.3f * seed);
        float nearLine = 0.82f - 0.05f * std::sin(fx * 3.0f + 2.0f + seed) - 0.02f * std::sin(fx * 9.0f);
        // One texel of soft edge, so the hills' outlines do not step.
        float px = 1.0f / h;
        c = glm::mix(c, far, std::clamp((t - farLine) / px + 0.5f, 0.0f, 1.0f));
        c = glm::mix(c, glm::mix(near, far, 0.3f), std::clamp((t - nearLine) / px + 0.5f, 0.0f, 1.0f));
        Put(canvas, x, y, glm::vec4(c, 1.0f));
      }
    pixels = std::move(canvas.pixels.bytes());
  });
  return texture;
}

// A flat rectangle on the ground whose texture repeats `tiles` times each way.
engine::MeshPtr TiledPlane(glm::vec2 size, glm::vec2 tiles) {
  auto mesh = std::make_shared<engine::Mesh>();
  const float hx = size.x * 0.5f, hz = size.y * 0.5f;
  mesh->vertices = {{-hx, 0, -hz}, {hx, 0, -hz}, {hx, 0, hz}, {-hx, 0, hz}};
  mesh->normals = {{0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}};
  mesh->uv = {{0, 0}, {tiles.x, 0}, {tiles.x, tiles.y}, {0, tiles.y}};
  mesh->triangles = {0, 2, 1, 0, 3, 2};
  mesh->MarkChanged();
  return mesh;
}

GameObject* Flat(GameObject& parent, const std::string& name, glm::vec3 at, glm::vec2 size, glm::vec2 tiles,
                 engine::TexturePtr texture, glm::vec4 color, bool unlit = false) {
  auto* go = GameObject::Create(name, parent.transform());
  go->transform()->SetLocalPosition(at);
  auto* renderer = go->AddComponent<engine::MeshRenderer>();
  renderer->SetMesh(TiledPlane(size, tiles));
  auto material = std::make_shared<engine::Material>(name, color);
  material->SetMainTexture(std::move(texture));
  if (unlit) material->shader = "Unlit";
  renderer->SetSharedMaterial(material);
  return go;
}

// Decor that frames the field: trees, rocks or pines, by the scenery.
void AddProp(GameObject& root, const SceneryStyle& style, int i, glm::vec3 at, float size) {
  auto* prop = GameObject::Create(std::string(style.decorName) + std::to_string(i), root.transform());
  prop->transform()->SetLocalPosition(at);
  prop->transform()->SetLocalScale(glm::vec3(size));
  auto part = [&](const char* name, engine::PrimitiveType shape, glm::vec3 p, glm::vec3 scale, Rgb colour) {
    auto* go = GameObject::Create(name, prop->transform());
    go->transform()->SetLocalPosition(p);
    go->transform()->SetLocalScale(scale);
    AddRenderer(*go, shape, colour);
  };
  const std::string kind = style.decorName;
  if (kind == "Tree") {
    part("Trunk", engine::PrimitiveType::Cylinder, {0, 0.35f, 0}, {0.22f, 0.35f, 0.22f}, {120, 80, 50});
    part("Crown", engine::PrimitiveType::Sphere, {0, 1.05f, 0}, {1.1f, 1.0f, 1.1f}, style.decor);
    part("Crown", engine::PrimitiveType::Sphere, {0.2f, 1.45f, -0.1f}, {0.7f, 0.65f, 0.7f}, Shade(style.decor, 1.25f));
  } else if (kind == "Rock") {
    part("Rock", engine::PrimitiveType::Sphere, {0, 0.25f, 0}, {1.0f, 0.6f, 0.8f}, style.decor);
    part("Rock", engine::PrimitiveType::Sphere, {0.45f, 0.15f, 0.2f}, {0.5f, 0.35f, 0.45f}, Shade(style.decor, 1.2f));
    part("Cactus", engine::PrimitiveType::Capsule, {-0.5f, 0.55f, -0.2f}, {0.22f, 0.55f, 0.22f}, {90, 150, 80});
  } else {
    part("Trunk", engine::PrimitiveType::Cylinder, {0, 0.2f, 0}, {0.18f, 0.2f, 0.18f}, {110, 80, 60});
    for (int k = 0; k < 3; ++k) {
      float s = 1.0f - 0.28f * static_cast<float>(k);
      part("Needles", engine::PrimitiveType::Sphere, {0, 0.6f + 0.45f * static_cast<float>(k), 0}, {0.9f * s, 0.5f, 0.9f * s},
           k == 2 ? Rgb{240, 245, 250} : style.decor);
    }
  }
}

// The scenery model: the ground of both camps with a line between them, the meadow
// around, a painted backdrop, and decor along the sides.
engine::PrefabPtr SceneryModel(const SceneryStyle& style) {
  SceneryStyle copy = style;
  return engine::Resources::RegisterPrefab(std::string("Scenery_") + style.name, [copy](GameObject& root) {
    auto* ground = GameObject::Create("Ground", root.transform());
    ground->SetTag("Ground");
    ground->transform()->SetLocalScale({14.0f, 0.2f, 24.0f});
    ground->transform()->SetLocalPosition({0.0f, -0.1f, 0.0f});
    // The slab only stops stray projectiles; the camps and the meadow draw the ground.
    ground->AddComponent<engine::BoxCollider>();  // stray projectiles end on it
    const std::string n = copy.name;
    // The two camps: the same grain, the enemy's a little warmer and darker.
    auto grain = engine::LoadTextureOr("Textures/Ground_" + n, [&] { return GroundTexture("Ground_" + n, copy.ground, 1); });
    Flat(root, "PlayerCamp", {0.0f, 0.002f, -6.0f}, {14.0f, 12.0f}, {7.0f, 6.0f}, grain, glm::vec4(1.0f));
    Flat(root, "EnemyCamp", {0.0f, 0.002f, 6.0f}, {14.0f, 12.0f}, {7.0f, 6.0f}, grain, glm::vec4(1.0f, 0.93f, 0.9f, 1.0f));
    auto meadow = engine::LoadTextureOr("Textures/Meadow_" + n, [&] { return GroundTexture("Meadow_" + n, Shade(copy.ground, 0.9f), 5); });
    Flat(root, "Meadow", {0.0f, -0.03f, 8.0f}, {90.0f, 70.0f}, {45.0f, 35.0f}, meadow, glm::vec4(1.0f));
    // The line between the camps: a chalk band with a darker edge on each side.
    Flat(root, "CampLineShade", {0.0f, 0.004f, 0.0f}, {14.0f, 0.42f}, {1.0f, 1.0f}, nullptr, {0.0f, 0.0f, 0.0f, 0.18f}, true);
    Flat(root, "CampLine", {0.0f, 0.006f, 0.0f}, {14.0f, 0.22f}, {1.0f, 1.0f}, nullptr, {1.0f, 1.0f, 0.95f, 0.85f}, true);
    // The backdrop: far enough to stand behind the decor, low enough to show as hills.
    auto* sky = GameObject::Create("Backdrop", root.transform());
    sky->transform()->SetLocalPosition({0.0f, 9.0f, 24.0f});
    sky->transform()->SetLocalScale({70.0f, 24.0f, 1.0f});
    auto* skyRenderer = sky->AddComponent<engine::MeshRenderer>();
    skyRenderer->SetPrimitive(engine::PrimitiveType::Quad);
    auto skyMaterial = std::make_shared<engine::Material>("Backdrop");
    skyMaterial->shader = "Unlit";
    skyMaterial->SetMainTexture(engine::LoadTextureOr("Textures/Backdrop_" + n, [&] {
      return SkyTexture("Backdrop_" + n, copy.background, copy.decor, static_cast<int>(n.size()));
    }));
    skyRenderer->SetSharedMaterial(skyMaterial);
    // Decor along both sides of the field and behind the enemy camp.
    int i = 0;
    for (float z : {-7.0f, -3.5f, 0.5f, 4.0f, 7.5f, 11.0f})
      for (float side : {-1.0f, 1.0f}) {
        float jitter = Noise(i, 3, 11) - 0.5f;
        AddProp(root, copy, i, {side * (4.6f + 0.8f * Noise(i, 1, 9)), 0.0f, z + jitter}, 0.8f + 0.4f * Noise(i, 2, 9));
        ++i;
      }
    for (float x : {-3.0f, 0.5f, 3.5f}) {
      AddProp(root, copy, i, {x + Noise(i, 4, 3), 0.0f, 13.5f + Noise(i, 5, 3)}, 1.1f);
      ++i;
    }
  });
}

MapDataPtr MakeScenery(const SceneryStyle& style) {
  auto map = std::make_shared<MapData>();
  map->name = style.name;
  map->model = SceneryModel(style);
  map->icon = IconSprite(std::string("Icon_") + style.name, style.ground);
  map->battleFrameIdle = engine::LoadTextureOr(std::string("Textures/FrameIdle_") + style.name, [&] {
    return FrameTexture(std::string("FrameIdle_") + style.name, style.frame, 40);
  });
  map->battleFrameSelected = engine::LoadTextureOr(std::string("Textures/FrameSelected_") + style.name, [&] {
    return FrameTexture(std::string("FrameSelected_") + style.name, style.frameSelected, 90, true);
  });
  map->environmentColor = style.background;
  return map;
}
}  // namespace

const std::vector<MapDataPtr>& StockSceneries() {
  static const std::vector<MapDataPtr> maps = [] {
    const SceneryStyle styles[] = {
        {"Grassland", {86, 160, 70}, {40, 110, 40}, {240, 240, 230}, {255, 220, 60}, {0.53f, 0.78f, 0.92f, 1.0f}, "Tree"},
        {"Desert", {222, 190, 120}, {160, 120, 70}, {250, 240, 210}, {255, 150, 40}, {0.96f, 0.82f, 0.58f, 1.0f}, "Rock"},
        {"Snow", {235, 240, 248}, {150, 175, 200}, {120, 150, 190}, {60, 200, 255}, {0.78f, 0.86f, 0.95f, 1.0f}, "Pine"},
    };
    std::vector<MapDataPtr> out;
    for (const auto& s : styles) out.push_back(MakeScenery(s));
    return out;
  }();
  return maps;
}

EnvironmentManager* BuildEnvironment() {
  engine::Engine::ConstructionScope scope;
  auto* root = GameObject::Create("EnvironmentManager");
  auto* manager = root->AddComponent<EnvironmentManager>();
  manager->mapReference = StockSceneries();
  engine::DontDestroyOnLoad(root);
  return manager;
}

}  // namespace content
