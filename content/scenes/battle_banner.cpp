/*
 * Turns changes of the controller's playing state into short captions and animates them on one
 * text. An update first compares the state with the last one seen, then advances the banner's age,
 * which drives scale and fade. A negative age means no banner is up.
 */
#include "content/scenes/battle_banner.h"

#include <algorithm>

#include "game/battle/i_battle_controller.h"
#include "game/units/unit.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/gui/graphic.h"

namespace content {

namespace {
constexpr float kShowSeconds = 1.5f;
constexpr float kPopSeconds = 0.25f;

bool PlayerStands() {
  for (Unit* u : engine::FindObjectsOfType<Unit>())
    if (u->team == Team::Player && u->IsAlive()) return true;
  return false;
}
}  // namespace

void BattleBanner::Show(const char* caption, bool victory) {
  engine::Text* t = text.Get();
  if (!t) return;
  t->text = caption;
  t->color = victory ? glm::vec4(1.0f, 0.86f, 0.25f, 1.0f) : glm::vec4(1.0f, 1.0f, 1.0f, 1.0f);
  t->outlineColor = victory ? glm::vec4(0.45f, 0.2f, 0.02f, 1.0f) : glm::vec4(0.12f, 0.08f, 0.2f, 1.0f);
  t->gameObject()->SetActive(true);
  _age = 0.0f;
}

void BattleBanner::Update() {
  if (controller) {
    const bool playing = controller->IsPlaying();
    if (playing && !_wasPlaying) Show("FIGHT!", false);
    if (!playing && _wasPlaying) {
      // Judged by the units still present: one living player unit makes a victory, and no units at
      // all a defeat.
      const bool won = PlayerStands();
      Show(won ? "VICTORY" : "DEFEAT", won);
      // Must follow Show, which has just set the colour to white.
      if (!won && text) text->color = {0.75f, 0.8f, 0.95f, 1.0f};
    }
    _wasPlaying = playing;
  }
  engine::Text* t = text.Get();
  if (!t || _age < 0.0f) return;
  // Unscaled time keeps the banner moving when game time is slowed or stopped.
  _age += engine::Time::unscaledDeltaTime();
  // Pops in large, settles, and fades over its last third.
  const float pop = std::clamp(_age / kPopSeconds, 0.0f, 1.0f);
  // Eases from 1.6 at age 0 through 1.15 at 0.125 s to 1 at 0.25 s.
  const float scale = 1.0f + 0.6f * (1.0f - pop) * (1.0f - pop);
  t->transform()->SetLocalScale({scale, scale, 1.0f});
  const float fade = std::clamp((kShowSeconds - _age) / (kShowSeconds / 3.0f), 0.0f, 1.0f);
  t->SetAlpha(fade);
  if (_age >= kShowSeconds) {
    t->gameObject()->SetActive(false);
    _age = -1.0f;
  }
}

}  // namespace content
