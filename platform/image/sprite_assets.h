// Sprites by resource path: "UI/Icons/Gem" is assets/UI/Icons/Gem.png (or .jpg), decoded
// once and kept. Content that draws its sprites in code registers them under a path, and
// a registered sprite wins over a file. A missing path gives nothing, with a log line.
#pragma once

#include <string>

#include "platform/engine/texture.h"

namespace engine {

class SpriteAssets {
 public:
  static SpritePtr Load(const std::string& path);
  static void Register(const std::string& path, SpritePtr sprite);
};

}  // namespace engine
