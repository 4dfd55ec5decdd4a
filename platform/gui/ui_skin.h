// The game's UI skin: rounded nine-sliced panels, chunky buttons with a darker bottom lip
// whose face sinks by the lip while pressed, outlined and shadowed text, and icons by
// name ("Gem", "Video", "Settings", "Sound", "SoundOff", "Music", "MusicOff", "Lock",
// "Star", "Close", "Check", "Plus", "Trash"). Every screen builds its controls with it:
//
//   GameObject* play = UiSkin::MakeButton(panel, "Play", SkinColor::Green, {0.5f, 0.0f},
//                                         {0, 160}, {420, 150}, "PLAY");
//   UiSkin::AddPanel(popup, PanelStyle::Light);                // a popup's card
//   UiSkin::AddIcon(play, "Gem", "Gem", {-120, 0}, {80, 80});   // an icon on a button
//   UiSkin::StyleText(text, TextStyle::Title);                  // outline + shadow
//
// Pictures are the sprites "UI/Skin/<name>": a designer's PNG in assets/UI/Skin/ wins over
// the one generated at build time (docs/content.md says how to cut a replacement).
#pragma once

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/engine/texture.h"

namespace engine {

class Button;
class GameObject;
class Image;
class Text;

enum class SkinColor { Green, Blue, Orange, Red, Purple, Yellow, Grey };
// Light: the cream card of popups; Dark: a see-through navy bar or backdrop; Inset: a
// sunken well (slots, price tags); Pill: a white capsule to tint (badges, counters);
// BarBack / BarFill: a progress bar's well and its tintable fill.
enum class PanelStyle { Light, Dark, Inset, Pill, BarBack, BarFill };
// Light: white with a dark outline (on buttons and the world); Dark: brown on light
// cards; Title: large white with a thick outline and shadow (banners, headings); Gold:
// yellow numbers (prices, rewards).
enum class TextStyle { Light, Dark, Title, Gold };

class UiSkin {
 public:
  static constexpr const char* kPath = "UI/Skin/";

  // The skin picture of a name (cut for slicing where it is a panel or a button); null,
  // with a warning, for a name the skin does not have.
  static SpritePtr Sprite(const std::string& name);
  static SpritePtr ButtonSprite(SkinColor color, bool pressed = false);
  // The colour a button of that colour is painted in (for matching tints).
  static glm::vec4 ColorOf(SkinColor color);

  // Adds a sliced panel image to `go` (which needs its RectTransform).
  static Image* AddPanel(GameObject* go, PanelStyle style = PanelStyle::Light);
  // Adds the button picture and a Button with the pressed look to `go`.
  static Button* AddButton(GameObject* go, SkinColor color);
  static void SetButtonColor(Button* button, SkinColor color);
  // Outline, shadow, colour and boldness of a style.
  static void StyleText(Text* text, TextStyle style = TextStyle::Light);
  // A child text filling `parent`, styled and not taking touches.
  static Text* AddLabel(GameObject* parent, const std::string& name, const std::string& text, int fontSize,
                        TextStyle style = TextStyle::Light);
  // A child icon image of `size` at `position` from `anchor` of the parent (aspect kept,
  // not taking touches).
  static Image* AddIcon(GameObject* parent, const std::string& name, const std::string& icon, glm::vec2 position,
                        glm::vec2 size, glm::vec2 anchor = {0.5f, 0.5f});
  // A new button object under `parent` with a centred label (empty: none).
  static GameObject* MakeButton(GameObject* parent, const std::string& name, SkinColor color, glm::vec2 anchor,
                                glm::vec2 position, glm::vec2 size, const std::string& label, int fontSize = 52);
};

}  // namespace engine
