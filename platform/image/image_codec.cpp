#include "platform/image/image_codec.h"

#include <fstream>
#include <iterator>
#include <limits>

#include <stb_image.h>
#include <stb_image_write.h>

#include "platform/engine/debug.h"

namespace engine {

bool LoadImage(Texture& texture, const uint8_t* bytes, size_t size) {
  if (!bytes || size == 0 || size > static_cast<size_t>(std::numeric_limits<int>::max())) {
    Debug::LogError("Cannot decode image: no data");
    return false;
  }
  int w = 0, h = 0, channels = 0;
  stbi_uc* pixels = stbi_load_from_memory(bytes, static_cast<int>(size), &w, &h, &channels, 4);
  if (!pixels) {
    Debug::LogError(std::string("Cannot decode image: ") + stbi_failure_reason());
    return false;
  }
  texture.width = w;
  texture.height = h;
  texture.pixels.assign(pixels, pixels + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  texture.revision++;
  stbi_image_free(pixels);
  return true;
}

bool LoadImage(Texture& texture, const std::vector<uint8_t>& bytes) { return LoadImage(texture, bytes.data(), bytes.size()); }

TexturePtr LoadImageFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  if (!f) {
    Debug::LogError("Cannot read image " + path);
    return nullptr;
  }
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  auto texture = std::make_shared<Texture>();
  texture->name = path;
  if (!LoadImage(*texture, bytes)) return nullptr;
  return texture;
}

std::vector<uint8_t> EncodePng(const Texture& texture) {
  std::vector<uint8_t> out;
  size_t expected = static_cast<size_t>(texture.width) * static_cast<size_t>(texture.height) * 4;
  if (texture.width <= 0 || texture.height <= 0 || texture.pixels.size() < expected) {
    Debug::LogError("Cannot encode PNG: the texture has no pixels");
    return out;
  }
  auto write = [](void* context, void* data, int size) {
    auto* bytes = static_cast<uint8_t*>(data);
    static_cast<std::vector<uint8_t>*>(context)->insert(static_cast<std::vector<uint8_t>*>(context)->end(), bytes, bytes + size);
  };
  if (!stbi_write_png_to_func(write, &out, texture.width, texture.height, 4, texture.pixels.data(), texture.width * 4)) {
    Debug::LogError("Cannot encode PNG");
    out.clear();
  }
  return out;
}

bool SavePng(const Texture& texture, const std::string& path) {
  auto bytes = EncodePng(texture);
  if (bytes.empty()) return false;
  std::ofstream f(path, std::ios::binary);
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!f) {
    Debug::LogError("Cannot write " + path);
    return false;
  }
  return true;
}

}  // namespace engine
