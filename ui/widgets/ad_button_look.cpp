/*
 * Mirrors two animator flags onto a spinner and a scale pulse each frame; without an animator both
 * count as off.
 */
#include "ui/widgets/ad_button_look.h"

#include <cmath>

#include "platform/engine/time.h"

namespace {
const int kLoading = engine::Animator::StringToHash("Loading");
const int kPingPong = engine::Animator::StringToHash("PingPong");
}  // namespace

void AdButtonLook::Start() {
  if (!animator) animator = GetComponent<engine::Animator>();
}

void AdButtonLook::Update() {
  bool loading = animator && animator->GetBool(kLoading);
  bool pulsing = animator && animator->GetBool(kPingPong) && !loading;
  if (spinner && spinner->activeSelf() != loading) spinner->SetActive(loading);
  if (!mark) return;
  _phase = pulsing ? _phase + pulseSpeed * engine::Time::unscaledDeltaTime() : 0.0f;
  // Swings between 1 and 1 + pulseAmount: with 0.12, phase 0 gives 1 and phase pi gives 1.12.
  const glm::vec3 scale(1.0f + pulseAmount * 0.5f * (1.0f - std::cos(_phase)));
  if (mark->localScale() != scale) mark->SetLocalScale(scale);
}
