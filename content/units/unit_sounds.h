// The units' sounds, synthesised once and registered under "Audios/Units/<name>": a bite
// for beasts, a twang, a shot and a boom for the three ranged weapons, a roar for bosses
// and the splatter of a projectile that hits.
#pragma once

#include <string>

#include "platform/audio/audio_clip.h"

namespace content {

// "Bite", "Bow", "Rifle", "Cannon", "Roar", "Splatter"; made on first use.
engine::AudioClipPtr UnitSound(const std::string& name);

}  // namespace content
