#include "tools/soundgen/sound_synth.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace soundgen {

namespace {
constexpr float kPi = 3.14159265f;

// Semitones from A4 (440 Hz): C4 = -9, C5 = 3, C6 = 15.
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

// How a tone is shaped: attack, exponential decay, a low-pass that takes the edge off
// square and saw waves (0 = none, towards 1 = darker), vibrato and a pitch slide.
struct Voice {
  Wave wave = Wave::Sine;
  float attack = 0.005f;
  float decay = 6.0f;     // per second, exponential
  float release = 0.02f;  // fade at the end of the tone
  float lowpass = 0.0f;
  float vibratoHz = 0.0f;
  float vibratoDepth = 0.0f;  // fraction of the pitch
  float slide = 1.0f;         // pitch factor reached at the end of the tone
};

struct Track {
  Samples s;
  // A looping track renders tails past its end onto its start, so the loop has no seam.
  bool wrap = false;
  explicit Track(float seconds, bool wrapAround = false)
      : s(static_cast<size_t>(seconds * kSampleRate), 0.0f), wrap(wrapAround) {}

  void Add(size_t i, float v) {
    if (i < s.size()) s[i] += v;
    else if (wrap && !s.empty()) s[i % s.size()] += v;
  }

  void Tone(float start, float length, float hz, float gain, const Voice& v) {
    size_t a = static_cast<size_t>(start * kSampleRate);
    size_t n = static_cast<size_t>(length * kSampleRate);
    float phase = 0, lp = 0;
    for (size_t i = 0; i < n; ++i) {
      if (!wrap && a + i >= s.size()) break;
      float t = static_cast<float>(i) / kSampleRate;
      float f = hz * std::pow(v.slide, t / length);
      if (v.vibratoHz > 0) f *= 1.0f + v.vibratoDepth * std::sin(2 * kPi * v.vibratoHz * t) * std::min(1.0f, t / 0.15f);
      phase += f / kSampleRate;
      float env = std::min(1.0f, t / v.attack) * std::exp(-v.decay * t) * std::min(1.0f, (length - t) / v.release);
      float x = Osc(v.wave, phase);
      lp = v.lowpass * lp + (1 - v.lowpass) * x;
      Add(a + i, gain * env * lp);
    }
  }
  void Tone(float start, float length, float hz, float gain, Wave w = Wave::Sine, float decay = 6, float slide = 1) {
    Voice v;
    v.wave = w;
    v.decay = decay;
    v.slide = slide;
    Tone(start, length, hz, gain, v);
  }

  // A bell: a sine with two quieter inharmonic partials, ringing out.
  void Bell(float start, float length, float hz, float gain, float decay = 5) {
    Tone(start, length, hz, gain, Wave::Sine, decay);
    Tone(start, length * 0.6f, hz * 2.76f, gain * 0.35f, Wave::Sine, decay * 1.8f);
    Tone(start, length * 0.4f, hz * 5.40f, gain * 0.15f, Wave::Sine, decay * 3.0f);
  }

  // Noise; `smoothing` towards 1 makes it duller, `sweep` moves the smoothing over the burst
  // (negative: brighter towards the end, a rising whoosh).
  void Noise(float start, float length, float gain, float decay, unsigned seed, float smoothing = 0.0f,
             float sweep = 0.0f, float attack = 0.001f) {
    std::mt19937 gen(seed);
    std::uniform_real_distribution<float> d(-1, 1);
    size_t a = static_cast<size_t>(start * kSampleRate);
    size_t n = static_cast<size_t>(length * kSampleRate);
    float last = 0;
    for (size_t i = 0; i < n; ++i) {
      if (!wrap && a + i >= s.size()) break;
      float t = static_cast<float>(i) / kSampleRate;
      float k = std::clamp(smoothing + sweep * t / length, 0.0f, 0.995f);
      last = k * last + (1 - k) * d(gen);
      float env = std::min(1.0f, t / attack) * std::exp(-decay * t) * std::min(1.0f, (length - t) / 0.01f);
      Add(a + i, gain * env * last);
    }
  }

  // A soft kick: a sine dropping from 140 Hz.
  void Kick(float start, float gain) { Tone(start, 0.18f, 140, gain, Wave::Sine, 18, 0.35f); }

  Samples Done(float headroom = 0.9f) {
    float peak = 0;
    for (float v : s) peak = std::max(peak, std::abs(v));
    if (peak > 0)
      for (float& v : s) v *= headroom / peak;
    return s;
  }
};

Samples Music() {
  // Eight bars at 112 bpm in C major (C, G, Am, F twice): a round bass, a soft pad, a
  // plucked arpeggio, a little melody on the second pass, kick and shaker. Rendered with
  // wrap-around, so the notes ringing over the end continue at the start of the next turn.
  const float beat = 60.0f / 112.0f;
  const int bars = 8;
  Track t(bars * 4 * beat, true);
  const int chords[4][3] = {{-9, -5, -2}, {-14, -10, -7}, {-12, -9, -5}, {-16, -12, -9}};  // C4 G3 A3 F3 triads
  Voice bass{Wave::Triangle, 0.01f, 1.5f, 0.05f, 0.3f};
  Voice pad{Wave::Saw, 0.25f, 0.4f, 0.3f, 0.9f, 5.0f, 0.003f};
  Voice pluck{Wave::Square, 0.003f, 9.0f, 0.03f, 0.85f};
  Voice lead{Wave::Triangle, 0.02f, 2.5f, 0.06f, 0.2f, 5.5f, 0.006f};
  const int melody[16] = {7, 10, 12, 10, 14, 12, 10, 7, 9, 12, 14, 12, 10, 9, 7, 5};  // over two bars each
  for (int bar = 0; bar < bars; ++bar) {
    const int* c = chords[bar % 4];
    float start = static_cast<float>(bar) * 4 * beat;
    t.Tone(start, 2 * beat, NoteHz(c[0] - 12), 0.34f, bass);
    t.Tone(start + 2 * beat, 2 * beat, NoteHz(c[0] - 12 + (bar % 2 ? 7 : 0)), 0.30f, bass);
    for (int k = 0; k < 3; ++k) t.Tone(start, 4 * beat, NoteHz(c[k]), 0.05f, pad);
    for (int step = 0; step < 8; ++step) {
      int note = c[step % 3] + 12 + (step >= 4 ? 12 : 0);
      t.Tone(start + static_cast<float>(step) * beat / 2, beat / 2, NoteHz(note), 0.07f, pluck);
    }
    if (bar >= 4)
      for (int n = 0; n < 4; ++n)
        t.Tone(start + static_cast<float>(n) * beat, beat * 0.95f, NoteHz(melody[((bar - 4) * 4 + n) % 16]), 0.12f, lead);
    for (int b = 0; b < 4; ++b) {
      if (b % 2 == 0) t.Kick(start + static_cast<float>(b) * beat, 0.35f);
      t.Noise(start + (static_cast<float>(b) + 0.5f) * beat, 0.06f, 0.05f, 60, 100 + bar * 4 + b);
    }
  }
  return t.Done(0.8f);
}
}  // namespace

std::map<std::string, Samples> AllSounds() {
  std::map<std::string, Samples> out;
  out["Bg"] = Music();
  {
    // A short soft tick of a button.
    Track t(0.06f);
    t.Tone(0, 0.05f, 1500, 0.6f, Wave::Sine, 70);
    t.Noise(0, 0.01f, 0.2f, 300, 5, 0.3f);
    out["Click"] = t.Done(0.7f);
  }
  {
    // Victory: a bright rising arpeggio C-E-G and a held C major chord with a shimmer.
    Track t(1.6f);
    Voice brass{Wave::Saw, 0.015f, 2.0f, 0.05f, 0.8f, 5.5f, 0.004f};
    const int notes[] = {3, 7, 10};
    for (int i = 0; i < 3; ++i) t.Tone(0.11f * static_cast<float>(i), 0.2f, NoteHz(notes[i]), 0.3f, brass);
    for (int n : {15, 10, 7, 3}) t.Tone(0.33f, 1.2f, NoteHz(n), 0.16f, brass);
    for (int i = 0; i < 5; ++i) t.Bell(0.35f + 0.07f * static_cast<float>(i), 0.6f, NoteHz(27 + (i % 3) * 4), 0.06f, 6);
    t.Kick(0.33f, 0.4f);
    out["Win"] = t.Done();
  }
  {
    // Defeat: the sad trombone — four falling notes, the last one bending down and wobbling.
    Track t(2.0f);
    Voice trombone{Wave::Saw, 0.03f, 0.8f, 0.06f, 0.9f};
    const int notes[] = {1, 0, -1};
    for (int i = 0; i < 3; ++i) t.Tone(0.3f * static_cast<float>(i), 0.28f, NoteHz(notes[i] - 12), 0.35f, trombone);
    Voice last = trombone;
    last.vibratoHz = 6;
    last.vibratoDepth = 0.02f;
    last.slide = 0.94f;
    last.decay = 0.7f;
    t.Tone(0.9f, 1.05f, NoteHz(-2 - 12), 0.38f, last);
    out["Lose"] = t.Done();
  }
  {
    // The wheel's pointer clicking over its pegs: six dry wooden ticks, evenly spaced, so
    // the clip repeated back to back ticks steadily.
    Track t(0.48f);
    for (int i = 0; i < 6; ++i) {
      float at = 0.08f * static_cast<float>(i);
      t.Tone(at, 0.03f, 2100, 0.45f, Wave::Triangle, 120);
      t.Tone(at, 0.04f, 700, 0.25f, Wave::Sine, 90);
      t.Noise(at, 0.012f, 0.3f, 400, 20 + i, 0.2f);
    }
    out["FortuneWheel"] = t.Done(0.7f);
  }
  {
    // A coin: the classic two-note "ba-ding" (B5 then E6) on a soft square, with a sparkle.
    Track t(0.6f);
    Voice coin{Wave::Square, 0.002f, 7.0f, 0.03f, 0.5f};
    t.Tone(0, 0.08f, NoteHz(14), 0.35f, coin);
    t.Tone(0.07f, 0.5f, NoteHz(19), 0.35f, coin);
    t.Bell(0.07f, 0.4f, NoteHz(31), 0.08f, 9);
    out["CoinCollect"] = t.Done();
  }
  {
    // A ranged unit joins: a metallic "shing" of a drawn blade and a bright bell.
    Track t(0.5f);
    t.Noise(0, 0.25f, 0.25f, 10, 7, 0.1f, -0.1f, 0.02f);
    t.Bell(0.03f, 0.45f, NoteHz(22), 0.3f, 7);
    t.Bell(0.03f, 0.45f, NoteHz(29), 0.15f, 8);
    out["PurchaseHuman"] = t.Done();
  }
  {
    // A beast joins: a short growl — a low saw falling in pitch through dark noise.
    Track t(0.6f);
    Voice growl{Wave::Saw, 0.02f, 3.5f, 0.05f, 0.75f, 28.0f, 0.06f, 0.6f};
    t.Tone(0, 0.55f, 110, 0.5f, growl);
    t.Noise(0, 0.55f, 0.35f, 4, 11, 0.92f, 0.0f, 0.02f);
    out["PurchaseDino"] = t.Done();
  }
  {
    // Two units become one: a rising whoosh that lands on a pop and a sparkle.
    Track t(0.6f);
    t.Noise(0, 0.25f, 0.35f, 2, 3, 0.97f, -0.5f, 0.18f);
    t.Tone(0, 0.25f, 300, 0.25f, Wave::Sine, 2, 3.0f);
    t.Tone(0.24f, 0.12f, 500, 0.5f, Wave::Sine, 25, 2.2f);
    t.Bell(0.26f, 0.3f, NoteHz(24), 0.12f, 10);
    out["Merge"] = t.Done();
  }
  {
    // A lucky find: a quick rising sparkle of bells.
    Track t(0.9f);
    for (int i = 0; i < 6; ++i) t.Bell(0.07f * static_cast<float>(i), 0.45f, NoteHz(15 + 2 * i + (i > 2 ? 1 : 0)), 0.22f, 7);
    out["LuckyReward"] = t.Done();
  }
  {
    // A new hero: a short fanfare (G-C-E-G) ending on a held chord.
    Track t(1.5f);
    Voice horn{Wave::Saw, 0.012f, 3.0f, 0.04f, 0.8f, 5.0f, 0.004f};
    const int notes[] = {-2, 3, 7};
    for (int i = 0; i < 3; ++i) t.Tone(0.13f * static_cast<float>(i), 0.14f, NoteHz(notes[i]), 0.3f, horn);
    Voice held = horn;
    held.decay = 1.2f;
    for (int n : {10, 7, 3}) t.Tone(0.39f, 1.0f, NoteHz(n), 0.18f, held);
    t.Kick(0.39f, 0.35f);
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
