/*
 * Builds the screens' widgets and draws a few icons from distance formulas. The builders create an
 * object under a parent, give it a rectangle and a skin or image component, and return a component
 * so the caller can go on adjusting it. An icon goes from RegisterIcons through Register and
 * Square to Picture, whose stored shading runs once per pixel. That shading measures the distance
 * to each shape, turns it into an opacity with Coverage and stacks the layers with Over. Icon
 * later loads sprites by the same kind of path that Register files them under.
 */
#include "content/ui/ui_kit.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include <glm/geometric.hpp>

#include "platform/engine/game_object.h"
#include "platform/gui/graphic.h"
#include "platform/gui/rect_transform.h"
#include "platform/gui/selectable.h"
#include "platform/image/shape_distance.h"
#include "platform/image/sprite_assets.h"
#include "platform/image/texture_assets.h"

namespace content::ui {

namespace {
using engine::GameObject;
using glm::vec2;
using glm::vec3;
using glm::vec4;

constexpr float kPi = 3.14159265f;

float Coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }


using engine::shape::Polygon;
inline float RoundedBox(vec2 p, vec2 c, vec2 half, float radius) { return engine::shape::RoundBox(p, c, half, radius); }
inline float Segment(vec2 p, vec2 a, vec2 b) { return engine::shape::Segment(p, a, b); }

// Blends with straight (not premultiplied) alpha, so the summed colour is divided by the resulting
// alpha. With an opaque layer at coverage 0.5 over a half-transparent one, a is 0.5 and outA is
// 0.5 + 0.5 * 0.5 = 0.75, so the upper colour weighs two thirds and the lower one third.
vec4 Over(vec4 below, vec4 above, float coverage) {
  float a = above.a * coverage;
  float outA = a + below.a * (1.0f - a);
  // Where both layers are fully transparent the division below would be 0 / 0.
  if (outA <= 0.0f) return vec4(0.0f);
  vec3 rgb = (vec3(above) * a + vec3(below) * below.a * (1.0f - a)) / outA;
  return vec4(rgb, outA);
}

// The picture at assets/<path>.png when a designer has put one there, else the generated one.
engine::SpritePtr Register(const std::string& path, const std::function<engine::TexturePtr()>& generate) {
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = path;
  sprite->texture = engine::LoadTextureOr(path, generate);
  engine::SpriteAssets::Register(path, sprite);
  return sprite;
}

// Lets an icon be described in 0..1 coordinates whatever its pixel size. The shade is copied into
// the lambda because Picture keeps it until the pixels are needed, after this call has returned.
engine::TexturePtr Square(const std::string& name, int size, const std::function<vec4(vec2)>& shade) {
  return Picture(name, size, size, [shade, size](float x, float y) { return shade(vec2{x, y} / static_cast<float>(size)); });
}

// Takes a distance in 0..1 units; multiplying by the side in pixels keeps the soft edge one pixel
// wide at any icon size.
vec4 Solid(vec3 c, float distance, float px) { return vec4(c, Coverage(distance * px)); }

// Ten corners 36 degrees apart, alternating between the outer and the inner radius. The first
// angle is -90 degrees, which points up because y grows downwards in these pictures.
std::vector<vec2> Star(vec2 c, float outer, float inner) {
  std::vector<vec2> v;
  for (int i = 0; i < 10; ++i) {
    float a = -kPi / 2 + i * kPi / 5;
    float r = i % 2 == 0 ? outer : inner;
    v.push_back(c + r * vec2(std::cos(a), std::sin(a)));
  }
  return v;
}
}  // namespace

engine::TexturePtr Picture(const std::string& name, int width, int height,
                           const std::function<glm::vec4(float x, float y)>& shade) {
  auto texture = std::make_shared<engine::Texture>();
  texture->name = name;
  texture->width = width;
  texture->height = height;
  // Painted when first drawn or read (the shading keeps what it captured): a headless
  // run never pays for the pictures.
  texture->pixels.PaintLater([width, height, shade](std::vector<uint8_t>& pixels) {
    pixels.resize(static_cast<size_t>(width * height * 4));
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        // Sampled at the pixel's centre, and clamped first so that a value such as 1.2 ends at 255
        // and does not wrap round in the byte.
        vec4 c = glm::clamp(shade(x + 0.5f, y + 0.5f), vec4(0.0f), vec4(1.0f));
        uint8_t* p = &pixels[static_cast<size_t>((y * width + x) * 4)];
        for (int k = 0; k < 4; ++k) p[k] = static_cast<uint8_t>(std::lround(c[k] * 255.0f));
      }
  });
  return texture;
}

engine::RectTransform* Place(GameObject* go, vec2 anchor, vec2 position, vec2 size) {
  // An existing rectangle is reused, so Place can also move an object that already has one, as the
  // second Label does.
  auto* rect = go->GetComponent<engine::RectTransform>();
  if (!rect) rect = go->AddComponent<engine::RectTransform>();
  rect->anchorMin = rect->anchorMax = anchor;
  rect->anchoredPosition = position;
  rect->sizeDelta = size;
  return rect;
}

engine::RectTransform* Fill(GameObject* go) {
  auto* rect = go->GetComponent<engine::RectTransform>();
  if (!rect) rect = go->AddComponent<engine::RectTransform>();
  rect->Stretch();
  return rect;
}

engine::Image* Panel(GameObject* parent, const std::string& name, vec2 anchor, vec2 position, vec2 size,
                     engine::PanelStyle style, vec4 color) {
  auto* go = GameObject::Create(name, parent->transform());
  Place(go, anchor, position, size);
  // The caller's colour replaces whatever tint AddPanel left on the image.
  engine::Image* image = engine::UiSkin::AddPanel(go, style);
  image->color = color;
  return image;
}

engine::Text* Label(GameObject* parent, const std::string& name, const std::string& text, int fontSize,
                    engine::TextStyle style) {
  return engine::UiSkin::AddLabel(parent, name, text, fontSize, style);
}

engine::Text* Label(GameObject* parent, const std::string& name, const std::string& text, int fontSize, vec2 anchor,
                    vec2 position, vec2 size, engine::TextStyle style) {
  // Starts as the label that fills its parent; Place then overrides that rectangle.
  engine::Text* label = Label(parent, name, text, fontSize, style);
  Place(label->gameObject(), anchor, position, size);
  return label;
}

engine::Button* Button(GameObject* parent, const std::string& name, vec2 anchor, vec2 position, vec2 size,
                       engine::SkinColor color, const std::string& caption, int fontSize) {
  GameObject* go = engine::UiSkin::MakeButton(parent, name, color, anchor, position, size, caption, fontSize);
  return go->GetComponent<engine::Button>();
}

engine::Image* Icon(GameObject* parent, const std::string& name, const std::string& spritePath, vec2 anchor,
                    vec2 position, vec2 size) {
  auto* go = GameObject::Create(name, parent->transform());
  Place(go, anchor, position, size);
  auto* image = go->AddComponent<engine::Image>();
  image->sprite = engine::SpriteAssets::Load(spritePath);
  image->preserveAspect = true;
  // Kept out of raycasts, so an icon laid over a button does not stand in the way of its press.
  image->raycastTarget = false;
  return image;
}

void RegisterIcons() {
  // The flag lasts for the whole run, so later calls return before creating or registering
  // anything again.
  static bool done = false;
  if (done) return;
  done = true;
  const int n = 128;
  const float px = static_cast<float>(n);




  // Two overlapping cards painted back to front. Subtracting 0.03 from the front card's distance
  // grows its shape, which leaves a dark rim of 0.03 * 128 = 3.84 pixels once the white card
  // covers the middle. The shading captures px by value because it runs after this function's
  // locals are gone.
  Register(Icons::Collection, [&] { return Square("Collection", n, [px](vec2 p) {
    float back = RoundedBox(p, {0.42f, 0.46f}, {0.24f, 0.32f}, 0.06f);
    float front = RoundedBox(p, {0.58f, 0.54f}, {0.24f, 0.32f}, 0.06f);
    vec4 c = Solid({0.85f, 0.88f, 0.95f}, back, px);
    c = Over(c, vec4(0.2f, 0.2f, 0.3f, 1.0f), Coverage((front - 0.03f) * px));
    c = Over(c, vec4(1.0f), Coverage(front * px));
    return Over(c, vec4(1.0f, 0.75f, 0.2f, 1.0f), Coverage(Polygon(p, Star({0.58f, 0.54f}, 0.14f, 0.06f)) * px));
  }); });

  Register(Icons::Hint, [&] { return Square("Hint", n, [px](vec2 p) {
    float bulb = glm::length(p - vec2(0.5f, 0.4f)) - 0.25f;
    float neck = RoundedBox(p, {0.5f, 0.7f}, {0.12f, 0.1f}, 0.03f);
    float base = RoundedBox(p, {0.5f, 0.84f}, {0.09f, 0.05f}, 0.03f);
    // The smaller of two distances is the distance to the union, so bulb and neck form one shape
    // with no seam between them.
    vec4 c = Solid({1.0f, 0.92f, 0.4f}, std::min(bulb, neck), px);
    c = Over(c, vec4(1.0f, 1.0f, 0.85f, 1.0f), Coverage((glm::length(p - vec2(0.42f, 0.33f)) - 0.08f) * px));
    return Over(c, vec4(0.9f, 0.9f, 0.95f, 1.0f), Coverage(base * px));
  }); });



  const int m = 64;
  const float mpx = static_cast<float>(m);
  Register(Icons::MarkerCleared, [&] { return Square("MarkerCleared", m, [mpx](vec2 p) {
    float disc = glm::length(p - vec2(0.5f)) - 0.44f;
    vec4 c = Solid({0.1f, 0.4f, 0.1f}, disc, mpx);
    // Adding to the distance shrinks the disc: the green starts 0.07 further in, leaving a dark
    // ring of about 4.5 pixels at 64 across.
    c = Over(c, vec4(0.35f, 0.85f, 0.3f, 1.0f), Coverage((disc + 0.07f) * mpx));
    // The distance to the nearer of two lines, less half the stroke's width: a tick 0.13 wide with
    // round ends and a joined corner.
    float tick = std::min(Segment(p, {0.3f, 0.52f}, {0.45f, 0.67f}), Segment(p, {0.45f, 0.67f}, {0.72f, 0.35f})) - 0.065f;
    return Over(c, vec4(1.0f), Coverage(tick * mpx));
  }); });
  Register(Icons::MarkerUncleared, [&] { return Square("MarkerUncleared", m, [mpx](vec2 p) {
    // A smaller disc than the cleared marker's, radius 0.36 against 0.44, with the same kind of
    // dark ring around a lighter middle.
    float disc = glm::length(p - vec2(0.5f)) - 0.36f;
    vec4 c = Solid({0.15f, 0.17f, 0.25f}, disc, mpx);
    return Over(c, vec4(0.72f, 0.75f, 0.82f, 1.0f), Coverage((disc + 0.08f) * mpx));
  }); });
}

}  // namespace content::ui
