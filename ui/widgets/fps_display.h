// FPSDisplay: the frame-rate meter of debug builds. Shown only when the service layer
// allows in-game debug tools; the smoothed rate is written as "{0:0.} fps" ("60 fps").
#pragma once

#include "platform/engine/engine.h"
#include "platform/gui/graphic.h"

class FPSDisplay : public engine::Behaviour {
 public:
  engine::Text* fpsMeter = nullptr;
  bool IsShowFPS = false;

  void Awake() override;
  void Update() override;

 private:
  float _deltaTime = 0.0f;
  long _shown = -1;  // the rate the text shows
};
