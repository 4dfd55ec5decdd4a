#include "tools/soundgen/sound_synth.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace soundgen {

namespace {
constexpr float kPi = 3.14159265f;

float NoteHz(int semitonesFromA4) { return 440.0f * std::pow(2.0f, static_cast<float>(semitonesFromA4) / 12.0f); }

enum class Wave { Sine, Square, Triangle, Saw };

float Osc(Wave w, float phase) {
  float x = phase - std::floor(phase);
  switch (w) {
    case Wave::Sine: return std::sin(2 * kPi * x);
    case Wave::Square: return x < 0.5f ? 0.6f : -0.6f;
    case Wave::Triangle: return 4 * std::abs(x - 0.5f) - 1;
    case Wave::Saw: return 2 * x - 1;
  }
  return 0;
}

struct Track {
  Samples s;
  explicit Track(float seconds) : s(static_cast<size_t>(seconds * kSampleRate), 0.0f) {}

  // A tone from `start` for `length` seconds with a quick attack and exponential decay;
  // `slide` bends the pitch by that factor over the tone.
  void Tone(float start, float length, float hz, float gain, Wave w = Wave::Sine, float decay = 6, float slide = 1) {
    size_t a = static_cast<size_t>(start * kSampleRate);
    size_t n = static_cast<size_t>(length * kSampleRate);
    float phase = 0;
    for (size_t i = 0; i < n && a + i < s.size(); ++i) {
      float t = static_cast<float>(i) / kSampleRate;
      float f = hz * std::pow(slide, t / length);
      phase += f / kSampleRate;
      float env = std::min(1.0f, t / 0.005f) * std::exp(-decay * t) * std::min(1.0f, (length - t) / 0.01f);
      s[a + i] += gain * env * Osc(w, phase);
    }
  }

  void Noise(float start, float length, float gain, float decay, unsigned seed, float smoothing = 0.0f) {
    std::mt19937 gen(seed);
    std::uniform_real_distribution<float> d(-1, 1);
    size_t a = static_cast<size_t>(start * kSampleRate);
    size_t n = static_cast<size_t>(length * kSampleRate);
    float last = 0;
    for (size_t i = 0; i < n && a + i < s.size(); ++i) {
      float t = static_cast<float>(i) / kSampleRate;
      last = smoothing * last + (1 - smoothing) * d(gen);
      s[a + i] += gain * std::exp(-decay * t) * std::min(1.0f, (length - t) / 0.01f) * last;
    }
  }

  Samples Done() {
    float peak = 0;
    for (float v : s) peak = std::max(peak, std::abs(v));
    if (peak > 0.95f)
      for (float& v : s) v *= 0.95f / peak;
    return s;
  }
};

Samples Music() {
  // Eight bars in C major at 120 bpm: bass, pad chords and an arpeggio; loops seamlessly.
  const float beat = 0.5f;
  Track t(16 * beat * 2);
  const int chords[4][3] = {{-9, -5, -2}, {-4, 0, 3}, {-7, -3, 0}, {-2, 2, 5}};  // C, F, Am, G around A4
  for (int bar = 0; bar < 8; ++bar) {
    const int* c = chords[bar % 4];
    float start = static_cast<float>(bar) * 4 * beat;
    t.Tone(start, 4 * beat, NoteHz(c[0] - 24), 0.30f, Wave::Triangle, 0.8f);
    for (int k = 0; k < 3; ++k) t.Tone(start, 4 * beat, NoteHz(c[k] - 12), 0.07f, Wave::Sine, 0.5f);
    for (int step = 0; step < 8; ++step)
      t.Tone(start + static_cast<float>(step) * beat / 2, beat / 2, NoteHz(c[step % 3] + (step >= 4 ? 12 : 0)), 0.09f,
             Wave::Square, 9);
  }
  return t.Done();
}
}  // namespace

std::map<std::string, Samples> AllSounds() {
  std::map<std::string, Samples> out;
  out["Bg"] = Music();
  {
    Track t(0.06f);
    t.Tone(0, 0.06f, 1400, 0.6f, Wave::Sine, 60);
    out["Click"] = t.Done();
  }
  {
    Track t(1.0f);
    const int notes[] = {3, 7, 10, 15};
    for (int i = 0; i < 4; ++i) t.Tone(0.12f * static_cast<float>(i), 0.6f, NoteHz(notes[i]), 0.35f, Wave::Triangle, 4);
    out["Win"] = t.Done();
  }
  {
    Track t(1.2f);
    const int notes[] = {3, 0, -4, -9};
    for (int i = 0; i < 4; ++i) t.Tone(0.2f * static_cast<float>(i), 0.5f, NoteHz(notes[i]), 0.35f, Wave::Saw, 5, 0.97f);
    out["Lose"] = t.Done();
  }
  {
    Track t(2.0f);
    float at = 0;
    for (int i = 0; at < 1.9f; ++i) {
      t.Tone(at, 0.03f, 2200, 0.4f, Wave::Square, 80);
      at += 0.04f + 0.0025f * static_cast<float>(i);  // the wheel slows down
    }
    out["FortuneWheel"] = t.Done();
  }
  {
    Track t(0.5f);
    t.Tone(0, 0.4f, NoteHz(14), 0.4f, Wave::Sine, 8);
    t.Tone(0.08f, 0.4f, NoteHz(19), 0.4f, Wave::Sine, 8);
    out["CoinCollect"] = t.Done();
  }
  {
    Track t(0.35f);
    t.Tone(0, 0.35f, 2600, 0.3f, Wave::Sine, 12);
    t.Tone(0, 0.35f, 3900, 0.2f, Wave::Sine, 14);
    t.Noise(0, 0.05f, 0.3f, 60, 7);
    out["PurchaseHuman"] = t.Done();
  }
  {
    Track t(0.6f);
    t.Tone(0, 0.6f, 90, 0.5f, Wave::Saw, 4, 0.6f);
    t.Noise(0, 0.6f, 0.35f, 5, 11, 0.9f);
    out["PurchaseDino"] = t.Done();
  }
  {
    Track t(0.5f);
    t.Noise(0, 0.3f, 0.3f, 8, 3, 0.7f);
    t.Tone(0.22f, 0.25f, 600, 0.5f, Wave::Sine, 10, 2.0f);
    out["Merge"] = t.Done();
  }
  {
    Track t(0.9f);
    for (int i = 0; i < 6; ++i) t.Tone(0.08f * static_cast<float>(i), 0.4f, NoteHz(15 + 2 * i), 0.25f, Wave::Sine, 7);
    out["LuckyReward"] = t.Done();
  }
  {
    Track t(1.4f);
    const int notes[] = {-2, 3, 7, 10};
    const float at[] = {0, 0.15f, 0.3f, 0.45f};
    for (int i = 0; i < 4; ++i) t.Tone(at[i], i == 3 ? 0.9f : 0.2f, NoteHz(notes[i]), 0.35f, Wave::Square, i == 3 ? 2 : 8);
    out["HeroUnlock"] = t.Done();
  }
  return out;
}

std::vector<uint8_t> EncodeWav(const Samples& samples) {
  std::vector<uint8_t> out;
  auto put32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i))); };
  auto put16 = [&](uint16_t v) { out.push_back(static_cast<uint8_t>(v)); out.push_back(static_cast<uint8_t>(v >> 8)); };
  uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  out.insert(out.end(), {'R', 'I', 'F', 'F'});
  put32(36 + dataBytes);
  out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  put32(16);
  put16(1);  // PCM
  put16(1);  // mono
  put32(kSampleRate);
  put32(kSampleRate * 2);
  put16(2);
  put16(16);
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  put32(dataBytes);
  for (float v : samples) put16(static_cast<uint16_t>(static_cast<int16_t>(std::clamp(v, -1.0f, 1.0f) * 32767)));
  return out;
}

}  // namespace soundgen
