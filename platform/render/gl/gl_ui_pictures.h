// The UI's pictures in the shared atlas: a texture an image shows is copied once into the
// atlas at the detail it is drawn at (itself, or a halved, quartered... copy for a picture
// drawn well below its size), so panels, icons and texts batch together. Pictures larger
// than kLargest either way, and pictures whose pixels change after they were stored (a
// playing clip), stay textures of their own: Get gives null for them.
#pragma once

#include <array>
#include <memory>
#include <unordered_map>

#include "platform/engine/texture.h"
#include "platform/render/gl/gl_atlas.h"

namespace engine::gl {

class UiPictures {
 public:
  static constexpr int kLargest = 512;
  static constexpr int kMaxLevel = 4;

  explicit UiPictures(Atlas& atlas) : _atlas(atlas) {}

  // The atlas slot of a texture at a level (clamped to the levels it has); null when the
  // texture is to be drawn as a texture of its own.
  const Atlas::Slot* Get(const TexturePtr& texture, int level);
  // The atlas was reset: every slot is gone.
  void Clear() { _entries.clear(); }
  // Forgets textures that are gone (their space returns at the next reset).
  void Collect();
  size_t size() const { return _entries.size(); }

 private:
  struct Entry {
    std::weak_ptr<Texture> texture;
    uint32_t revision = 0;
    bool changing = false;  // its pixels changed after they were stored: drawn on its own
    std::array<Atlas::Slot, kMaxLevel + 1> levels{};
  };
  Atlas& _atlas;
  std::unordered_map<const Texture*, Entry> _entries;
};

}  // namespace engine::gl
