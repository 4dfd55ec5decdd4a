#include "content/ui/avatar_sprite.h"

#include <utility>

#include "content/units/unit_avatar.h"

namespace content {

engine::SpritePtr AvatarSprite(const std::string& name, Race race, const glm::vec4& color, int size) {
  auto texture = std::make_shared<engine::Texture>();
  texture->name = name;
  texture->width = texture->height = size;
  texture->pixels.PaintLater([name, race, color, size](engine::PixelBuffer::Bytes& out) {
    out = std::move(MakeUnitAvatar(name, race, color, size)->texture->pixels.bytes());
  });
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = name;
  sprite->texture = std::move(texture);
  return sprite;
}

}  // namespace content
