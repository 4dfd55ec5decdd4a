/*
 * Renders strings with SDL_ttf and keeps the pictures as GL textures, one per combination of text,
 * font, size, wrapping, alignment and look. Get() returns a cached picture or makes one: plain
 * text goes straight from SDL_ttf to Store(), while a look with outline or shadow goes through
 * Styled(), which layers several renderings on the CPU first. Store() trims the picture to its ink
 * and puts it in the shared atlas or, failing that, in a texture of its own. Init() must succeed
 * before text can be drawn, and Collect() drops pictures that have gone unused. Pointers from
 * Get() lead into the cache, so they must not be kept across Collect() or DropAtlasEntries().
 */
#include "platform/render/gl/gl_text.h"

#include <GL/glcorearb.h>
#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/engine/debug.h"
#include "platform/render/gl/gl_resources.h"

namespace engine::gl {

namespace {
// Alpha only, as the colour is chosen when it is painted. A width of 0 means the rendering failed.
struct Coverage {
  int width = 0, height = 0;
  std::vector<uint8_t> alpha;
};

// The glyphs' coverage of one rendering (white text), row by row from the top.
Coverage Render(TTF_Font* font, const std::string& text, bool multiLine, int wrapWidth) {
  const SDL_Color white{255, 255, 255, 255};
  SDL_Surface* s = multiLine ? TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white,
                                                              static_cast<Uint32>(std::max(wrapWidth, 0)))
                             : TTF_RenderUTF8_Blended(font, text.c_str(), white);
  Coverage c;
  if (!s) return c;
  // RGBA32 fixes the byte order as r, g, b, a on every platform, which is why the alpha is found
  // at x * 4 + 3 below.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  if (!rgba) return c;
  c.width = rgba->w;
  c.height = rgba->h;
  c.alpha.resize(static_cast<size_t>(c.width) * c.height);
  SDL_LockSurface(rgba);
  for (int y = 0; y < c.height; ++y) {
    // Rows are stepped by pitch, since a surface may pad its rows beyond width * 4 bytes.
    const uint8_t* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
    for (int x = 0; x < c.width; ++x) c.alpha[static_cast<size_t>(y) * c.width + x] = row[x * 4 + 3];
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return c;
}

// Paints `color` with the coverage placed at (ox, oy) over straight-alpha pixels.
void Over(std::vector<glm::vec4>& px, int width, int height, const Coverage& c, int ox, int oy, const glm::vec4& color) {
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x) {
      int tx = x + ox, ty = y + oy;
      if (tx < 0 || ty < 0 || tx >= width || ty >= height) continue;
      // Skipping zero coverage keeps `out` above 0 for the division below. Colours are weighted by
      // their alpha and divided by the total: white at 0.5 over black at 0.5 gives out = 0.5 + 0.5
      // * 0.5 = 0.75 and rgb = 0.5 / 0.75, about 0.67.
      float a = color.a * c.alpha[static_cast<size_t>(y) * c.width + x] / 255.0f;
      if (a <= 0.0f) continue;
      glm::vec4& d = px[static_cast<size_t>(ty) * width + tx];
      float out = a + d.a * (1.0f - a);
      glm::vec3 rgb = (glm::vec3(color) * a + glm::vec3(d) * d.a * (1.0f - a)) / out;
      d = glm::vec4(rgb, out);
    }
}

// A field that changes the picture has to be part of this string, or two looks would share one
// cached texture. Three decimals suffice for colours, because one step of an 8-bit channel is
// about 0.004.
std::string LookKey(const TextLook& l) {
  if (l.plain()) return {};
  char buf[160];
  std::snprintf(buf, sizeof buf, "%d %d %d %.3f %.3f %.3f %.3f %.3f %.3f %.3f %.3f %.3f %.3f %.3f %.3f", l.outline,
                l.shadow.x, l.shadow.y, l.fill.r, l.fill.g, l.fill.b, l.outlineColor.r, l.outlineColor.g,
                l.outlineColor.b, l.outlineColor.a, l.shadowColor.r, l.shadowColor.g, l.shadowColor.b,
                l.shadowColor.a, l.fill.a);
  return buf;
}
}  // namespace

// Pictures in the atlas are left alone, as their texture is the atlas's. Fonts must be closed
// before TTF_Quit() shuts the library down.
TextCache::~TextCache() {
  for (auto& [key, t] : _entries)
    if (t.own) glDeleteTextures(1, &t.texture);
  for (auto& [key, f] : _fonts)
    if (f) TTF_CloseFont(static_cast<TTF_Font*>(f));
  if (_ready) TTF_Quit();
}

bool TextCache::Init(Atlas& atlas) {
  _atlas = &atlas;
  if (TTF_Init() != 0) {
    Debug::LogError(std::string("Text rendering off: ") + TTF_GetError());
    return false;
  }
  // Set before the default font is tried, because Font() returns null until then. It also makes
  // the destructor call TTF_Quit() even if that font fails to open.
  _ready = true;
  if (!Font(kDefaultFont, 16, false, false)) return false;
  return true;
}

// Returns an open font that the cache owns, or null when even the default cannot be opened. A font
// that fails is replaced by the default through one recursive call; the empty name makes
// `defaultFont` true there, so it cannot recurse again.
void* TextCache::Font(const std::string& file, int pixelSize, bool bold, bool italic) {
  if (!_ready) return nullptr;
  const bool defaultFont = file.empty() || file == kDefaultFont;
  // DejaVu has a real bold face; other fonts get SDL_ttf's synthetic styles.
  std::string path = defaultFont ? (bold ? kDefaultBoldFont : kDefaultFont) : file;
  // The default font's bold comes from its own file, so adding the bold style too would thicken it
  // twice.
  int style = (bold && !defaultFont ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0);
  auto key = std::make_tuple(path, pixelSize, style);
  if (auto it = _fonts.find(key); it != _fonts.end()) return it->second;
  if (_badFonts.count(path)) return defaultFont ? nullptr : Font({}, pixelSize, bold, italic);
  TTF_Font* f = TTF_OpenFont(path.c_str(), pixelSize);
  if (!f) {
    Debug::LogWarning("Cannot open font " + path + ": " + TTF_GetError());
    // Recorded per path, not per size, so a bad file is tried and logged once instead of at every
    // request.
    _badFonts[path] = true;
    return defaultFont ? nullptr : Font({}, pixelSize, bold, italic);
  }
  TTF_SetFontStyle(f, style);
  _fonts[key] = f;
  return f;
}

// Null for empty text, before Init(), or when font or rendering fails; a failure is not cached, so
// the next call tries again.
const TextTexture* TextCache::Get(const std::string& text, int pixelSize, bool bold, bool italic, int wrapWidth,
                                  const std::string& fontFile, int lineAlign, const TextLook& look) {
  if (text.empty() || !_ready) return nullptr;
  // Clamped before the key is built, so that requests with the same result share an entry: sizes 2
  // and 4 both become 4.
  pixelSize = std::clamp(pixelSize, 4, 512);
  lineAlign = std::clamp(lineAlign, 0, 2);
  Key key{text, pixelSize, (bold ? 1 : 0) | (italic ? 2 : 0), std::max(wrapWidth, 0), fontFile, lineAlign,
          LookKey(look)};
  if (auto it = _entries.find(key); it != _entries.end()) {
    // Collect() judges age by this, so a text asked for regularly stays cached.
    it->second.lastUsedFrame = _frame;
    return &it->second;
  }
  auto* font = static_cast<TTF_Font*>(Font(fontFile, pixelSize, bold, italic));
  if (!font) return nullptr;
  const SDL_Color white{255, 255, 255, 255};
  // The alignment is state of the font object, which texts of the same face and size share, so it
  // is set before each rendering.
  TTF_SetFontWrappedAlign(font, lineAlign == 1 ? TTF_WRAPPED_ALIGN_CENTER
                                : lineAlign == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                                 : TTF_WRAPPED_ALIGN_LEFT);
  // The wrapping renderer also breaks at newlines (a wrap length of 0: only there).
  const bool multiLine = wrapWidth > 0 || text.find('\n') != std::string::npos;
  if (!look.plain()) return Styled(key, font, text, multiLine, wrapWidth, look);
  SDL_Surface* s = multiLine ? TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white,
                                                              static_cast<Uint32>(std::max(wrapWidth, 0)))
                             : TTF_RenderUTF8_Blended(font, text.c_str(), white);
  if (!s) return nullptr;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  if (!rgba) return nullptr;
  std::vector<uint8_t> pixels(static_cast<size_t>(rgba->w) * rgba->h * 4);
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y)
    std::copy_n(static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                static_cast<size_t>(rgba->w) * 4, pixels.data() + static_cast<size_t>(y) * rgba->w * 4);
  SDL_UnlockSurface(rgba);
  TextTexture t;
  t.width = rgba->w;
  t.height = rgba->h;
  t.lastUsedFrame = _frame;
  Store(t, pixels.data());
  SDL_FreeSurface(rgba);
  return &(_entries[key] = t);
}

// Builds the picture from back to front: shadow, outline, fill. The pads record how far the
// picture reaches beyond the bare text on each side, so a caller can place the text itself where a
// plain one would be.
const TextTexture* TextCache::Styled(const Key& key, void* fontPtr, const std::string& text, bool multiLine,
                                     int wrapWidth, const TextLook& look) {
  auto* font = static_cast<TTF_Font*>(fontPtr);
  Coverage fill = Render(font, text, multiLine, wrapWidth);
  if (fill.width == 0) return nullptr;
  const int o = std::clamp(look.outline, 0, 32);
  Coverage outline;
  if (o > 0) {
    TTF_SetFontOutline(font, o);
    outline = Render(font, text, multiLine, wrapWidth);
    // The font is cached and shared, so an outline left on would appear in the next text drawn
    // with it.
    TTF_SetFontOutline(font, 0);
  }
  // The shadow is cast by the outlined shape when there is one. If the outline could not be
  // rendered, the fill takes its place and needs no inset.
  const Coverage& silhouette = outline.width > 0 ? outline : fill;
  const int inset = outline.width > 0 ? o : 0;
  // The shadow's offset in picture rows (down is +).
  const int sx = look.shadowColor.a > 0 ? look.shadow.x : 0, sy = look.shadowColor.a > 0 ? -look.shadow.y : 0;
  // A shadow to the left or above needs room there, so the text moves over instead: sx = -3 gives
  // baseX = 3 and the shadow starts at column 0. With sx = 3 the text stays at 0 and the room is
  // added on the right.
  const int baseX = std::max(0, -sx), baseY = std::max(0, -sy);
  const int width = silhouette.width + std::abs(sx), height = silhouette.height + std::abs(sy);
  std::vector<glm::vec4> px(static_cast<size_t>(width) * height, glm::vec4(0.0f));
  if (look.shadowColor.a > 0) Over(px, width, height, silhouette, baseX + sx, baseY + sy, look.shadowColor);
  if (outline.width > 0) Over(px, width, height, outline, baseX, baseY, look.outlineColor);
  // The outline rendering is larger by `o` on each side, so the fill is moved in by that much to
  // sit centred. It is painted opaque, whatever the alpha in look.fill.
  Over(px, width, height, fill, baseX + inset, baseY + inset, glm::vec4(glm::vec3(look.fill), 1.0f));
  std::vector<uint8_t> rgba(px.size() * 4);
  for (size_t i = 0; i < px.size(); ++i)
    for (int k = 0; k < 4; ++k) rgba[i * 4 + k] = static_cast<uint8_t>(std::lround(std::clamp(px[i][k], 0.0f, 1.0f) * 255));
  TextTexture t;
  t.width = width;
  t.height = height;
  t.padLeft = baseX + inset;
  t.padTop = baseY + inset;
  // For a 40 wide fill, a 44 wide outline (o = 2) and sx = 3, the width is 47, padLeft is 2 and
  // padRight is 47 - 2 - 40 = 5.
  t.padRight = width - t.padLeft - fill.width;
  t.padBottom = height - t.padTop - fill.height;
  t.lastUsedFrame = _frame;
  Store(t, rgba.data());
  return &(_entries[key] = t);
}

namespace {
// Texts larger than this get a texture of their own (a wrapped label is as wide as its box).
constexpr int kLargestWidth = 1024, kLargestHeight = 512;
}  // namespace

// Needs t.width and t.height set to the size of the pixels given; fills in the ink rectangle, the
// texture, its uv range and `own`. The full size stays in t.width and t.height, so layout does not
// depend on the trimming.
void TextCache::Store(TextTexture& t, const uint8_t* rgbaTopRows) {
  // The ink's bounds (rows from the top here), with a texel of see-through margin so the
  // filtering at its edge fades as the whole picture did.
  int x0 = t.width, x1 = -1, y0 = t.height, y1 = -1;
  for (int y = 0; y < t.height; ++y)
    for (int x = 0; x < t.width; ++x)
      if (rgbaTopRows[(static_cast<size_t>(y) * t.width + x) * 4 + 3]) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
      }
  if (x1 < 0) x0 = x1 = y0 = y1 = 0;  // nothing drawn (spaces): one texel
  x0 = std::max(0, x0 - 1);
  y0 = std::max(0, y0 - 1);
  x1 = std::min(t.width - 1, x1 + 1);
  y1 = std::min(t.height - 1, y1 + 1);
  t.inkX = x0;
  t.inkWidth = x1 - x0 + 1;
  t.inkHeight = y1 - y0 + 1;
  // Measured from the bottom, unlike y0 and y1: in a picture 20 high whose last ink row is 15,
  // inkY is 20 - 1 - 15 = 4.
  t.inkY = t.height - 1 - y1;
  // Rows flipped: the texture's row 0 is the ink's bottom row.
  std::vector<uint8_t> flipped(static_cast<size_t>(t.inkWidth) * t.inkHeight * 4);
  const size_t row = static_cast<size_t>(t.inkWidth) * 4;
  for (int y = 0; y < t.inkHeight; ++y)
    std::copy_n(rgbaTopRows + (static_cast<size_t>(y1 - y) * t.width + x0) * 4, row, flipped.data() + y * row);
  if (t.inkWidth <= kLargestWidth && t.inkHeight <= kLargestHeight && _atlas) {
    // The ink's margin is see-through and the atlas leaves a gap between entries, so
    // neighbours never filter into a text.
    const Atlas::Slot slot = _atlas->Place(t.inkWidth, t.inkHeight, flipped.data());
    // A slot without a texture means the atlas did not take the picture, and it falls through to a
    // texture of its own.
    if (slot.texture) {
      t.own = false;
      t.texture = slot.texture;
      t.uv0 = slot.uv0;
      t.uv1 = slot.uv1;
      return;
    }
  }
  // Uploaded as rows from the top: the flipped rows are flipped back.
  std::vector<uint8_t> ink(flipped.size());
  for (int y = 0; y < t.inkHeight; ++y)
    std::copy_n(flipped.data() + static_cast<size_t>(t.inkHeight - 1 - y) * row, row, ink.data() + y * row);
  t.own = true;
  t.texture = TextureCache::Upload(0, t.inkWidth, t.inkHeight, ink.data());
  t.uv0 = {0.0f, 0.0f};
  t.uv1 = {1.0f, 1.0f};
}

// With frame 100 and keepFrames 60, an entry last used in frame 39 goes and one from frame 40
// stays. For an atlas picture only the entry is dropped; its place in the atlas is not given back
// here.
void TextCache::Collect(long frame, long keepFrames) {
  for (auto it = _entries.begin(); it != _entries.end();) {
    if (it->second.lastUsedFrame < frame - keepFrames) {
      if (it->second.own) glDeleteTextures(1, &it->second.texture);
      it = _entries.erase(it);
    } else {
      ++it;
    }
  }
}

// Forgets the pictures whose uv ranges point into the atlas; the next Get() for such a text
// renders and places it anew. Texts with their own texture are unaffected and stay.
void TextCache::DropAtlasEntries() {
  for (auto it = _entries.begin(); it != _entries.end();) it = it->second.own ? std::next(it) : _entries.erase(it);
}

}  // namespace engine::gl
