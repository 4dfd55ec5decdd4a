#include "ui/widgets/fps_display.h"

#include <cmath>
#include <string>

#include "platform/engine/time.h"
#include "services/common/kx_const.h"

void FPSDisplay::Awake() {
  IsShowFPS = KXCONST::ShowInGameDebug();
  if (fpsMeter) fpsMeter->gameObject()->SetActive(IsShowFPS);
}

void FPSDisplay::Update() {
  if (!IsShowFPS || !fpsMeter) return;
  _deltaTime += (engine::Time::unscaledDeltaTime() - _deltaTime) * 0.1f;
  if (_deltaTime <= 0.0f) return;
  // "{0:0.}": the rate rounded to a whole number; the text is written when that changes.
  const long shown = std::lround(1.0f / _deltaTime);
  if (shown == _shown && !fpsMeter->text.empty()) return;
  _shown = shown;
  fpsMeter->text = std::to_string(shown) + " fps";
}
