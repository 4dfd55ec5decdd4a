// Text as textures: strings are rendered white with SDL2_ttf in the bundled DejaVu font
// (or a named TTF file) and stored once in the shared UI atlas (a large one in a texture
// of its own); the renderer tints them. Texts not used for a while are forgotten, so
// changing numbers do not pile up.
#pragma once

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/render/gl/gl_atlas.h"

namespace engine::gl {

struct TextTexture {
  unsigned texture = 0;       // an atlas page, or the text's own texture when large
  bool own = false;
  glm::vec2 uv0{0.0f}, uv1{1.0f};  // the stored rectangle (the ink) in the texture
  int width = 0, height = 0;  // pixels of the whole rendering, which places the text
  // The rectangle of the rendering that holds ink (pixels from its left and bottom): the
  // only part stored and drawn, so the empty rest of a wrapped label's box costs nothing.
  int inkX = 0, inkY = 0, inkWidth = 0, inkHeight = 0;
  // Pixels the outline and shadow add on each side of the glyphs.
  int padLeft = 0, padRight = 0, padTop = 0, padBottom = 0;
  long lastUsedFrame = 0;
};

// An outline (pixels; 0: none) and a drop shadow (offset in pixels, y up; a zero alpha:
// none), baked with their colours and the fill colour. The default: plain white glyphs.
struct TextLook {
  int outline = 0;
  glm::ivec2 shadow{0, 0};
  glm::vec4 fill{1.0f};
  glm::vec4 outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
  glm::vec4 shadowColor{0.0f};
  bool plain() const { return outline <= 0 && shadowColor.a <= 0.0f; }
};

class TextCache {
 public:
  static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr const char* kDefaultBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

  ~TextCache();
  // False (logged once) when SDL2_ttf or the font cannot be opened; texts are then skipped.
  // Texts are stored in `atlas`, which outlives the cache.
  bool Init(Atlas& atlas);

  // The texture of a string at a pixel size; wrapWidth > 0 breaks lines at that width,
  // each line placed by lineAlign (0 left, 1 centre, 2 right). Null for an empty string
  // or when no font is open.
  const TextTexture* Get(const std::string& text, int pixelSize, bool bold, bool italic, int wrapWidth,
                         const std::string& fontFile = {}, int lineAlign = 0, const TextLook& look = {});
  // Drops textures unused since `frame - keepFrames`.
  void Collect(long frame, long keepFrames = 120);
  // The atlas was reset: every text stored in it is gone.
  void DropAtlasEntries();
  void SetFrame(long frame) { _frame = frame; }
  size_t size() const { return _entries.size(); }

 private:
  void* Font(const std::string& file, int pixelSize, bool bold, bool italic);
  using Key = std::tuple<std::string, int, int, int, std::string, int, std::string>;
  const TextTexture* Styled(const Key& key, void* font, const std::string& text, bool multiLine, int wrapWidth,
                            const TextLook& look);

  // Places a rendered text (RGBA rows from the top) in the atlas (so texts and pictures
  // batch into few draw calls) or, when large, in a texture of its own.
  void Store(TextTexture& t, const uint8_t* rgbaTopRows);
  Atlas* _atlas = nullptr;

  bool _ready = false;
  long _frame = 0;
  // Key: text, size, style, wrap, font, align, and the look packed as text.
  std::map<Key, TextTexture> _entries;
  std::map<std::tuple<std::string, int, int>, void*> _fonts;  // file, size, style
  std::map<std::string, bool> _badFonts;
};

}  // namespace engine::gl
