// The one place units and projectiles play their sounds: a one-shot of a clip at a
// volume through the game's audio controller; nothing plays while there is none.
#pragma once

#include <functional>
#include <string>

namespace unit_audio {

using Player = std::function<void(const std::string& clip, float volume)>;
// The audio controller installs its one-shot here when it is created (and clears it).
void SetPlayer(Player player);
bool HasPlayer();
void PlayOneShot(const std::string& clip, float volume);

}  // namespace unit_audio
