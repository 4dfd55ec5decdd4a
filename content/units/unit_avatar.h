// Portraits of the units for the collection, unlock and offer popups: a badge in the
// figure's colour with a mark of its race, in a small texture painted the first time its
// pixels are read (a picture nobody shows costs nothing).
#pragma once

#include <string>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "game/units/unit_types.h"
#include "platform/engine/texture.h"

namespace content {

engine::SpritePtr MakeUnitAvatar(const std::string& name, Race race, const glm::vec4& color, int size = 64);

}  // namespace content
