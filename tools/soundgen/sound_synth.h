// Small additive synthesiser for the game's sounds: tones with envelopes, noise bursts and
// note sequences, mixed into mono 16-bit PCM. A designer replaces any sound by dropping a
// WAV of the same name into assets/Audios/ (assets are searched before generated files).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace soundgen {

constexpr int kSampleRate = 44100;

using Samples = std::vector<float>;

// Every sound the game plays, by its resource name under "Audios/".
std::map<std::string, Samples> AllSounds();

// 16-bit mono PCM in a RIFF/WAVE container.
std::vector<uint8_t> EncodeWav(const Samples& samples);

}  // namespace soundgen
