/*
 * Holds one process-wide playback callback and forwards each one-shot to it, dropping the request
 * when the clip or the callback is empty.
 */
#include "game/units/unit_audio.h"

namespace unit_audio {

namespace {
Player& Current() {
  static Player player;
  return player;
}
}  // namespace

void SetPlayer(Player player) { Current() = std::move(player); }
bool HasPlayer() { return static_cast<bool>(Current()); }

void PlayOneShot(const engine::AudioClipPtr& clip, float volume) {
  if (!clip || !Current()) return;
  Current()(clip, volume);
}

}  // namespace unit_audio
