/*
 * Works out a graphic's alpha through the canvas groups and sets an image's fill and size.
 */
#include "platform/gui/graphic.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/gui/canvas_group.h"
#include "platform/gui/rect_transform.h"

namespace engine {

float Graphic::EffectiveAlpha() const { return color.a * CanvasGroup::AlphaOf(gameObject()); }
RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

void Image::SetFillAmount(float amount) { _fillAmount = std::clamp(amount, 0.0f, 1.0f); }

void Image::SetNativeSize() {
  auto* rt = rectTransform();
  if (!rt) return;
  if (sprite) {
    // z and w are the width and height. A sprite without a positive area falls back to its whole
    // texture; with no picture at all, the size stays as it was.
    if (sprite->rect.z > 0 && sprite->rect.w > 0) rt->sizeDelta = {sprite->rect.z, sprite->rect.w};
    else if (sprite->texture) rt->sizeDelta = {float(sprite->texture->width), float(sprite->texture->height)};
  } else if (texture) {
    rt->sizeDelta = {float(texture->width), float(texture->height)};
  }
}

}  // namespace engine
