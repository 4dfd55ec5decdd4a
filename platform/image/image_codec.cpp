#include "platform/image/image_codec.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>

#include <stb_image.h>
#include <stb_image_write.h>

#include "platform/engine/debug.h"

namespace engine {

namespace {

// No image here (sprites, cached promotion images) comes near this side; a header claiming
// more would make a few bytes of input cost gigabytes of pixels.
constexpr int MaxImageSide = 8192;

uint32_t BigEndian32(const uint8_t* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

// False for a PNG with a chunk claiming more bytes than follow it: stb_image grows its buffer
// to the claimed length (up to a gigabyte a chunk) before it finds the data missing. Bytes
// that are not a PNG pass; the decoder judges them.
const uint8_t PngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

bool IsPng(const uint8_t* bytes, size_t size) { return size >= 8 && std::memcmp(bytes, PngSignature, 8) == 0; }
bool IsJpeg(const uint8_t* bytes, size_t size) { return size >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF; }

bool PngChunksFit(const uint8_t* bytes, size_t size) {
  if (!IsPng(bytes, size)) return true;
  size_t pos = 8;
  while (size - pos >= 8) {
    uint32_t length = BigEndian32(bytes + pos);
    if (length > size - pos - 8) return false;
    if (std::memcmp(bytes + pos + 4, "IEND", 4) == 0) return true;
    if (size - pos - 8 - length < 4) return true;  // no room for the checksum: the decoder stops there
    pos += 12 + length;
  }
  return true;
}

}  // namespace

bool LoadImage(Texture& texture, const uint8_t* bytes, size_t size) {
  if (!bytes || size == 0 || size > static_cast<size_t>(std::numeric_limits<int>::max())) {
    Debug::LogError("Cannot decode image: no data");
    return false;
  }
  int w = 0, h = 0, channels = 0;
  // The decoder also reads BMP, GIF, PNM and more; only PNG and JPEG are images here.
  if (!IsPng(bytes, size) && !IsJpeg(bytes, size)) {
    Debug::LogError("Cannot decode image: not a PNG or JPEG file");
    return false;
  }
  if (!PngChunksFit(bytes, size)) {
    Debug::LogError("Cannot decode image: a PNG chunk is longer than the data");
    return false;
  }
  if (stbi_info_from_memory(bytes, static_cast<int>(size), &w, &h, &channels) &&
      (w > MaxImageSide || h > MaxImageSide)) {
    Debug::LogError("Cannot decode image: " + std::to_string(w) + "x" + std::to_string(h) + " is larger than " +
                    std::to_string(MaxImageSide) + " pixels a side");
    return false;
  }
  stbi_uc* pixels = stbi_load_from_memory(bytes, static_cast<int>(size), &w, &h, &channels, 4);
  if (!pixels) {
    Debug::LogError(std::string("Cannot decode image: ") + stbi_failure_reason());
    return false;
  }
  if (w <= 0 || h <= 0) {
    stbi_image_free(pixels);
    Debug::LogError("Cannot decode image: it has no pixels");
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
