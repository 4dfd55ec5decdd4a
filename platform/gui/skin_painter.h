// The UI skin's pictures, painted from shapes: nine-slice button and panel faces and the
// icons. The art generator writes them as PNG files at build time; the skin paints one
// in memory only when neither a designer's file nor the generated file is there.
#pragma once

#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "platform/engine/texture.h"

namespace engine {

// How a skin picture is cut and how far a pressed face sinks, in picture pixels.
struct SkinPictureInfo {
  std::string name;
  int width = 128, height = 128;
  glm::vec4 border{0.0f};  // left, bottom, right, top; zero: not sliced (an icon)
  float lip = 0.0f;        // the darker bottom edge of a button (its pressed sink)
};

// Every picture the skin has, in a stable order.
const std::vector<SkinPictureInfo>& SkinPictures();
// Null for a name that is not in SkinPictures().
const SkinPictureInfo* FindSkinPicture(const std::string& name);
// The picture painted (RGBA, rows from the top); null for an unknown name.
TexturePtr PaintSkinPicture(const std::string& name);

}  // namespace engine
