#include "platform/render/gl/gl_text.h"

#include <GL/glcorearb.h>
#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <vector>

#include "platform/engine/debug.h"
#include "platform/render/gl/gl_resources.h"

namespace engine::gl {

TextCache::~TextCache() {
  for (auto& [key, t] : _entries) glDeleteTextures(1, &t.texture);
  for (auto& [key, f] : _fonts)
    if (f) TTF_CloseFont(static_cast<TTF_Font*>(f));
  if (_ready) TTF_Quit();
}

bool TextCache::Init() {
  if (TTF_Init() != 0) {
    Debug::LogError(std::string("Text rendering off: ") + TTF_GetError());
    return false;
  }
  _ready = true;
  if (!Font(kDefaultFont, 16, false, false)) return false;
  return true;
}

void* TextCache::Font(const std::string& file, int pixelSize, bool bold, bool italic) {
  if (!_ready) return nullptr;
  const bool defaultFont = file.empty() || file == kDefaultFont;
  // DejaVu has a real bold face; other fonts get SDL_ttf's synthetic styles.
  std::string path = defaultFont ? (bold ? kDefaultBoldFont : kDefaultFont) : file;
  int style = (bold && !defaultFont ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0);
  auto key = std::make_tuple(path, pixelSize, style);
  if (auto it = _fonts.find(key); it != _fonts.end()) return it->second;
  if (_badFonts.count(path)) return defaultFont ? nullptr : Font({}, pixelSize, bold, italic);
  TTF_Font* f = TTF_OpenFont(path.c_str(), pixelSize);
  if (!f) {
    Debug::LogWarning("Cannot open font " + path + ": " + TTF_GetError());
    _badFonts[path] = true;
    return defaultFont ? nullptr : Font({}, pixelSize, bold, italic);
  }
  TTF_SetFontStyle(f, style);
  _fonts[key] = f;
  return f;
}

const TextTexture* TextCache::Get(const std::string& text, int pixelSize, bool bold, bool italic, int wrapWidth,
                                  const std::string& fontFile, int lineAlign) {
  if (text.empty() || !_ready) return nullptr;
  pixelSize = std::clamp(pixelSize, 4, 512);
  lineAlign = std::clamp(lineAlign, 0, 2);
  Key key{text, pixelSize, (bold ? 1 : 0) | (italic ? 2 : 0), std::max(wrapWidth, 0), fontFile, lineAlign};
  if (auto it = _entries.find(key); it != _entries.end()) {
    it->second.lastUsedFrame = _frame;
    return &it->second;
  }
  auto* font = static_cast<TTF_Font*>(Font(fontFile, pixelSize, bold, italic));
  if (!font) return nullptr;
  const SDL_Color white{255, 255, 255, 255};
  TTF_SetFontWrappedAlign(font, lineAlign == 1 ? TTF_WRAPPED_ALIGN_CENTER
                                : lineAlign == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                                 : TTF_WRAPPED_ALIGN_LEFT);
  // The wrapping renderer also breaks at newlines (a wrap length of 0: only there).
  const bool multiLine = wrapWidth > 0 || text.find('\n') != std::string::npos;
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
  t.texture = TextureCache::Upload(0, t.width, t.height, pixels.data());
  SDL_FreeSurface(rgba);
  return &(_entries[key] = t);
}

void TextCache::Collect(long frame, long keepFrames) {
  for (auto it = _entries.begin(); it != _entries.end();) {
    if (it->second.lastUsedFrame < frame - keepFrames) {
      glDeleteTextures(1, &it->second.texture);
      it = _entries.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine::gl
