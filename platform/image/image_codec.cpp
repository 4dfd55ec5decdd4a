#include "platform/image/image_codec.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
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

// The PNG chunk checksum (CRC-32, as zlib computes it), eight bytes a step through eight
// tables (table k gives the checksum of a byte followed by k zero bytes).
uint32_t Crc32(const uint8_t* data, size_t size) {
  static const auto tables = [] {
    std::array<std::array<uint32_t, 256>, 8> t{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[0][n] = c;
    }
    for (size_t k = 1; k < 8; ++k)
      for (uint32_t n = 0; n < 256; ++n) t[k][n] = t[0][t[k - 1][n] & 0xFF] ^ (t[k - 1][n] >> 8);
    return t;
  }();
  uint32_t c = 0xFFFFFFFFu;
  for (; size >= 8; size -= 8, data += 8) {
    const uint32_t lo = c ^ (uint32_t{data[0]} | uint32_t{data[1]} << 8 | uint32_t{data[2]} << 16 | uint32_t{data[3]} << 24);
    c = tables[7][lo & 0xFF] ^ tables[6][(lo >> 8) & 0xFF] ^ tables[5][(lo >> 16) & 0xFF] ^ tables[4][lo >> 24] ^
        tables[3][data[4]] ^ tables[2][data[5]] ^ tables[1][data[6]] ^ tables[0][data[7]];
  }
  for (; size > 0; --size, ++data) c = tables[0][(c ^ *data) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

// True for a PNG that is whole: a header chunk first, image data, an end chunk, every
// chunk inside the bytes with its checksum right. Such a file is decoded later, when its
// pixels are first read; anything else is decoded at once, so a broken file fails while
// it is loaded, with its log line, as it always did.
bool PngWhole(const uint8_t* bytes, size_t size) {
  if (!IsPng(bytes, size)) return false;
  size_t pos = 8;
  bool first = true, data = false;
  while (size - pos >= 12) {
    uint32_t length = BigEndian32(bytes + pos);
    if (length > size - pos - 12) return false;
    const uint8_t* type = bytes + pos + 4;
    if (first && std::memcmp(type, "IHDR", 4) != 0) return false;
    first = false;
    if (Crc32(type, length + 4) != BigEndian32(type + 4 + length)) return false;
    if (std::memcmp(type, "IDAT", 4) == 0) data = true;
    if (std::memcmp(type, "IEND", 4) == 0) return data;
    pos += 12 + length;
  }
  return false;
}

std::vector<uint8_t> ReadFileBytes(const std::string& path, bool* ok) {
  std::ifstream f(path, std::ios::binary | std::ios::ate);
  std::vector<uint8_t> bytes;
  *ok = static_cast<bool>(f);
  if (!f) return bytes;
  const std::streamoff end = f.tellg();
  if (end > 0) {
    bytes.resize(static_cast<size_t>(end));
    f.seekg(0);
    f.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<size_t>(std::max<std::streamsize>(f.gcount(), 0)));
  }
  return bytes;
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
  bool ok = false;
  std::vector<uint8_t> bytes = ReadFileBytes(path, &ok);
  if (!ok) {
    Debug::LogError("Cannot read image " + path);
    return nullptr;
  }
  auto texture = std::make_shared<Texture>();
  texture->name = path;
  if (!LoadImage(*texture, bytes)) return nullptr;
  return texture;
}

TexturePtr LoadImageFileOnFirstRead(const std::string& path, DecodeFallback fallback) {
  bool ok = false;
  std::vector<uint8_t> bytes = ReadFileBytes(path, &ok);
  if (!ok) {
    Debug::LogError("Cannot read image " + path);
    return nullptr;
  }
  int w = 0, h = 0, channels = 0;
  const bool later = bytes.size() <= static_cast<size_t>(std::numeric_limits<int>::max()) &&
                     PngWhole(bytes.data(), bytes.size()) &&
                     stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels) && w > 0 &&
                     h > 0 && w <= MaxImageSide && h <= MaxImageSide;
  auto texture = std::make_shared<Texture>();
  texture->name = path;
  if (!later) {
    if (!LoadImage(*texture, bytes)) return nullptr;
    return texture;
  }
  texture->width = w;
  texture->height = h;
  texture->revision++;
  texture->pixels.PaintLater([bytes = std::move(bytes), w, h, path, fallback = std::move(fallback)](PixelBuffer::Bytes& out) {
    int dw = 0, dh = 0, dc = 0;
    stbi_uc* pixels = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &dw, &dh, &dc, 4);
    if (pixels && dw == w && dh == h) {
      out.assign(pixels, pixels + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
      stbi_image_free(pixels);
      return;
    }
    if (pixels) stbi_image_free(pixels);
    Debug::LogError("Cannot decode image " + path + ": " + (pixels ? "its size changed" : stbi_failure_reason()));
    out.assign(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0);
    if (fallback) fallback(out, w, h);
  });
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
