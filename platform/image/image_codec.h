// Image files to textures and back: PNG and JPEG decode into an engine::Texture (RGBA,
// rows from the top), PNG encode for screenshots. Used by cached promotion images and
// the renderer's screenshot command.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/texture.h"

namespace engine {

// Replaces the texture's pixels and size with the decoded image (like loading encoded
// bytes into a placeholder texture). False, with the texture unchanged and a log line,
// when the bytes are not a PNG or JPEG image.
bool LoadImage(Texture& texture, const uint8_t* bytes, size_t size);
bool LoadImage(Texture& texture, const std::vector<uint8_t>& bytes);
// Reads and decodes a file; empty when it cannot.
TexturePtr LoadImageFile(const std::string& path);
// Fills a picture whose file did not decode after all: given its pixels (width x height,
// RGBA, transparent) to paint over.
using DecodeFallback = std::function<void(std::vector<uint8_t>& pixels, int width, int height)>;
// The same, but a whole PNG (every chunk there with its checksum right) is decoded the
// first time its pixels are read, not now: its size is known from the header. Anything
// else is decoded now, failing now as LoadImageFile does. Should the pixels not decode
// after all, that is logged and the picture is transparent, painted over by `fallback`.
TexturePtr LoadImageFileOnFirstRead(const std::string& path, DecodeFallback fallback = {});

// PNG of the texture's pixels; empty when the texture has no pixels.
std::vector<uint8_t> EncodePng(const Texture& texture);
bool SavePng(const Texture& texture, const std::string& path);

}  // namespace engine
