#include "platform/render/gl/gl_ui_pictures.h"

#include <algorithm>

#include "platform/render/gl/atlas_layout.h"

namespace engine::gl {

const Atlas::Slot* UiPictures::Get(const TexturePtr& texture, int level) {
  if (!texture || texture->width <= 0 || texture->height <= 0) return nullptr;
  if (texture->width > kLargest || texture->height > kLargest) return nullptr;
  // A texture whose pixels do not match its size is left to the texture cache (drawn plain).
  if (texture->pixels.size() < static_cast<size_t>(texture->width) * texture->height * 4) return nullptr;
  auto it = _entries.find(texture.get());
  // A new texture at the address of a dead one starts afresh.
  if (it != _entries.end() && it->second.texture.lock() != texture) {
    _entries.erase(it);
    it = _entries.end();
  }
  if (it == _entries.end()) {
    Entry e;
    e.texture = texture;
    e.revision = texture->revision;
    it = _entries.emplace(texture.get(), e).first;
  }
  Entry& e = it->second;
  if (e.revision != texture->revision) e.changing = true;
  if (e.changing) return nullptr;
  // No level smaller than a couple of texels.
  while (level > 0 && (LevelSize(texture->width, level) < 2 || LevelSize(texture->height, level) < 2)) --level;
  level = std::clamp(level, 0, kMaxLevel);
  Atlas::Slot& slot = e.levels[level];
  if (!slot.texture) {
    const int w = LevelSize(texture->width, level), h = LevelSize(texture->height, level);
    std::vector<uint8_t> shrunk;
    const uint8_t* src = texture->pixels.data();
    if (level > 0) {
      shrunk = ShrinkPicture(src, texture->width, texture->height, level);
      src = shrunk.data();
    }
    const std::vector<uint8_t> texels = WithRim(src, w, h);
    slot = _atlas.Place(w + 2, h + 2, texels.data(), 1);
    if (!slot.texture) return nullptr;
  }
  return &slot;
}

void UiPictures::Collect() {
  for (auto it = _entries.begin(); it != _entries.end();)
    it = it->second.texture.expired() ? _entries.erase(it) : std::next(it);
}

}  // namespace engine::gl
