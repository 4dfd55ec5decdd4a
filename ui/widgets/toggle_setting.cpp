/*
 * Ties one toggle to one of three settings in the opposite sense: toggle on means the setting is
 * off. Awake attaches the listener, Start fills the toggle from the stored setting, and each later
 * change is recoloured, stored and logged by OnValueChanged.
 */
#include "ui/widgets/toggle_setting.h"

#include "game/save/data_manager.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/gui/graphic.h"
#include "services/analytics/kx_analytics.h"
#include "services/bootstrap/kx_mod.h"

namespace {
engine::Image* BackgroundOf(engine::GameObject* go) {
  // Looks at direct children only and stops at the first one with that name.
  for (engine::Transform* child : go->transform()->children())
    if (child->gameObject()->name() == "Background") return child->gameObject()->GetComponent<engine::Image>();
  return nullptr;
}
}  // namespace

void ToggleSetting::Awake() {
  BaseController::Awake();
  _toggle = GetComponent<engine::Toggle>();
  if (!_toggle) {
    engine::Debug::LogError("ToggleSetting on '" + gameObject()->name() + "' has no toggle");
    return;
  }
  engine::Ref<ToggleSetting> self(this);
  _toggle->onValueChanged.AddListener([self](bool isOn) {
    if (self) self->OnValueChanged(isOn);
  });
}

void ToggleSetting::Start() {
  BaseController::Start();
  SetDefault();
}

void ToggleSetting::SetDefault() {
  if (!_toggle) return;
  const SettingData& settings = DataManager::Instance().SettingData;
  switch (SettingType) {
    // Set without notifying, since filling in the stored value would otherwise run OnValueChanged
    // and log an event for a change nobody made.
    case SettingEnum::SOUND: _toggle->SetIsOnWithoutNotify(!settings.Sound()); break;
    case SettingEnum::MUSIC: _toggle->SetIsOnWithoutNotify(!settings.Music()); break;
    case SettingEnum::VIBRATION: _toggle->SetIsOnWithoutNotify(!settings.Vibration()); break;
  }
  // The silent set skips the listener, so the colour has to be updated here.
  Recolor();
}

void ToggleSetting::Recolor() {
  engine::Image* background = BackgroundOf(gameObject());
  // Only the alpha varies: on makes the background invisible, off makes it opaque.
  if (background && _toggle) background->color = {1.0f, 1.0f, 1.0f, _toggle->isOn() ? 0.0f : 1.0f};
}

void ToggleSetting::OnValueChanged(bool isOn) {
  Recolor();
  SettingData& settings = DataManager::Instance().SettingData;
  const char* eventName = nullptr;
  switch (SettingType) {
    case SettingEnum::MUSIC: settings.SetMusic(!isOn); eventName = "setting_music"; break;
    case SettingEnum::SOUND: settings.SetSound(!isOn); eventName = "setting_sound"; break;
    case SettingEnum::VIBRATION: settings.SetVibration(!isOn); eventName = "setting_vibrate"; break;
    default: return;  // a type outside the three changes nothing
  }
  // Logs the setting's value, not the toggle's: switching the toggle on turns the setting off and
  // sends 0.
  if (KXAnalytics* analytics = KXMOD::Analytics()) analytics->LogEvent(eventName, "value", isOn ? 0 : 1);
}
