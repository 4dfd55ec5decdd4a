// Image files to textures and back: PNG and JPEG decode into an engine::Texture (RGBA,
// rows from the top), PNG encode for screenshots. Used by cached promotion images and
// the renderer's screenshot command.
#pragma once

#include <cstddef>
#include <cstdint>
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

// PNG of the texture's pixels; empty when the texture has no pixels.
std::vector<uint8_t> EncodePng(const Texture& texture);
bool SavePng(const Texture& texture, const std::string& path);

}  // namespace engine
