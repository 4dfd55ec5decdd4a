// The in-game HUD drawn on its own canvas "HudCanvas": the gem counter with its icon,
// the level title, the settings, collection and hint buttons, the debug button, the
// level progress bar, the win/lose caption and the banner area, wired to one
// UIGameController. The game scene builds it once; it survives every level load.
#pragma once

class UIGameController;

namespace content {

struct HudNames {
  static constexpr const char* Canvas = "HudCanvas";
  static constexpr const char* GemBox = "HudCanvas/GemBox";
  static constexpr const char* GemValue = "HudCanvas/GemBox/Value";
  static constexpr const char* LevelTitle = "HudCanvas/LevelTitle";
  static constexpr const char* BtnSetting = "HudCanvas/BtnSetting";
  static constexpr const char* BtnCollection = "HudCanvas/BtnCollection";
  static constexpr const char* BtnHint = "HudCanvas/BtnHint";
  static constexpr const char* BtnDebug = "HudCanvas/BtnDebug";
  static constexpr const char* LevelProgress = "HudCanvas/LevelProgress";
  static constexpr const char* Result = "HudCanvas/Result";
  static constexpr const char* PanelBannerAd = "HudCanvas/PanelBannerAd";
};

// Prefab of one progress marker.
extern const char* const kLevelStatusPrefab;

// Builds the HUD canvas in the scene being built; the controller is on the canvas.
UIGameController* BuildHud();

}  // namespace content
