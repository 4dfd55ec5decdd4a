// A unit avatar for screens built with every level (the buy buttons' faces, the hint
// pages): the same picture as MakeUnitAvatar, painted the first time it is drawn or read,
// so a level the headless program builds paints none of them.
#pragma once

#include <string>

#include <glm/vec4.hpp>

#include "game/units/unit_types.h"
#include "platform/engine/texture.h"

namespace content {

engine::SpritePtr AvatarSprite(const std::string& name, Race race, const glm::vec4& color, int size);

}  // namespace content
