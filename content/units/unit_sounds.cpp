/*
 * Builds short unit sounds from code instead of audio files. UnitSound looks a name up in its
 * cache and on a miss passes that sound's recipe to Synth, which registers a clip whose samples
 * FillSynth computes later.
 */
#include "content/units/unit_sounds.h"

#include <cmath>
#include <map>
#include <random>

namespace content {

namespace {
constexpr int kRate = 22050;

// A decaying mix of a gliding tone and noise: enough to tell the sounds apart. The samples
// are made the first time anything reads them (a silent audio backend never does).
void FillSynth(std::vector<int16_t>& samples, const std::string& name, int count, float startHz, float endHz,
               float noise, float decay) {
  // Seeding from the name makes the noise repeat from run to run with the same standard library.
  std::minstd_rand rng(static_cast<unsigned>(std::hash<std::string>{}(name)));
  std::uniform_real_distribution<float> n(-1.0f, 1.0f);
  samples.assign(static_cast<size_t>(count), 0);
  float phase = 0;
  for (int i = 0; i < count; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(count);
    float hz = startHz + (endHz - startHz) * t;
    // Summing the phase step by step keeps the wave continuous while the pitch glides.
    phase += 2.0f * 3.14159265f * hz / kRate;
    float v = (1.0f - noise) * std::sin(phase) + noise * n(rng);
    // The decay runs over the clip's whole length, whatever its seconds; the 80-sample ramp, about
    // 3.6 ms, avoids a click at the start.
    float envelope = std::exp(-decay * t) * std::min(1.0f, static_cast<float>(i) / 80.0f);
    // The two weights sum to 1, so the peak stays near 19660, inside 16 bits.
    samples[static_cast<size_t>(i)] = static_cast<int16_t>(v * envelope * 0.6f * 32767.0f);
  }
}

engine::AudioClipPtr Synth(const std::string& name, float seconds, float startHz, float endHz, float noise, float decay) {
  // Bite, at 0.18 s, gives 3969 samples.
  const int count = static_cast<int>(seconds * kRate);
  auto clip = engine::AudioClip::FromSamples(name, {}, 1, kRate);
  // Captured by value, since the filler can run after Synth has returned.
  clip->samples.LoadLater(static_cast<size_t>(count), [name, count, startHz, endHz, noise, decay](std::vector<int16_t>& out) {
    FillSynth(out, name, count, startHz, endHz, noise, decay);
  });
  engine::AudioClip::Register("Audios/Units/" + name, clip);
  return clip;
}
}  // namespace

engine::AudioClipPtr UnitSound(const std::string& name) {
  static std::map<std::string, engine::AudioClipPtr> made;
  // A reference into the map, so assigning clip fills the cache. An unknown name stays null.
  auto& clip = made[name];
  if (clip) return clip;
  if (name == "Bite") clip = Synth(name, 0.18f, 180, 90, 0.6f, 6);
  else if (name == "Bow") clip = Synth(name, 0.2f, 520, 300, 0.1f, 8);
  else if (name == "Rifle") clip = Synth(name, 0.15f, 900, 200, 0.7f, 10);
  else if (name == "Cannon") clip = Synth(name, 0.4f, 120, 40, 0.8f, 5);
  else if (name == "Roar") clip = Synth(name, 0.6f, 110, 70, 0.5f, 3);
  else if (name == "Splatter") clip = Synth(name, 0.12f, 300, 100, 0.9f, 9);
  return clip;
}

}  // namespace content
