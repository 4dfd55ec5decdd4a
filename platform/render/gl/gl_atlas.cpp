/*
 * Packs pictures into shared GL textures and hands out slots that say where each one lies. Place
 * tries the newest page, opens another when that refuses, and uploads through Update. Slots stay
 * usable until Reset deletes the textures; the destructor calls Reset too, so a GL context must be
 * current then if pages exist.
 */
#include "platform/render/gl/gl_atlas.h"

#include <GL/glcorearb.h>

namespace engine::gl {

namespace {
constexpr int kWhite = 4;  // the white block's side, at each page's bottom left
}  // namespace

Atlas::~Atlas() { Reset(); }

// Adding a page may move the others in memory, so Page pointers and references taken earlier must
// not be used afterwards.
Atlas::Page& Atlas::NewPage() {
  Page page;
  // Cleared to see-through, so the gaps between entries read as nothing.
  std::vector<uint8_t> clear(static_cast<size_t>(kPageSize) * kPageSize * 4, 0);
  for (int y = 0; y < kWhite; ++y)
    for (int x = 0; x < kWhite; ++x)
      for (int k = 0; k < 4; ++k) clear[(static_cast<size_t>(y) * kPageSize + x) * 4 + k] = 255;
  glGenTextures(1, &page.texture);
  glBindTexture(GL_TEXTURE_2D, page.texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kPageSize, kPageSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, clear.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // The first spot on an empty page is (0, 0), just where the white texels were painted, so this
  // reserves them. It must come before the page is copied into _pages.
  page.packer.Place(kWhite, kWhite);
  _pages.push_back(page);
  return _pages.back();
}

Atlas::Slot Atlas::Place(int width, int height, const uint8_t* rgbaBottomRows, int rim) {
  Page* page = _pages.empty() ? nullptr : &_pages.back();
  // Only the last page is tried; room left on earlier pages stays unused.
  std::optional<ShelfPacker::Spot> spot = page ? page->packer.Place(width, height) : std::nullopt;
  if (!spot) {
    page = &NewPage();
    spot = page->packer.Place(width, height);
  }
  Slot slot;
  if (!spot) return slot;  // larger than a page: the caller keeps a texture of its own
  slot.texture = page->texture;
  slot.x = spot->x;
  slot.y = spot->y;
  slot.width = width;
  slot.height = height;
  const float n = static_cast<float>(kPageSize);
  // For a slot at x = 6, 34 wide with rim 1, u runs from 7/2048 to 39/2048, the 32 texels inside
  // the rim.
  slot.uv0 = {(slot.x + rim) / n, (slot.y + rim) / n};
  slot.uv1 = {(slot.x + width - rim) / n, (slot.y + height - rim) / n};
  Update(slot, rgbaBottomRows);
  return slot;
}

void Atlas::Update(const Slot& slot, const uint8_t* rgbaBottomRows) {
  // An empty slot, as Place returns on failure, is ignored. Otherwise the buffer must hold the
  // full width x height x 4 bytes, rim included.
  if (!slot.texture) return;
  glBindTexture(GL_TEXTURE_2D, slot.texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, slot.x, slot.y, slot.width, slot.height, GL_RGBA, GL_UNSIGNED_BYTE, rgbaBottomRows);
}

// Texel position (2, 2) is where the block's four inner texels meet, so linear filtering reads
// nothing but white.
glm::vec2 Atlas::WhiteUv() { return glm::vec2(kWhite * 0.5f / kPageSize); }

bool Atlas::IsPage(unsigned texture) const {
  for (const Page& p : _pages)
    if (p.texture == texture) return true;
  return false;
}

unsigned Atlas::AnyPage() { return _pages.empty() ? NewPage().texture : _pages.front().texture; }

void Atlas::Reset() {
  for (Page& p : _pages) glDeleteTextures(1, &p.texture);
  _pages.clear();
}

}  // namespace engine::gl
