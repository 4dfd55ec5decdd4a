// The pictures of the system popups and widgets, drawn in code at start-up and registered
// under sprite paths (a designer's PNG at assets/<path>.png replaces one once its line in
// RegisterSystemArt goes, docs/content.md): switch
// tracks, lit and dark stars, page dots, the pointing hand, the setting icons, arrows.
#pragma once

#include <string>

#include "platform/engine/texture.h"

namespace content {

struct SystemArt {
  static constexpr const char* SwitchOn = "UI/System/SwitchOn";
  static constexpr const char* SwitchOff = "UI/System/SwitchOff";
  static constexpr const char* StarLit = "UI/System/StarLit";
  static constexpr const char* StarDark = "UI/System/StarDark";
  static constexpr const char* Dot = "UI/System/Dot";
  static constexpr const char* Hand = "UI/System/Hand";
  static constexpr const char* Music = "UI/System/Music";
  static constexpr const char* Sound = "UI/System/Sound";
  static constexpr const char* Vibration = "UI/System/Vibration";
  static constexpr const char* Shield = "UI/System/Shield";
  static constexpr const char* ArrowRight = "UI/System/ArrowRight";
  static constexpr const char* ArrowLeft = "UI/System/ArrowLeft";
  static constexpr const char* Rays = "UI/System/Rays";
  static constexpr const char* Gem = "UI/System/Gem";
  static constexpr const char* Swords = "UI/System/Swords";
  static constexpr const char* Round = "UI/System/Round";  // a soft rounded box, tinted
};

// Registers every picture above (once per run).
void RegisterSystemArt();
// The sprite at the path (registered art or a designer's file).
engine::SpritePtr SystemSprite(const std::string& path);

}  // namespace content
