// MapData: one scenery of a section of levels — the model placed under the environment
// manager, the progress-bar icon, the two board-cell frames and the camera's background.
#pragma once

#include <memory>
#include <string>

#include <glm/vec4.hpp>

#include "platform/engine/resources.h"
#include "platform/engine/texture.h"

struct MapData {
  std::string name;
  engine::PrefabPtr model;
  engine::SpritePtr icon;
  engine::TexturePtr battleFrameIdle;
  engine::TexturePtr battleFrameSelected;
  glm::vec4 environmentColor{0.0f, 0.0f, 0.0f, 1.0f};
};
using MapDataPtr = std::shared_ptr<MapData>;
