#include "platform/image/sprite_assets.h"

#include <map>

#include "platform/engine/debug.h"
#include "platform/engine/engine.h"
#include "platform/engine/resources.h"
#include "platform/image/image_codec.h"

namespace engine {

namespace {
// Registered sprites live as long as the engine that registered them.
struct RegisteredSprites {
  std::map<std::string, SpritePtr> byPath;
};
}  // namespace

void SpriteAssets::Register(const std::string& path, SpritePtr sprite) {
  Engine::Get().Subsystem<RegisteredSprites>().byPath[path] = std::move(sprite);
}

SpritePtr SpriteAssets::Load(const std::string& path) {
  auto& registered = Engine::Get().Subsystem<RegisteredSprites>().byPath;
  if (auto it = registered.find(path); it != registered.end()) return it->second;
  auto file = Resources::ResolveFile(path, {".png", ".jpg", ".jpeg"});
  if (!file) {
    Debug::LogWarning("No sprite at resource path '" + path + "'");
    return nullptr;
  }
  // Decoded when first drawn; a whole PNG that does not decode after all is logged then
  // and shows transparent.
  TexturePtr texture = LoadImageFileOnFirstRead(file->string());
  if (!texture) {
    Debug::LogError("Sprite '" + path + "' could not be decoded");
    return nullptr;
  }
  auto sprite = std::make_shared<Sprite>();
  sprite->name = path;
  sprite->texture = texture;
  sprite->rect = {0, 0, static_cast<float>(texture->width), static_cast<float>(texture->height)};
  registered[path] = sprite;
  return sprite;
}

}  // namespace engine
