/*
 * Looks textures up through Resources, with a PNG and JPEG loader that is registered on the first
 * LoadTexture call, and falls back to a generator when no file gives a texture.
 */
#include "platform/image/texture_assets.h"

#include "platform/engine/debug.h"
#include "platform/engine/resources.h"
#include "platform/image/image_codec.h"

namespace engine {

namespace {
bool RegisterTextureLoader() {
  Resources::RegisterLoader<Texture>([](const std::string& path) -> TexturePtr {
    auto file = Resources::ResolveFile(path, {".png", ".jpg", ".jpeg"});
    if (!file) return nullptr;
    TexturePtr t = LoadImageFile(file->string());
    if (!t) {
      Debug::LogWarning("Texture " + path + ": " + file->string() + " is not a PNG or JPEG image");
      return nullptr;
    }
    // LoadImageFile named the texture after the file; it goes by its resource path instead.
    t->name = path;
    return t;
  });
  return true;
}
}  // namespace

TexturePtr LoadTexture(const std::string& path) {
  static bool registered = RegisterTextureLoader();
  (void)registered;
  return Resources::Load<Texture>(path);
}

TexturePtr LoadTextureOr(const std::string& path, const std::function<TexturePtr()>& generate) {
  if (TexturePtr t = LoadTexture(path)) return t;
  TexturePtr t = generate ? generate() : nullptr;
  // A name the generator set itself is kept.
  if (t && t->name.empty()) t->name = path;
  return t;
}

}  // namespace engine
