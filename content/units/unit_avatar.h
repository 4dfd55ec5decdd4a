// Portraits of the units for the collection, unlock and offer popups: a badge in the
// figure's colour with a mark of its race, drawn into a small texture once per kind.
#pragma once

#include <string>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "game/units/unit_types.h"
#include "platform/engine/texture.h"

namespace content {

engine::SpritePtr MakeUnitAvatar(const std::string& name, Race race, const glm::vec4& color, int size = 64);

}  // namespace content
