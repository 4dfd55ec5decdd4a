/*
 * Fades a level scene by resizing its panel: Start records the authored size, then FadeIn grows
 * the panel and hides it when the tween completes. FadeOut shrinks it to zero and then runs the
 * callback, or runs it at once without a panel.
 */
#include "game/battle/level_base.h"

#include "platform/engine/tween.h"
#include "platform/gui/rect_transform.h"
#include "platform/gui/ui_tweens.h"

void LevelBase::Start() {
  if (!PanelLoader) return;
  PanelLoader->gameObject()->SetActive(false);
  // Read before FadeIn resizes the panel, since the growth target is computed from it.
  _size = PanelLoader->sizeDelta;
  FadeIn();
}

void LevelBase::FadeIn() {
  if (!PanelLoader) return;
  engine::RectTransform* panel = PanelLoader;
  panel->gameObject()->SetActive(true);
  engine::UiTweens::Size(panel, _size * kFadeInGrowth, kFadeDuration)->OnComplete([panel] {
    panel->gameObject()->SetActive(false);
  });
}

void LevelBase::FadeOut(std::function<void()> callback) {
  if (!PanelLoader) {
    if (callback) callback();
    return;
  }
  PanelLoader->gameObject()->SetActive(true);
  engine::UiTweens::Size(PanelLoader, glm::vec2(0.0f), kFadeDuration)->OnComplete([callback] {
    if (callback) callback();
  });
}
