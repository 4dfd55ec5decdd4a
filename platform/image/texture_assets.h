// Textures as assets: "Textures/FrameIdle_Grass" is the first PNG or JPEG of that path in
// the asset folders (assets/ first, then the generated one), decoded once and shared.
// Content that generates its pictures asks through LoadTextureOr, so a designer's file
// dropped in assets/ under the same path replaces the generated picture.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/texture.h"

namespace engine {

// Null when no image file has that path (or it does not decode; logged).
TexturePtr LoadTexture(const std::string& path);
// The file's texture when there is one, else generate() named after the path.
TexturePtr LoadTextureOr(const std::string& path, const std::function<TexturePtr()>& generate);

}  // namespace engine
