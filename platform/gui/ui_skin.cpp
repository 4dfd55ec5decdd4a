/*
 * Turns picture names into sprites and dresses UI objects with them. A name is looked up in the
 * per-engine cache first; on a miss its pixels come from an image file or the painter, its
 * nine-slice cut is applied, and the finished sprite is registered and cached for later callers.
 * Buttons and panels compose their picture names from enum values, so those strings must agree
 * with the names in SkinPictures. The builders add components to an object and then style them,
 * with MakeButton going through AddButton, SetButtonColor and AddLabel in turn.
 */
#include "platform/gui/ui_skin.h"

#include <cstdint>
#include <map>
#include <vector>

#include "platform/engine/debug.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/resources.h"
#include "platform/gui/graphic.h"
#include "platform/gui/rect_transform.h"
#include "platform/gui/selectable.h"
#include "platform/gui/skin_painter.h"
#include "platform/image/image_codec.h"
#include "platform/image/sprite_assets.h"

namespace engine {

namespace {
// Held as an engine subsystem, so the cached sprites belong to the running engine and not to the
// process.
struct SkinSprites {
  std::map<std::string, SpritePtr> byName;
};

// The result is the middle of a picture name, as in "ButtonBluePressed". A value outside the enum
// falls back to green.
const char* ColorName(SkinColor c) {
  switch (c) {
    case SkinColor::Green: return "Green";
    case SkinColor::Blue: return "Blue";
    case SkinColor::Orange: return "Orange";
    case SkinColor::Red: return "Red";
    case SkinColor::Purple: return "Purple";
    case SkinColor::Yellow: return "Yellow";
    case SkinColor::Grey: return "Grey";
  }
  return "Green";
}

// These are whole picture names, and Light is plain "Panel", which is also the fallback.
const char* PanelName(PanelStyle s) {
  switch (s) {
    case PanelStyle::Light: return "Panel";
    case PanelStyle::Dark: return "PanelDark";
    case PanelStyle::Inset: return "PanelInset";
    case PanelStyle::Pill: return "Pill";
    case PanelStyle::BarBack: return "BarBack";
    case PanelStyle::BarFill: return "BarFill";
  }
  return "Panel";
}

// A designer's picture may come with "<name>.json" {"border":[l,b,r,t],"lip":n}; without
// one, the generated picture's cut is scaled to the file's size.
void ApplyCut(Sprite& sprite, const SkinPictureInfo& info, const std::string& path) {
  const Texture& t = *sprite.texture;
  // Left and right scale with the width, bottom and top with the height. A 20 pixel left border on
  // a 128 wide picture becomes 40 for a 256 wide file.
  float sx = static_cast<float>(t.width) / static_cast<float>(info.width);
  float sy = static_cast<float>(t.height) / static_cast<float>(info.height);
  sprite.border = {info.border.x * sx, info.border.y * sy, info.border.z * sx, info.border.w * sy};
  if (auto file = Resources::ResolveFile(path, {".json"}); file && file->extension() == ".json") {
    auto doc = Resources::LoadJson(path);
    // The border is taken whole or not at all: four entries, each a number. Otherwise the scaled
    // cut set above stays and a warning is logged.
    if (doc && doc->is_object() && doc->contains("border") && (*doc)["border"].is_array() &&
        (*doc)["border"].size() == 4) {
      const auto& b = (*doc)["border"];
      bool numbers = true;
      for (const auto& v : b) numbers = numbers && v.is_number();
      if (numbers) {
        sprite.border = {b[0].get<float>(), b[1].get<float>(), b[2].get<float>(), b[3].get<float>()};
        return;
      }
    }
    Debug::LogWarning("Skin picture cut '" + path + ".json' ignored: expected {\"border\":[left,bottom,right,top]}");
  }
}

// The picture's pixels scaled (nearest pixel) to w x h.
void StretchInto(const Texture& from, std::vector<uint8_t>& to, int w, int h) {
  // When the source holds fewer bytes than its size calls for, the target is left untouched, since
  // the loop would read past the end.
  const std::vector<uint8_t>& src = from.pixels;
  if (from.width <= 0 || from.height <= 0 || src.size() < static_cast<size_t>(from.width) * from.height * 4) return;
  to.assign(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0);
  for (int y = 0; y < h; ++y) {
    // The product is 64-bit so large sizes don't overflow, and rounding down keeps the index in
    // range: stretching 128 rows to 256, row 255 reads 255 * 128 / 256 = 127, the last one.
    const int sy = static_cast<int>(static_cast<int64_t>(y) * from.height / h);
    for (int x = 0; x < w; ++x) {
      const int sx = static_cast<int>(static_cast<int64_t>(x) * from.width / w);
      const size_t s4 = (static_cast<size_t>(sy) * from.width + sx) * 4, d4 = (static_cast<size_t>(y) * w + x) * 4;
      for (int k = 0; k < 4; ++k) to[d4 + k] = src[s4 + k];
    }
  }
}

// A name without a picture gives 0, meaning no sink and no label shift.
float LipOf(const std::string& name) {
  const SkinPictureInfo* info = FindSkinPicture(name);
  return info ? info->lip : 0.0f;
}
}  // namespace

// Callers asking for the same name share one sprite object, so changing its border or rect changes
// it for all of them. An unknown name isn't cached and warns again on each call.
SpritePtr UiSkin::Sprite(const std::string& name) {
  auto& cache = Engine::Get().Subsystem<SkinSprites>().byName;
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  const SkinPictureInfo* info = FindSkinPicture(name);
  if (!info) {
    Debug::LogWarning("The UI skin has no picture '" + name + "'");
    return nullptr;
  }
  const std::string path = std::string(kPath) + name;
  TexturePtr texture;
  if (auto file = Resources::ResolveFile(path, {".png", ".jpg", ".jpeg"}); file && file->extension() != "") {
    // Decoded when first drawn (the headless program draws none). A file that turns out
    // not to decode then shows the painted picture at the file's size.
    const std::string where = file->string();
    // The callback can run long after this function has returned, so it captures both strings by
    // value. It fills the pixels at the file's size because the rect and cut below are already
    // based on that size.
    texture = LoadImageFileOnFirstRead(where, [name, where](std::vector<uint8_t>& pixels, int w, int h) {
      Debug::LogError("Skin picture '" + where + "' could not be decoded; painting it");
      if (TexturePtr painted = PaintSkinPicture(name)) StretchInto(*painted, pixels, w, h);
    });
    if (!texture) Debug::LogError("Skin picture '" + where + "' could not be decoded; painting it");
  }
  // Without the generated folder (a bare test build) the picture is painted here.
  if (!texture) texture = PaintSkinPicture(name);
  // Qualified because inside UiSkin the bare name Sprite means this function.
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = path;
  sprite->texture = texture;
  sprite->rect = {0, 0, static_cast<float>(texture->width), static_cast<float>(texture->height)};
  // Cut before registering and caching, so nobody can fetch the sprite with its border still
  // unset.
  ApplyCut(*sprite, *info, path);
  SpriteAssets::Register(path, sprite);
  cache[name] = sprite;
  return sprite;
}

SpritePtr UiSkin::ButtonSprite(SkinColor color, bool pressed) {
  return Sprite(std::string("Button") + ColorName(color) + (pressed ? "Pressed" : ""));
}

glm::vec4 UiSkin::ColorOf(SkinColor color) {
  switch (color) {
    case SkinColor::Green: return {0.36f, 0.80f, 0.22f, 1.0f};
    case SkinColor::Blue: return {0.2f, 0.6f, 1.0f, 1.0f};
    case SkinColor::Orange: return {1.0f, 0.58f, 0.1f, 1.0f};
    case SkinColor::Red: return {0.95f, 0.28f, 0.26f, 1.0f};
    case SkinColor::Purple: return {0.62f, 0.38f, 0.95f, 1.0f};
    case SkinColor::Yellow: return {1.0f, 0.8f, 0.16f, 1.0f};
    case SkinColor::Grey: return {0.6f, 0.64f, 0.72f, 1.0f};
  }
  return {1, 1, 1, 1};
}

Image* UiSkin::AddPanel(GameObject* go, PanelStyle style) {
  auto* image = go->AddComponent<Image>();
  image->sprite = Sprite(PanelName(style));
  image->type = ImageType::Sliced;
  return image;
}

Button* UiSkin::AddButton(GameObject* go, SkinColor color) {
  // An Image already on the object is reused and keeps its other settings; its sprite and colour
  // are replaced below.
  auto* image = go->GetComponent<Image>();
  if (!image) image = go->AddComponent<Image>();
  image->type = ImageType::Sliced;
  auto* button = go->AddComponent<Button>();
  // Must be set before SetButtonColor, which reaches the image through it.
  button->targetGraphic = image;
  SetButtonColor(button, color);
  return button;
}

void UiSkin::SetButtonColor(Button* button, SkinColor color) {
  // With no target, or one that isn't an Image, the face is skipped but the pressed picture and
  // sink are still set.
  if (auto* image = dynamic_cast<Image*>(button->targetGraphic.Get())) {
    image->sprite = ButtonSprite(color, false);
    // The colour is already in the picture, so the tint goes back to white; alpha is kept so a
    // faded button stays faded.
    image->color = {1, 1, 1, image->color.a};
  }
  button->pressedSprite = ButtonSprite(color, true);
  button->pressedSink = LipOf(std::string("Button") + ColorName(color));
}

// Restyling keeps the text's alpha but always makes it bold.
void UiSkin::StyleText(Text* text, TextStyle style) {
  text->fontStyle = FontStyle::Bold;
  switch (style) {
    case TextStyle::Light:
      text->color = {1, 1, 1, text->color.a};
      text->outlineColor = {0.1f, 0.07f, 0.16f, 1.0f};
      text->outlineWidth = 4.0f;
      text->shadowColor = {0.0f, 0.0f, 0.0f, 0.35f};
      text->shadowOffset = {0.0f, -5.0f};
      break;
    case TextStyle::Dark:
      text->color = {0.36f, 0.22f, 0.12f, text->color.a};
      // Zero width and zero shadow alpha hide both effects, so an outline colour or shadow offset
      // left from an earlier style doesn't show.
      text->outlineWidth = 0.0f;
      text->shadowColor = {1.0f, 1.0f, 1.0f, 0.0f};
      break;
    case TextStyle::Title:
      text->color = {1, 1, 1, text->color.a};
      text->outlineColor = {0.12f, 0.08f, 0.2f, 1.0f};
      text->outlineWidth = 7.0f;
      text->shadowColor = {0.0f, 0.0f, 0.0f, 0.45f};
      text->shadowOffset = {0.0f, -9.0f};
      break;
    case TextStyle::Gold:
      text->color = {1.0f, 0.86f, 0.25f, text->color.a};
      text->outlineColor = {0.3f, 0.15f, 0.02f, 1.0f};
      text->outlineWidth = 4.0f;
      text->shadowColor = {0.0f, 0.0f, 0.0f, 0.35f};
      text->shadowOffset = {0.0f, -5.0f};
      break;
  }
}

Text* UiSkin::AddLabel(GameObject* parent, const std::string& name, const std::string& text, int fontSize,
                       TextStyle style) {
  auto* go = GameObject::Create(name, parent->transform());
  go->AddComponent<RectTransform>()->Stretch();
  auto* label = go->AddComponent<Text>();
  label->text = text;
  label->fontSize = fontSize;
  // Lets touches reach the control underneath, such as the button this label sits on.
  label->raycastTarget = false;
  StyleText(label, style);
  return label;
}

Image* UiSkin::AddIcon(GameObject* parent, const std::string& name, const std::string& icon, glm::vec2 position,
                       glm::vec2 size, glm::vec2 anchor) {
  auto* go = GameObject::Create(name, parent->transform());
  auto* rect = go->AddComponent<RectTransform>();
  // Both anchors at one point make sizeDelta the icon's actual size, independent of the parent's.
  rect->anchorMin = rect->anchorMax = anchor;
  rect->anchoredPosition = position;
  rect->sizeDelta = size;
  auto* image = go->AddComponent<Image>();
  image->sprite = Sprite(icon);
  image->preserveAspect = true;
  image->raycastTarget = false;
  return image;
}

GameObject* UiSkin::MakeButton(GameObject* parent, const std::string& name, SkinColor color, glm::vec2 anchor,
                               glm::vec2 position, glm::vec2 size, const std::string& label, int fontSize) {
  auto* go = GameObject::Create(name, parent->transform());
  auto* rect = go->AddComponent<RectTransform>();
  rect->anchorMin = rect->anchorMax = anchor;
  rect->anchoredPosition = position;
  rect->sizeDelta = size;
  // The rect is in place before the image and button are added to it.
  AddButton(go, color);
  if (!label.empty()) {
    Text* text = AddLabel(go, "Label", label, fontSize);
    // The label sits on the face, above the lip.
    auto* lr = text->GetComponent<RectTransform>();
    // The face's centre lies half a lip above the button's: a lip of 12 raises the label by 6.
    lr->anchoredPosition = {0.0f, LipOf(std::string("Button") + ColorName(color)) * 0.5f};
  }
  return go;
}

}  // namespace engine
