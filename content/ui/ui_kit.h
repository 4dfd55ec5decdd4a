// UiKit: the building blocks the HUD and the result popups are drawn with. Panels,
// buttons, labels and the common icons come from the game's UI skin (engine::UiSkin);
// the few pictures the skin has no name for (collection, hint, progress markers) are
// generated here and registered under a sprite path, so a designer's PNG at
// assets/<path>.png takes their place.
#pragma once

#include <functional>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/engine/texture.h"
#include "platform/gui/ui_skin.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace content::ui {

// Colours of the game's screens.
struct Palette {
  static constexpr glm::vec4 Green{0.30f, 0.78f, 0.29f, 1.0f};
  static constexpr glm::vec4 Blue{0.22f, 0.56f, 0.95f, 1.0f};
  static constexpr glm::vec4 Orange{0.98f, 0.58f, 0.16f, 1.0f};
  static constexpr glm::vec4 Red{0.90f, 0.27f, 0.23f, 1.0f};
  static constexpr glm::vec4 Purple{0.56f, 0.35f, 0.85f, 1.0f};
  static constexpr glm::vec4 Gold{1.00f, 0.80f, 0.20f, 1.0f};
  static constexpr glm::vec4 Grey{0.55f, 0.58f, 0.64f, 1.0f};
  static constexpr glm::vec4 Navy{0.13f, 0.17f, 0.30f, 1.0f};
  static constexpr glm::vec4 Cream{1.00f, 0.96f, 0.88f, 1.0f};
  static constexpr glm::vec4 Ink{0.16f, 0.14f, 0.20f, 1.0f};
  static constexpr glm::vec4 White{1.0f, 1.0f, 1.0f, 1.0f};
};

// A rectangle anchored at `anchor` (both corners), at `position` with `size`.
engine::RectTransform* Place(engine::GameObject* go, glm::vec2 anchor, glm::vec2 position, glm::vec2 size);
// A rectangle filling its parent.
engine::RectTransform* Fill(engine::GameObject* go);

// A skin panel of a style at `position` from `anchor`, tinted by `color` (white: as painted).
engine::Image* Panel(engine::GameObject* parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
                     glm::vec2 size, engine::PanelStyle style, glm::vec4 color = {1.0f, 1.0f, 1.0f, 1.0f});
// A skin label filling its parent, or placed at `position` from `anchor` with `size`.
engine::Text* Label(engine::GameObject* parent, const std::string& name, const std::string& text, int fontSize,
                    engine::TextStyle style = engine::TextStyle::Light);
engine::Text* Label(engine::GameObject* parent, const std::string& name, const std::string& text, int fontSize,
                    glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                    engine::TextStyle style = engine::TextStyle::Light);

// A skin button with a caption ("Label"; empty: none).
engine::Button* Button(engine::GameObject* parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
                       glm::vec2 size, engine::SkinColor color, const std::string& caption, int fontSize = 52);

// An icon image from a sprite path (see Icons), kept to its picture's proportions.
engine::Image* Icon(engine::GameObject* parent, const std::string& name, const std::string& spritePath,
                    glm::vec2 anchor, glm::vec2 position, glm::vec2 size);

// Sprite paths of the icons: the skin's, and the ones generated here.
struct Icons {
  static constexpr const char* Gem = "UI/Skin/Gem";
  static constexpr const char* Video = "UI/Skin/Video";
  static constexpr const char* Settings = "UI/Skin/Settings";
  static constexpr const char* Star = "UI/Skin/Star";
  static constexpr const char* Collection = "UI/Icons/Collection";
  static constexpr const char* Hint = "UI/Icons/Hint";
  static constexpr const char* MarkerCleared = "UI/Progress/Cleared";
  static constexpr const char* MarkerUncleared = "UI/Progress/Uncleared";
};

// Registers the generated icons (idempotent).
void RegisterIcons();

// A generated picture: width x height pixels filled by `shade(x, y)` (x, y in pixels from
// the top left, returning premultiplied-free RGBA in 0..1). The shading runs when the
// pixels are first used, so it is kept (copied) and must capture what it reads by value.
engine::TexturePtr Picture(const std::string& name, int width, int height,
                           const std::function<glm::vec4(float x, float y)>& shade);

}  // namespace content::ui
