// KXCommon: the persistent service object of the service layer. It loads the common
// settings, publishes KXCONST and KXConfig, watches connectivity about once a second of
// game time, and owns the overlay canvas with the loading overlay (KXCommon::UI()).
// Created on first access of Instance() or UI(); its state belongs to the running engine.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/game_object.h"
#include "services/common/common_settings.h"
#include "services/common/kx_canvas.h"
#include "services/common/kx_const.h"

class KXCommon : public engine::Behaviour {
 public:
  std::shared_ptr<CommonSettings> commonSettings;
  ConnectionResult connectionResult = ConnectionResult::Working;
  float lastTimeCheckInternetConnection = 0.0f;  // game time of the last probe start

  static KXCommon* Instance();
  // The overlay canvas; KXCommon::UI()->PopupLoading is the loading overlay.
  static KXCanvas* UI();
  static bool initialized();

  // Loads the settings and publishes the flags; once per run, later calls do nothing.
  void Initialize();
  bool IsInternetAvailability() const;
  // One connectivity step now, under the same rules as the per-second one.
  void ForceCheckInternetConnection() { CheckConnectionStep(); }

  void Update() override;

  // Writes "[KXCommon] " + message unless the service log is silenced.
  static void DebugLog(const std::string& message);

 private:
  void CheckConnectionStep();
  void HandleConnectionResult(ConnectionResult result);
  float _tick = 0.0f;
};
