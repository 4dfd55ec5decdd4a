#include "content/ui/avatar_sprite.h"

#include "content/units/unit_avatar.h"

namespace content {

engine::SpritePtr AvatarSprite(const std::string& name, Race race, const glm::vec4& color, int size) {
  return MakeUnitAvatar(name, race, color, size);  // painted when first read
}

}  // namespace content
