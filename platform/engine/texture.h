// Texture and Sprite: pixel data the renderer draws and the UI shows. Decoding image
// files into textures lives in platform/image; the GL renderer uploads them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "platform/engine/object.h"

namespace engine {

// RGBA, 8 bits a channel, rows from the top.
class Texture : public Object {
 public:
  std::string name;
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;
  // Bumped whenever pixels change, so a renderer knows to upload again.
  uint32_t revision = 0;
};
using TexturePtr = std::shared_ptr<Texture>;

// A rectangle of a texture (in pixels) shown as an image.
struct Sprite {
  std::string name;
  TexturePtr texture;
  glm::vec4 rect{0, 0, 0, 0};  // x, y, width, height; zero size: the whole texture
  // Nine-slice edges in pixels (left, bottom, right, top): a sliced image keeps them
  // unstretched and stretches the middle.
  glm::vec4 border{0, 0, 0, 0};
};
using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace engine
