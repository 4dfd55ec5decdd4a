// The one place units and projectiles play their sounds: a one-shot of a clip they hold,
// at a volume, through the game's audio controller; nothing plays while there is none.
#pragma once

#include <functional>
#include <string>

#include "platform/audio/audio_clip.h"

namespace unit_audio {

using Player = std::function<void(const engine::AudioClipPtr& clip, float volume)>;
// The audio controller installs its one-shot here when it is created (and clears it).
void SetPlayer(Player player);
bool HasPlayer();
// Nothing for a missing clip.
void PlayOneShot(const engine::AudioClipPtr& clip, float volume);

}  // namespace unit_audio
