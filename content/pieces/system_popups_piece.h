// Builds the system popups of the shell scene — settings, rating, update, the hint pages
// and the debug panel — with their widgets and pictures, and registers them with the popup
// controller. Object names below are what scripts click.
#pragma once

class PopupController;

namespace engine {
class Transform;
}

namespace content {

struct SystemPopupNames {
  static constexpr const char* Setting = "MainController/PopupController/PopupSetting";
  static constexpr const char* SettingMusic = "MainController/PopupController/PopupSetting/Panel/Music/Switch";
  static constexpr const char* SettingSound = "MainController/PopupController/PopupSetting/Panel/Sound/Switch";
  static constexpr const char* SettingVibration =
      "MainController/PopupController/PopupSetting/Panel/Vibration/Switch";
  static constexpr const char* SettingPolicy = "MainController/PopupController/PopupSetting/Panel/BtnRate";
  static constexpr const char* SettingClose = "MainController/PopupController/PopupSetting/Panel/BtnClose";
  static constexpr const char* Rate = "MainController/PopupController/PopupRate";
  static constexpr const char* RateStars = "MainController/PopupController/PopupRate/Panel/Box5Star";  // Star1..Star5
  static constexpr const char* RateButton = "MainController/PopupController/PopupRate/Panel/BtnRate";
  static constexpr const char* RateClose = "MainController/PopupController/PopupRate/Panel/BtnClose";
  static constexpr const char* Update = "MainController/PopupController/PopupUpdateNewVersion";
  static constexpr const char* UpdateButton = "MainController/PopupController/PopupUpdateNewVersion/Panel/BtnUpdate";
  static constexpr const char* Hint = "MainController/PopupController/PopupHint";
  static constexpr const char* HintPrev = "MainController/PopupController/PopupHint/Panel/BtnPrev";
  static constexpr const char* HintNext = "MainController/PopupController/PopupHint/Panel/BtnNext";
  static constexpr const char* HintClose = "MainController/PopupController/PopupHint/Panel/BtnClose";
  static constexpr const char* Debug = "MainController/PopupController/PopupDebug";
  // The debug panel's controls are under .../PopupDebug/Panel/<field name> ("BtnGoto",
  // "BtnAddGem", "Key0".."Key9", "KeyDelete", ...).
  static constexpr const char* DebugPanel = "MainController/PopupController/PopupDebug/Panel";
};

// The five popups under parent (the popup controller's canvas), registered with popups.
void BuildSystemPopups(engine::Transform* parent, PopupController& popups);

}  // namespace content
