#include "content/units/unit_avatar.h"

#include <algorithm>
#include <cmath>

namespace content {

namespace {
uint8_t Channel(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
}  // namespace

engine::SpritePtr MakeUnitAvatar(const std::string& name, Race race, const glm::vec4& color, int size) {
  auto texture = std::make_shared<engine::Texture>();
  texture->name = name;
  texture->width = texture->height = size;
  // Painted the first time anything reads the pixels: most kinds are never shown.
  texture->pixels.PaintLater([race, color, size](engine::PixelBuffer::Bytes& out) {
    out.assign(static_cast<size_t>(size * size * 4), 0);
    const float r = size * 0.5f;
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        float dx = x + 0.5f - r, dy = y + 0.5f - r;
        float d = std::sqrt(dx * dx + dy * dy) / r;  // 0 at the centre, 1 at the rim
        glm::vec4 c(0.0f);
        if (d <= 1.0f) c = d > 0.86f ? glm::vec4(glm::vec3(color) * 0.5f, 1.0f) : color;
        // The race mark: a head and shoulders for humans, a head with two horns for beasts.
        float hx = dx / r, hy = dy / r;  // rows run from the top
        bool mark = false;
        if (race == Race::Ranger) {
          mark = (hx * hx + (hy + 0.2f) * (hy + 0.2f) < 0.09f) || (hy > 0.25f && hy < 0.7f && std::abs(hx) < 0.45f - (0.7f - hy) * 0.3f);
        } else {
          mark = (hx * hx / 0.2f + (hy - 0.1f) * (hy - 0.1f) / 0.12f < 1.0f) ||
                 (hy < -0.15f && hy > -0.55f && std::abs(std::abs(hx) - 0.3f + (hy + 0.15f) * 0.3f) < 0.07f);
        }
        if (d <= 0.86f && mark) c = glm::vec4(0.97f, 0.95f, 0.9f, 1.0f);
        size_t i = static_cast<size_t>((y * size + x) * 4);
        out[i] = Channel(c.r);
        out[i + 1] = Channel(c.g);
        out[i + 2] = Channel(c.b);
        out[i + 3] = Channel(c.a);
      }
    }
  });
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = name;
  sprite->texture = texture;
  return sprite;
}

}  // namespace content
