// The UI atlas: large RGBA pages shared by the UI's pictures and every text, so a screen of
// panels, icons and labels draws in a few calls instead of one per texture. Each page
// begins with a white block, so untextured quads draw in the same batch. Space is not
// reused piecemeal: when the pages outgrow their budget, their users drop every entry and
// the atlas starts afresh (Reset), and what is on screen is stored again on the next frame.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/render/gl/atlas_layout.h"

namespace engine::gl {

class Atlas {
 public:
  static constexpr int kPageSize = 2048;
  // More pages than this ask for a reset at the next collection.
  static constexpr int kPageBudget = 2;

  struct Slot {
    unsigned texture = 0;  // the page
    int x = 0, y = 0, width = 0, height = 0;  // texels, rim included
    glm::vec2 uv0{0.0f}, uv1{0.0f};           // the picture inside its rim
  };

  Atlas() = default;
  Atlas(const Atlas&) = delete;
  Atlas& operator=(const Atlas&) = delete;
  ~Atlas();

  // Stores width x height texels given from the bottom row up; `rim` texels on each side
  // are the picture's filtering margin, left out of the slot's uvs. A new page when the
  // current one is full. Needs a current GL context.
  Slot Place(int width, int height, const uint8_t* rgbaBottomRows, int rim = 0);
  // Writes new texels of the same size into a slot.
  static void Update(const Slot& slot, const uint8_t* rgbaBottomRows);

  // The middle of the white block, the same on every page.
  static glm::vec2 WhiteUv();
  bool IsPage(unsigned texture) const;
  // A page to draw untextured quads from when no page is bound (made when none is yet).
  unsigned AnyPage();
  size_t pageCount() const { return _pages.size(); }
  bool overBudget() const { return _pages.size() > static_cast<size_t>(kPageBudget); }
  // Drops every page: every slot handed out is gone.
  void Reset();

 private:
  struct Page {
    unsigned texture = 0;
    ShelfPacker packer{kPageSize};
  };
  Page& NewPage();
  std::vector<Page> _pages;
};

}  // namespace engine::gl
