// The UI canvases, drawn last in window pixels: images (sprites, raw textures, filled
// bars and radial fills), texts, the pressed and disabled looks of controls, canvas-group
// alpha and the clipping of masks and scroll views.
#include <GL/glcorearb.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/gui/rect_transform.h"
#include "platform/gui/canvas.h"
#include "platform/gui/graphic.h"
#include "platform/gui/selectable.h"
#include "platform/render/gl/gl_render_backend.h"

namespace engine {

namespace {
constexpr float kPressedShade = 0.78f;
constexpr float kDisabledShade = 0.55f;
constexpr float kDisabledAlpha = 0.6f;
constexpr float kPi = 3.14159265f;

// The control a graphic shows: one on its object or its parent whose target it is.
const Selectable* ControlOf(const Graphic* g) {
  const GameObject* go = g->gameObject();
  for (int hop = 0; go && hop < 2; ++hop) {
    if (auto* s = go->GetComponent<Selectable>()) {
      const Graphic* target = s->targetGraphic.Get();
      if (target == g || (!target && hop == 0)) return s;
    }
    Transform* p = go->transform()->parent();
    go = p ? p->gameObject() : nullptr;
  }
  return nullptr;
}

glm::vec4 LookOf(const Graphic* g, float alpha, const Selectable* s) {
  glm::vec4 c(glm::vec3(g->color), alpha);
  if (s) {
    if (!s->IsInteractable()) {
      float grey = (c.r + c.g + c.b) / 3.0f;
      c = glm::vec4(glm::mix(glm::vec3(c), glm::vec3(grey), 0.5f) * kDisabledShade, c.a * kDisabledAlpha);
    } else if (s->IsPressed() && !s->pressedSprite) {
      c = glm::vec4(glm::vec3(c) * kPressedShade, c.a);
    }
  }
  return c;
}

// How far a graphic sinks (canvas units): the other graphics of a pressed skinned
// control (its label, its icons) go down with its face.
float SinkOf(const Graphic* g) {
  const GameObject* go = g->gameObject();
  for (int hop = 0; go && hop < 4; ++hop) {
    if (auto* s = go->GetComponent<Selectable>())
      return s->pressedSink > 0.0f && s->IsPressed() && s->targetGraphic.Get() != g ? s->pressedSink : 0.0f;
    Transform* p = go->transform()->parent();
    go = p ? p->gameObject() : nullptr;
  }
  return 0.0f;
}

gl::ClipRect ToClip(const UiRect& r) {
  int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
  int x1 = static_cast<int>(std::ceil(r.x + r.width)), y1 = static_cast<int>(std::ceil(r.y + r.height));
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// The point where a ray from the rectangle's centre at `angle` (radians, clockwise from
// up) leaves it.
glm::vec2 EdgePoint(const glm::vec2& c, const glm::vec2& half, float angle) {
  glm::vec2 d{std::sin(angle), std::cos(angle)};
  float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e30f;
  float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e30f;
  return c + d * std::min(tx, ty);
}
// The turn of an image about the screen axis (radians, counter-clockwise): its own
// object's rotation about z. Rectangles are laid out unturned; only the picture turns.
float TurnOf(const Image* image) {
  float degrees = image->gameObject()->transform()->localEulerAngles().z;
  if (std::abs(std::remainder(degrees, 360.0f)) < 0.01f) return 0.0f;
  return degrees * kPi / 180.0f;
}
}  // namespace

void GlRenderBackend::DrawSliced(glm::vec2 min, glm::vec2 max, glm::vec2 uv0, glm::vec2 uv1, glm::vec2 pixels,
                                 const glm::vec4& border, float scale, const glm::vec4& color) {
  // Border widths on screen; when the rectangle is smaller than both borders they shrink
  // together, so corners never overlap.
  glm::vec2 lo{border.x * scale, border.y * scale}, hi{border.z * scale, border.w * scale};
  const glm::vec2 size = max - min;
  for (int k = 0; k < 2; ++k) {
    float sum = lo[k] + hi[k];
    if (sum > size[k] && sum > 0) {
      lo[k] *= size[k] / sum;
      hi[k] *= size[k] / sum;
    }
  }
  const glm::vec2 uvPerPixel = (uv1 - uv0) / pixels;
  const float xs[4] = {min.x, min.x + lo.x, max.x - hi.x, max.x};
  const float ys[4] = {min.y, min.y + lo.y, max.y - hi.y, max.y};
  const float us[4] = {uv0.x, uv0.x + border.x * uvPerPixel.x, uv1.x - border.z * uvPerPixel.x, uv1.x};
  const float vs[4] = {uv0.y, uv0.y + border.y * uvPerPixel.y, uv1.y - border.w * uvPerPixel.y, uv1.y};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
      _batch.Rect({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, color, {us[i], vs[j]}, {us[i + 1], vs[j + 1]});
    }
}

void GlRenderBackend::BindUiPicture(const TexturePtr& texture, float texelsPerPixel, bool wholeTexture,
                                    glm::vec2& uv0, glm::vec2& uv1) {
  if (!texture) {
    // Untextured: the white block of the atlas page bound, so it stays in the batch.
    _batch.SetTexture(_atlas.IsPage(_batch.texture()) ? _batch.texture() : _atlas.AnyPage());
    uv0 = uv1 = gl::Atlas::WhiteUv();
    return;
  }
  // A sprite cut from a sheet is stored at full detail: a smaller copy would blend its
  // neighbours on the sheet into its edges.
  const int level = wholeTexture ? gl::LevelFor(texelsPerPixel, gl::UiPictures::kMaxLevel) : 0;
  if (const gl::Atlas::Slot* slot = _pictures.Get(texture, level)) {
    _batch.SetTexture(slot->texture);
    const glm::vec2 span = slot->uv1 - slot->uv0;
    uv0 = slot->uv0 + uv0 * span;
    uv1 = slot->uv0 + uv1 * span;
    return;
  }
  _batch.SetTexture(_textures.Get(texture));
}

void GlRenderBackend::DrawCanvases() {
  _batch.Begin(PixelProjection());
  CollectUiDrawList(_uiItems);
  for (const UiDrawItem& item : _uiItems) {
    if (item.alpha <= 0.0f) continue;
    if (item.screenRect.width <= 0 || item.screenRect.height <= 0) continue;
    if (item.clipped) {
      gl::ClipRect clip = ToClip(item.clipRect);
      if (clip.width == 0 || clip.height == 0) continue;
      _batch.SetClip(clip);
    } else {
      _batch.SetClip(std::nullopt);
    }
    const Selectable* control = ControlOf(item.graphic);
    const glm::vec4 color = LookOf(item.graphic, item.alpha, control);
    const float scale = item.canvas ? item.canvas->scaleFactor() : 1.0f;
    UiRect r = item.screenRect;
    r.y -= SinkOf(item.graphic) * scale;
    ++_stats.uiItems;

    if (auto* image = dynamic_cast<const Image*>(item.graphic)) {
      const SpritePtr& sprite = control && control->pressedSprite && control->IsPressed() &&
                                        control->targetGraphic.Get() == item.graphic
                                    ? control->pressedSprite
                                    : image->sprite;
      TexturePtr tex = sprite ? sprite->texture : image->texture;
      glm::vec2 uv0{0, 0}, uv1{1, 1};
      float pw = tex ? static_cast<float>(tex->width) : 0, ph = tex ? static_cast<float>(tex->height) : 0;
      if (sprite && tex && tex->width > 0 && tex->height > 0) {
        const glm::vec4& sr = sprite->rect;
        if (sr.z > 0 && sr.w > 0) {
          // Sprite rectangles count from the texture's bottom left.
          uv0 = {sr.x / tex->width, sr.y / tex->height};
          uv1 = {(sr.x + sr.z) / tex->width, (sr.y + sr.w) / tex->height};
          pw = sr.z;
          ph = sr.w;
        }
      }
      glm::vec2 min = r.min(), max = r.max();
      if (image->preserveAspect && pw > 0 && ph > 0) {
        float s = std::min(r.width / pw, r.height / ph);
        glm::vec2 size{pw * s, ph * s};
        min = r.center() - size * 0.5f;
        max = min + size;
      }
      const bool sliced =
          image->type == ImageType::Sliced && sprite && tex && pw > 0 && ph > 0 && sprite->border != glm::vec4(0.0f);
      const float sliceScale = scale / std::max(image->pixelsPerUnitMultiplier, 0.01f);
      // How many of the picture's texels fall on a screen pixel: a sliced picture's edges
      // are drawn at the slice scale, anything else fills its rectangle.
      const float texelsPerPixel =
          sliced ? 1.0f / std::max(sliceScale, 1e-3f)
                 : std::max(pw / std::max(max.x - min.x, 1e-3f), ph / std::max(max.y - min.y, 1e-3f));
      const bool wholeTexture = !sprite || sprite->rect.z <= 0 || sprite->rect.w <= 0 ||
                                (sprite->rect == glm::vec4(0, 0, tex ? tex->width : 0, tex ? tex->height : 0));
      BindUiPicture(tex, texelsPerPixel, wholeTexture, uv0, uv1);
      if (sliced) {
        DrawSliced(min, max, uv0, uv1, {pw, ph}, sprite->border, sliceScale, color);
        continue;
      }
      const float fill = image->type == ImageType::Filled ? image->fillAmount() : 1.0f;
      if (fill <= 0.0f) continue;
      const float turn = TurnOf(image);
      if (fill >= 1.0f && turn != 0.0f) {
        // Turned about the rectangle's pivot (a needle, a spinner).
        glm::vec2 pivot = r.min() + (image->rectTransform() ? image->rectTransform()->pivot : glm::vec2(0.5f)) *
                                        glm::vec2(r.width, r.height);
        const float c = std::cos(turn), sn = std::sin(turn);
        auto at = [&](glm::vec2 p) {
          p -= pivot;
          return glm::vec3(pivot.x + p.x * c - p.y * sn, pivot.y + p.x * sn + p.y * c, 0.0f);
        };
        _batch.Quad({at(min), {uv0.x, uv0.y}, color}, {at({max.x, min.y}), {uv1.x, uv0.y}, color},
                    {at(max), {uv1.x, uv1.y}, color}, {at({min.x, max.y}), {uv0.x, uv1.y}, color});
      } else if (fill >= 1.0f) {
        _batch.Rect(min, max, color, uv0, uv1);
      } else if (image->fillMethod == FillMethod::Horizontal) {
        _batch.Rect(min, {min.x + (max.x - min.x) * fill, max.y}, color, uv0, {uv0.x + (uv1.x - uv0.x) * fill, uv1.y});
      } else if (image->fillMethod == FillMethod::Vertical) {
        _batch.Rect(min, {max.x, min.y + (max.y - min.y) * fill}, color, uv0, {uv1.x, uv0.y + (uv1.y - uv0.y) * fill});
      } else {
        // Radial: clockwise from the top, as a fan of thin slices.
        glm::vec2 c = (min + max) * 0.5f, half = (max - min) * 0.5f;
        auto uvAt = [&](const glm::vec2& p) { return uv0 + (p - min) / (max - min) * (uv1 - uv0); };
        const int slices = std::max(1, static_cast<int>(std::ceil(fill * 64)));
        for (int i = 0; i < slices; ++i) {
          float a0 = 2 * kPi * fill * i / slices, a1 = 2 * kPi * fill * (i + 1) / slices;
          glm::vec2 p0 = EdgePoint(c, half, a0), p1 = EdgePoint(c, half, a1);
          _batch.Triangle({{c, 0}, uvAt(c), color}, {{p1, 0}, uvAt(p1), color}, {{p0, 0}, uvAt(p0), color});
        }
      }
    } else if (auto* text = dynamic_cast<const Text*>(item.graphic)) {
      if (!_textReady || text->text.empty() || !item.canvas) continue;
      const int px = std::max(1, static_cast<int>(std::lround(text->fontSize * scale)));
      const bool bold = text->fontStyle == FontStyle::Bold || text->fontStyle == FontStyle::BoldAndItalic;
      const bool italic = text->fontStyle == FontStyle::Italic || text->fontStyle == FontStyle::BoldAndItalic;
      int a = static_cast<int>(text->alignment);
      gl::TextLook look;
      glm::vec4 tint = color;
      if (text->outlineWidth > 0.0f || text->shadowColor.a > 0.0f) {
        // Outline and shadow are baked into the text's picture with their colours; the
        // quad then carries only the pressed/disabled shade and the alpha.
        look.outline = text->outlineWidth > 0.0f ? std::max(1, static_cast<int>(std::lround(text->outlineWidth * scale))) : 0;
        look.fill = glm::vec4(glm::vec3(text->color), 1.0f);
        look.outlineColor = text->outlineColor;
        look.shadowColor = text->shadowColor;
        look.shadow = glm::ivec2(glm::round(text->shadowOffset * scale));
        glm::vec3 base = glm::max(glm::vec3(text->color), glm::vec3(1e-3f));
        tint = glm::vec4(glm::min(glm::vec3(color) / base, glm::vec3(1.0f)), color.a);
      }
      const gl::TextTexture* t =
          _texts.Get(text->text, px, bold, italic, static_cast<int>(r.width), text->font, a % 3, look);
      if (!t) continue;
      float fx = (a % 3) * 0.5f, fy = 1.0f - (a / 3) * 0.5f;
      // The outline and shadow grow the picture; its glyphs stay where plain text would be.
      glm::vec2 glyphs{static_cast<float>(t->width - t->padLeft - t->padRight),
                       static_cast<float>(t->height - t->padTop - t->padBottom)};
      glm::vec2 min{r.x + (r.width - glyphs.x) * fx - t->padLeft, r.y + (r.height - glyphs.y) * fy - t->padBottom};
      min = glm::round(min);
      const glm::vec2 inkMin = min + glm::vec2(static_cast<float>(t->inkX), static_cast<float>(t->inkY));
      _batch.SetTexture(t->texture);
      _batch.Rect(inkMin, inkMin + glm::vec2(static_cast<float>(t->inkWidth), static_cast<float>(t->inkHeight)), tint,
                  t->uv0, t->uv1);
    }
  }
  _batch.SetClip(std::nullopt);
  _batch.Flush();
}

}  // namespace engine
