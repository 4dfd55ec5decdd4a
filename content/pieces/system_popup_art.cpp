/*
 * Draws the small interface pictures in code and registers them as sprites by path. An art
 * function describes its shapes as signed distances in pixels, a Painter blends them layer by
 * layer into a float buffer, and Sprite() turns the buffer into bytes. RegisterSystemArt does not
 * run the art functions itself: it registers sprites of known size whose pixels are filled in
 * later by a callback. SystemSprite is the way in for callers, as it makes sure of the
 * registration before loading.
 */
#include "content/pieces/system_popup_art.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <fmt/format.h>

#include "platform/engine/debug.h"
#include "platform/engine/engine.h"
#include "platform/image/shape_distance.h"
#include "platform/image/sprite_assets.h"

namespace content {

namespace {
using glm::vec2;
using glm::vec4;
constexpr float kPi = 3.14159265f;

// ---- signed distances in pixels (negative inside)
using engine::shape::Circle;
using engine::shape::Polygon;
using engine::shape::RoundBox;
inline float Capsule(vec2 p, vec2 a, vec2 b, float r) { return engine::shape::Segment(p, a, b, r); }

// Ten corners alternate between the outer and inner radius, 36 degrees apart. The first angle is
// -90 degrees, which points up because y grows downwards: centre {64, 68} with outer radius 58
// starts at {64, 10}.
std::vector<vec2> StarPoints(vec2 c, float outer, float inner) {
  std::vector<vec2> v;
  for (int i = 0; i < 10; ++i) {
    float a = -kPi / 2 + static_cast<float>(i) * kPi / 5;
    float r = i % 2 ? inner : outer;
    v.push_back(c + r * vec2(std::cos(a), std::sin(a)));
  }
  return v;
}

// A picture painted in layers, each a shape filled with a colour (edges anti-aliased).
struct Painter {
  int w, h;
  // Row by row from the top, starting fully clear; colours are stored without being multiplied by
  // their alpha.
  std::vector<vec4> px;
  Painter(int width, int height) : w(width), h(height), px(static_cast<size_t>(width * height), vec4(0.0f)) {}

  // Blends one layer over what is already there, so the order of calls is the stacking order. The
  // shape must return distances in pixels, or the edge gets too soft or too hard.
  void Fill(const std::function<float(vec2)>& shape, vec4 color) {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        // Sampled at the pixel's centre. A distance of -0.5 or less covers it fully, 0 covers half
        // and 0.5 or more nothing; at 0.25 with alpha 0.5 the cover is 0.125.
        float cover = std::clamp(0.5f - shape({x + 0.5f, y + 0.5f}), 0.0f, 1.0f) * color.a;
        if (cover <= 0) continue;
        vec4& d = px[static_cast<size_t>(y * w + x)];
        float a = cover + d.a * (1 - cover);
        vec4 out{0.0f};
        if (a > 0) {
          // Both colours are weighted by their alpha and the sum divided by the result's. White at
          // cover 0.5 over a clear pixel thus stays white with alpha 0.5, instead of picking up
          // the clear pixel's black.
          vec4 rgb = (vec4(color.r, color.g, color.b, 0) * cover + vec4(d.r, d.g, d.b, 0) * d.a * (1 - cover)) / a;
          out = {rgb.r, rgb.g, rgb.b, a};
        }
        d = out;
      }
  }
  // The shape with a dark rim of `rim` pixels around it.
  void Outlined(const std::function<float(vec2)>& shape, vec4 color, float rim, vec4 rimColor) {
    // Subtracting the rim grows the shape outwards, and the fill then hides all but the border. A
    // see-through fill would let the rim colour show through the whole shape.
    Fill([&](vec2 p) { return shape(p) - rim; }, rimColor);
    Fill(shape, color);
  }

  engine::SpritePtr Sprite(const std::string& name) const {
    auto texture = std::make_shared<engine::Texture>();
    texture->name = name;
    texture->width = w;
    texture->height = h;
    texture->pixels.reserve(px.size() * 4);
    // Adding 0.5 before the cast rounds to the nearest byte, as the cast alone cuts off: 0.5
    // becomes 128, not 127.
    for (const vec4& c : px)
      for (float v : {c.r, c.g, c.b, c.a}) texture->pixels.push_back(static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f));
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = name;
    sprite->texture = texture;
    return sprite;
  }
};

const vec4 kInk{0.12f, 0.10f, 0.18f, 1.0f};
const vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};

engine::SpritePtr SwitchArt(bool on) {
  Painter p(200, 100);
  vec4 track = on ? vec4(0.30f, 0.80f, 0.32f, 1.0f) : vec4(0.50f, 0.53f, 0.60f, 1.0f);
  p.Outlined([](vec2 q) { return RoundBox(q, {100, 50}, {94, 44}, 44); }, track, 4, kInk);
  p.Fill([](vec2 q) { return RoundBox(q, {100, 36}, {80, 14}, 14); }, vec4(1, 1, 1, 0.18f));  // shine
  vec2 knob = on ? vec2(150, 50) : vec2(50, 50);
  // The knob's shadow, 4 pixels lower; it must be painted before the knob, which leaves only its
  // lower edge visible.
  p.Fill([&](vec2 q) { return Circle(q, knob + vec2(0, 4), 36); }, vec4(0, 0, 0, 0.25f));
  p.Outlined([&](vec2 q) { return Circle(q, knob, 35); }, kWhite, 3, kInk);
  return p.Sprite(on ? "SwitchOn" : "SwitchOff");
}

engine::SpritePtr StarArt(bool lit) {
  Painter p(128, 128);
  auto star = StarPoints({64, 68}, 58, 25);
  vec4 body = lit ? vec4(1.0f, 0.80f, 0.16f, 1.0f) : vec4(0.30f, 0.33f, 0.45f, 1.0f);
  // Adding 4 pulls the outline in by 4 pixels, so the 5 pixel rim ends only about 1 pixel outside
  // the star's own points.
  p.Outlined([&](vec2 q) { return Polygon(q, star) + 4; }, body, 5, lit ? vec4(0.62f, 0.35f, 0.05f, 1) : kInk);
  auto shine = StarPoints({64, 62}, 38, 16);
  // The maximum of two distances keeps only what lies in both shapes: here the part of the smaller
  // star above y = 62.
  p.Fill([&](vec2 q) { return std::max(Polygon(q, shine), q.y - 62); },
         lit ? vec4(1.0f, 0.95f, 0.6f, 0.75f) : vec4(1, 1, 1, 0.08f));
  return p.Sprite(lit ? "StarLit" : "StarDark");
}

engine::SpritePtr HandArt() {
  // A cartoon hand pointing up with its index finger, white with a dark outline.
  Painter p(128, 160);
  // The minimum of the distances joins the parts into one silhouette, so the rim runs round the
  // whole hand and not between the fingers.
  auto hand = [](vec2 q) {
    float finger = Capsule(q, {52, 22}, {52, 80}, 14);
    float palm = RoundBox(q, {66, 112}, {38, 34}, 20);
    float k1 = Capsule(q, {76, 78}, {76, 96}, 12);
    float k2 = Capsule(q, {96, 84}, {96, 100}, 11);
    float thumb = Capsule(q, {30, 112}, {20, 92}, 12);
    return std::min({finger, palm, k1, k2, thumb});
  };
  p.Outlined(hand, vec4(1.0f, 0.93f, 0.84f, 1.0f), 6, kInk);
  // Painted after the outline, so it covers the rim at the bottom of the palm.
  p.Fill([](vec2 q) { return RoundBox(q, {66, 152}, {40, 8}, 6); }, vec4(0.22f, 0.56f, 0.95f, 1));  // cuff
  return p.Sprite("Hand");
}

engine::SpritePtr MusicArt() {
  Painter p(96, 96);
  auto note = [](vec2 q) {
    float heads = std::min(Circle(q, {28, 72}, 13), Circle(q, {68, 64}, 13));
    float stems = std::min(Capsule(q, {39, 72}, {39, 22}, 4), Capsule(q, {79, 64}, {79, 14}, 4));
    float beam = Polygon(q, {{35, 18}, {83, 8}, {83, 24}, {35, 34}});
    return std::min({heads, stems, beam});
  };
  p.Outlined(note, kWhite, 3, kInk);
  return p.Sprite("Music");
}

engine::SpritePtr SoundArt() {
  Painter p(96, 96);
  auto speaker = [](vec2 q) {
    float box = RoundBox(q, {20, 48}, {10, 14}, 3);
    float cone = Polygon(q, {{26, 34}, {50, 14}, {50, 82}, {26, 62}});
    float r = glm::length(q - vec2(50, 48));
    // Two rings around {50, 48} with radii 22 and 38, each 8 pixels thick.
    float arcs = std::min(std::abs(r - 22) - 4, std::abs(r - 38) - 4);
    // Cuts the rings down to the side facing away from the speaker. At y = 48, the pixel at x = 72
    // lies on the inner ring and stays at -4, while x = 28 lies on it too but gets 24 and drops
    // out.
    arcs = std::max(arcs, 52 - q.x + std::abs(q.y - 48) * 0.2f);
    return std::min({box, cone, std::max(arcs, std::abs(q.y - 48) - 30)});
  };
  p.Outlined(speaker, kWhite, 3, kInk);
  return p.Sprite("Sound");
}

engine::SpritePtr VibrationArt() {
  Painter p(96, 96);
  p.Outlined([](vec2 q) { return RoundBox(q, {48, 48}, {18, 32}, 6); }, kWhite, 3, kInk);
  p.Fill([](vec2 q) { return RoundBox(q, {48, 45}, {12, 22}, 2); }, vec4(0.22f, 0.56f, 0.95f, 1));
  for (float side : {-1.0f, 1.0f}) {
    // The side is captured by value and mirrors the zigzag about the picture's middle, x = 48.
    auto waves = [side](vec2 q) {
      float a = Capsule(q, {48 + side * 28, 30}, {48 + side * 34, 40}, 3);
      float b = Capsule(q, {48 + side * 34, 40}, {48 + side * 28, 52}, 3);
      float c = Capsule(q, {48 + side * 28, 52}, {48 + side * 34, 64}, 3);
      return std::min({a, b, c});
    };
    p.Outlined(waves, kWhite, 2, kInk);
  }
  return p.Sprite("Vibration");
}

engine::SpritePtr ShieldArt() {
  Painter p(96, 96);
  auto shield = [](vec2 q) { return Polygon(q, {{48, 8}, {84, 20}, {80, 56}, {48, 88}, {16, 56}, {12, 20}}) + 2; };
  p.Outlined(shield, vec4(0.30f, 0.80f, 0.32f, 1), 4, kInk);
  p.Fill([](vec2 q) { return std::min(Capsule(q, {32, 48}, {44, 60}, 5), Capsule(q, {44, 60}, {66, 34}, 5)); }, kWhite);
  return p.Sprite("Shield");
}

engine::SpritePtr ArrowArt(bool right) {
  Painter p(96, 96);
  auto arrow = [right](vec2 q) {
    // Mirrors the sampled point, not the corners: a pixel at x = 20 reads the shape at 76, so the
    // left arrow has its tip there.
    if (!right) q.x = 96 - q.x;
    return Polygon(q, {{30, 16}, {76, 48}, {30, 80}}) + 0;
  };
  p.Outlined([&](vec2 q) { return arrow(q) + 4; }, kWhite, 5, kInk);
  return p.Sprite(right ? "ArrowRight" : "ArrowLeft");
}

engine::SpritePtr RaysArt() {
  // Soft sun rays behind a reward; they turn slowly.
  Painter p(256, 256);
  p.Fill(
      [](vec2 q) {
        vec2 d = q - vec2(128, 128);
        float r = glm::length(d);
        float a = std::atan2(d.y, d.x);
        // Folds the circle into twelve sectors of 30 degrees and measures the distance from each
        // sector's middle along the arc, giving rays about 20 pixels wide. At radius 100, 15
        // degrees gives -10 (inside) and 0 degrees about 16 (outside). The full turn is added
        // because atan2 can be negative and fmod keeps the sign.
        float ray = std::abs(std::fmod(a + 2 * kPi, 2 * kPi / 12) - kPi / 12) * r - 10;
        // Ends the rays at radius 126, just inside the 256 pixel picture.
        return std::max(ray, r - 126);
      },
      vec4(1.0f, 0.92f, 0.55f, 0.55f));
  p.Fill([](vec2 q) { return Circle(q, {128, 128}, 50); }, vec4(1.0f, 0.96f, 0.75f, 0.5f));
  return p.Sprite("Rays");
}

engine::SpritePtr GemArt() {
  Painter p(96, 96);
  auto gem = [](vec2 q) { return Polygon(q, {{28, 16}, {68, 16}, {88, 38}, {48, 86}, {8, 38}}) + 1; };
  p.Outlined(gem, vec4(0.30f, 0.85f, 0.95f, 1), 4, kInk);
  p.Fill([](vec2 q) { return Polygon(q, {{30, 20}, {48, 20}, {40, 38}, {14, 38}}); }, vec4(1, 1, 1, 0.55f));
  p.Fill([](vec2 q) { return Polygon(q, {{14, 40}, {82, 40}, {48, 80}}); }, vec4(0.1f, 0.5f, 0.75f, 0.45f));
  return p.Sprite("Gem");
}

engine::SpritePtr SwordsArt() {
  Painter p(128, 128);
  // The mirrored sword is finished first, rim included, so the second one crosses over it with its
  // outline intact.
  for (float side : {-1.0f, 1.0f}) {
    auto sword = [side](vec2 q) {
      if (side < 0) q.x = 128 - q.x;
      float blade = Capsule(q, {22, 22}, {86, 86}, 7);
      float guard = Capsule(q, {74, 100}, {100, 74}, 6);
      float grip = Capsule(q, {92, 92}, {110, 110}, 6);
      return std::min({blade, guard, grip});
    };
    p.Outlined(sword, vec4(0.85f, 0.88f, 0.95f, 1), 4, kInk);
  }
  return p.Sprite("Swords");
}

engine::SpritePtr RoundArt() {
  Painter p(96, 96);
  p.Fill([](vec2 q) { return RoundBox(q, {48, 48}, {46, 46}, 22); }, kWhite);
  return p.Sprite("Round");
}

engine::SpritePtr SpinnerArt() {
  // A ring fading round from solid to clear, with a dark rim: it reads as turning.
  Painter p(96, 96);
  // The dark ring spans radii 25 to 43 and the dots 26 to 42, which leaves a pixel of rim on both
  // sides.
  p.Fill([](vec2 q) { return std::abs(glm::length(q - vec2(48, 48)) - 34) - 9; }, vec4(0.12f, 0.10f, 0.18f, 0.35f));
  for (int i = 0; i < 12; ++i) {
    float a = static_cast<float>(i) * kPi / 6;
    vec2 at = vec2(48, 48) + 34.0f * vec2(std::cos(a), std::sin(a));
    // Divided by 11, the last index, so the alpha runs from 0.15 at the first dot to exactly 1 at
    // the twelfth.
    p.Fill([at](vec2 q) { return Circle(q, at, 8); }, vec4(1, 1, 1, 0.15f + 0.85f * static_cast<float>(i) / 11));
  }
  return p.Sprite("Spinner");
}

engine::SpritePtr DotArt() {
  Painter p(40, 40);
  p.Fill([](vec2 q) { return Circle(q, {20, 20}, 17); }, kWhite);
  return p.Sprite("Dot");
}

// Kept as an engine subsystem rather than a static, so the flag goes with the engine that holds
// the sprites.
struct SystemArtState {
  bool done = false;
};

}  // namespace

void RegisterSystemArt() {
  // Registered sprites belong to the engine, so a new engine draws them again.
  auto& state = engine::Engine::Get().Subsystem<SystemArtState>();
  if (state.done) return;
  state.done = true;
  // Each picture is painted the first time it is drawn or read (never in a headless run);
  // its size is known before, as the layout may ask for it.
  auto reg = [](const char* path, const char* name, int width, int height, engine::SpritePtr (*paint)()) {
    auto texture = std::make_shared<engine::Texture>();
    texture->name = name;
    texture->width = width;
    texture->height = height;
    // The callback runs after this function has returned, so everything is captured by value. The
    // path is still a bare pointer and needs storage that lives until then; a temporary string
    // would not do.
    texture->pixels.PaintLater([paint, path, width, height](std::vector<uint8_t>& pixels) {
      engine::SpritePtr painted = paint();
      const engine::Texture& t = *painted->texture;
      // The bytes are copied as they are, so a different width would shift the rows. On a mismatch
      // the picture becomes fully clear at the registered size, and the log names the path.
      if (t.width != width || t.height != height) {
        engine::Debug::LogError(fmt::format("System art {} is painted {}x{}, registered {}x{}", path, t.width, t.height,
                                            width, height));
        pixels.assign(static_cast<size_t>(width * height * 4), 0);
        return;
      }
      pixels = t.pixels.bytes();
    });
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = name;
    sprite->texture = std::move(texture);
    engine::SpriteAssets::Register(path, std::move(sprite));
  };
  // The sizes repeat those given to Painter in the art functions, so change both together. The
  // painter parameter is a plain function pointer, which is why the lambdas capture nothing and
  // spell out their argument.
  reg(SystemArt::SwitchOn, "SwitchOn", 200, 100, [] { return SwitchArt(true); });
  reg(SystemArt::SwitchOff, "SwitchOff", 200, 100, [] { return SwitchArt(false); });
  reg(SystemArt::StarLit, "StarLit", 128, 128, [] { return StarArt(true); });
  reg(SystemArt::StarDark, "StarDark", 128, 128, [] { return StarArt(false); });
  reg(SystemArt::Dot, "Dot", 40, 40, DotArt);
  reg(SystemArt::Hand, "Hand", 128, 160, HandArt);
  reg(SystemArt::Music, "Music", 96, 96, MusicArt);
  reg(SystemArt::Sound, "Sound", 96, 96, SoundArt);
  reg(SystemArt::Vibration, "Vibration", 96, 96, VibrationArt);
  reg(SystemArt::Shield, "Shield", 96, 96, ShieldArt);
  reg(SystemArt::ArrowRight, "ArrowRight", 96, 96, [] { return ArrowArt(true); });
  reg(SystemArt::ArrowLeft, "ArrowLeft", 96, 96, [] { return ArrowArt(false); });
  reg(SystemArt::Rays, "Rays", 256, 256, RaysArt);
  reg(SystemArt::Gem, "Gem", 96, 96, GemArt);
  reg(SystemArt::Swords, "Swords", 128, 128, SwordsArt);
  reg(SystemArt::Round, "Round", 96, 96, RoundArt);
  reg(SystemArt::Spinner, "Spinner", 96, 96, SpinnerArt);
}

// Safe to call without registering first: the first call on an engine registers the whole set,
// later ones only check the flag.
engine::SpritePtr SystemSprite(const std::string& path) {
  RegisterSystemArt();
  return engine::SpriteAssets::Load(path);
}

}  // namespace content
