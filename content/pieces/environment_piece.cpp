#include "content/pieces/environment_piece.h"

#include <cstdint>

#include "game/enemies/environment_manager.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"

namespace content {

namespace {
using engine::GameObject;

struct Rgb {
  uint8_t r, g, b;
};

// A square cell frame: a border of `border` pixels around a see-through middle.
engine::TexturePtr FrameTexture(const std::string& name, Rgb edge, uint8_t fillAlpha) {
  auto texture = std::make_shared<engine::Texture>();
  texture->name = name;
  texture->width = texture->height = 64;
  texture->pixels.resize(64 * 64 * 4);
  const int border = 6;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      bool edgePixel = x < border || y < border || x >= 64 - border || y >= 64 - border;
      uint8_t* p = &texture->pixels[static_cast<size_t>((y * 64 + x) * 4)];
      p[0] = edge.r;
      p[1] = edge.g;
      p[2] = edge.b;
      p[3] = edgePixel ? 255 : fillAlpha;
    }
  return texture;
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

void AddRenderer(GameObject& go, engine::PrimitiveType shape, Rgb colour) {
  auto* renderer = go.AddComponent<engine::MeshRenderer>();
  renderer->SetPrimitive(shape);
  renderer->SetSharedMaterial(std::make_shared<engine::Material>(go.name(), Colour(colour)));
}

// The scenery model: a ground slab and a few pieces of decor along both sides.
engine::PrefabPtr SceneryModel(const SceneryStyle& style) {
  SceneryStyle copy = style;
  return engine::Resources::RegisterPrefab(std::string("Scenery_") + style.name, [copy](GameObject& root) {
    auto* ground = GameObject::Create("Ground", root.transform());
    ground->SetTag("Ground");
    ground->transform()->SetLocalScale({14.0f, 0.2f, 24.0f});
    ground->transform()->SetLocalPosition({0.0f, -0.1f, 0.0f});
    AddRenderer(*ground, engine::PrimitiveType::Cube, copy.ground);
    ground->AddComponent<engine::BoxCollider>();  // stray projectiles end on it
    for (int i = 0; i < 6; ++i) {
      auto* decor = GameObject::Create(std::string(copy.decorName) + std::to_string(i), root.transform());
      float side = i % 2 == 0 ? -1.0f : 1.0f;
      decor->transform()->SetLocalPosition({side * 6.0f, 0.75f, -8.0f + static_cast<float>(i / 2) * 8.0f});
      decor->transform()->SetLocalScale({1.0f, 1.5f, 1.0f});
      AddRenderer(*decor, engine::PrimitiveType::Cylinder, copy.decor);
    }
  });
}

MapDataPtr MakeScenery(const SceneryStyle& style) {
  auto map = std::make_shared<MapData>();
  map->name = style.name;
  map->model = SceneryModel(style);
  map->icon = IconSprite(std::string("Icon_") + style.name, style.ground);
  map->battleFrameIdle = FrameTexture(std::string("FrameIdle_") + style.name, style.frame, 40);
  map->battleFrameSelected = FrameTexture(std::string("FrameSelected_") + style.name, style.frameSelected, 90);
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
