// ToggleSetting: one switch of the settings popup (music, sound or vibration). The toggle
// shows the inverse of the setting (on while the setting is off); its child "Background"
// is opaque while the setting is on and see-through while it is off. A change by the
// player stores the setting at once and reports "setting_music" / "setting_sound" /
// "setting_vibrate" with "value" 1 or 0.
#pragma once

#include "platform/gui/selectable.h"
#include "shell/base_controller.h"

class ToggleSetting : public BaseController {
 public:
  enum class SettingEnum { MUSIC = 0, SOUND = 1, VIBRATION = 2 };

  SettingEnum SettingType = SettingEnum::MUSIC;

  void Awake() override;
  void Start() override;

  // Refreshes the switch from the saved settings.
  void SetDefault();
  engine::Toggle* toggle() const { return _toggle.Get(); }

 private:
  void OnValueChanged(bool isOn);
  void Recolor();

  engine::Ref<engine::Toggle> _toggle;
};
