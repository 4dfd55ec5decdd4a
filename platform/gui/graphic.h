// Graphics: the UI elements that draw and take pointer hits. Image shows a sprite or a
// texture tinted by a colour (white with no picture: a plain rectangle), optionally
// filled in part; Text shows a string. The renderer reads them through CollectUiDrawList.
#pragma once

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/engine/component.h"
#include "platform/engine/text_anchor.h"
#include "platform/engine/texture.h"

namespace engine {

class RectTransform;

class Graphic : public Behaviour {
 public:
  glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
  // false: pointers pass through this element.
  bool raycastTarget = true;

  float alpha() const { return color.a; }
  void SetAlpha(float a) { color.a = a; }
  // colour alpha times the canvas groups above.
  float EffectiveAlpha() const;
  RectTransform* rectTransform() const;
};

enum class ImageType { Simple, Filled, Sliced };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
 public:
  SpritePtr sprite;
  // Shown when there is no sprite (a raw image).
  TexturePtr texture;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  bool preserveAspect = false;
  // Sliced: sprite pixels per canvas unit of the border (2: borders drawn half size).
  float pixelsPerUnitMultiplier = 1.0f;

  float fillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount);
  // Sizes the element to its picture's pixels.
  void SetNativeSize();

 private:
  float _fillAmount = 1.0f;
};

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

class Text : public Graphic {
 public:
  std::string text;
  int fontSize = 40;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  FontStyle fontStyle = FontStyle::Normal;
  std::string font;  // empty: the UI font
  // An outline around the glyphs (canvas units; 0: none) and a drop shadow of the
  // outlined text (offset in canvas units, y up; a zero alpha: none).
  glm::vec4 outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
  float outlineWidth = 0.0f;
  glm::vec4 shadowColor{0.0f, 0.0f, 0.0f, 0.0f};
  glm::vec2 shadowOffset{0.0f, -4.0f};
};

}  // namespace engine
