/*
 * Paints the UI's pictures in code, from signed distance functions and colour functions. A table
 * pairs each picture's description with the function that paints it; the lookups at the end read
 * that table by name. A painter fills shapes onto a Picture from back to front and turns it into a
 * Texture, and icons share one routine that adds their shadow and outline. Listing or finding a
 * picture paints nothing, while each call to PaintSkinPicture paints anew.
 */
#include "platform/gui/skin_painter.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/image/shape_distance.h"

namespace engine {

namespace {
using glm::vec2;
using glm::vec3;
using glm::vec4;
using Sdf = std::function<float(vec2)>;
using Shade = std::function<vec4(vec2)>;
constexpr float kPi = 3.14159265f;

// Signed distances in pixels, negative inside; picture rows run from the top.
using shape::Circle;
using shape::Polygon;
using shape::RoundBox;
using shape::Segment;
// A ring of radius r and half-thickness w, kept where the angle from +x (screen right,
// clockwise downwards) is within `spread` radians of `facing`.
float Arc(vec2 p, vec2 c, float r, float w, float facing, float spread) {
  vec2 d = p - c;
  // The difference can leave the range -pi..pi, so the loops below bring it back. Facing -pi/2, a
  // point at angle pi differs by 1.5 pi, which wraps to -0.5 pi, the short way round.
  float a = std::atan2(d.y, d.x) - facing;
  while (a > kPi) a -= 2 * kPi;
  while (a < -kPi) a += 2 * kPi;
  float ring = std::abs(glm::length(d) - r) - w;
  // Multiplying by the radius turns the angle past the end into a length in pixels, so the ends
  // are smoothed much like the sides: 0.1 radians too far at radius 20 counts as 2 pixels outside.
  float cap = (std::abs(a) - spread) * r;
  return std::max(ring, cap);
}
// The nearer shape decides, so a point inside either one is inside the union.
float Union(float a, float b) { return std::min(a, b); }

// The factor is the share of colour kept: 0.32 leaves 32 percent. Lighter's factor works the other
// way, as the share of the way to white, so 0 changes nothing there and 1 gives white.
vec3 Darker(vec3 c, float f) { return c * f; }
vec3 Lighter(vec3 c, float f) { return glm::mix(c, vec3(1.0f), f); }

// A drawing surface of float RGBA pixels, transparent at the start and stored row by row from the
// top. Each fill goes over what is already there, so the order of calls is the stacking order.
// Colours are not multiplied by their alpha, and they are rounded to bytes only in ToTexture.
class Picture {
 public:
  Picture(int w, int h) : _w(w), _h(h), _px(static_cast<size_t>(w * h), vec4(0.0f)) {}

  // Paints `shade` where `sdf` is inside, anti-aliased over one pixel.
  void Fill(const Sdf& sdf, const Shade& shade) {
    for (int y = 0; y < _h; ++y)
      for (int x = 0; x < _w; ++x) {
        // Sampled at the pixel's centre, so that shapes given in whole coordinates have their
        // edges between pixels.
        vec2 p{x + 0.5f, y + 0.5f};
        // An edge through the centre (distance 0) covers half the pixel; half a pixel further in
        // covers it fully, and half a pixel further out not at all.
        float cover = std::clamp(0.5f - sdf(p), 0.0f, 1.0f);
        if (cover > 0.0f) Over(x, y, shade(p), cover);
      }
  }
  void Fill(const Sdf& sdf, vec4 color) {
    Fill(sdf, [color](vec2) { return color; });
  }
  // A soft-edged fill: full inside, fading over `soft` pixels outside.
  void Soft(const Sdf& sdf, vec4 color, float soft) {
    for (int y = 0; y < _h; ++y)
      for (int x = 0; x < _w; ++x) {
        float d = sdf(vec2{x + 0.5f, y + 0.5f});
        // Divides by `soft`, which must be above zero. Points inside have a negative distance and
        // clamp to full cover.
        float cover = std::clamp(1.0f - d / soft, 0.0f, 1.0f);
        // Squaring makes the fade drop quickly and then tail off: halfway out, 0.5 becomes 0.25.
        if (cover > 0.0f) Over(x, y, color, cover * cover);
      }
  }

  TexturePtr ToTexture(const std::string& name) const {
    auto t = std::make_shared<Texture>();
    t->name = name;
    t->width = _w;
    t->height = _h;
    t->pixels.resize(_px.size() * 4);
    // Four bytes per pixel in the order red, green, blue, alpha. Values are clamped before
    // rounding, since a cast from beyond 0..255 would not keep the nearest colour.
    for (size_t i = 0; i < _px.size(); ++i)
      for (int k = 0; k < 4; ++k)
        t->pixels[i * 4 + k] = static_cast<uint8_t>(std::lround(std::clamp(_px[i][k], 0.0f, 1.0f) * 255.0f));
    return t;
  }

 private:
  // Blends a colour over the stored one, with alpha kept separate. Half cover of an opaque colour
  // on an empty pixel gives alpha 0.5 and the colour itself, not a darkened one, because the sum
  // is divided by the resulting alpha. A result of zero alpha returns early to avoid dividing by
  // zero.
  void Over(int x, int y, vec4 c, float cover) {
    vec4& d = _px[static_cast<size_t>(y * _w + x)];
    float a = c.a * cover;
    float out = a + d.a * (1.0f - a);
    if (out <= 0.0f) return;
    vec3 rgb = (vec3(c) * a + vec3(d) * d.a * (1.0f - a)) / out;
    d = vec4(rgb, out);
  }
  int _w, _h;
  std::vector<vec4> _px;
};

// An icon: its shapes with a dark outline and a soft shadow under the whole.
struct Layer {
  // Receives pixel centres in the 128 by 128 icon. Later layers cover earlier ones.
  Sdf sdf;
  Shade shade;
};
// The shadow and outline are drawn once around the union of the layers, so inner shapes get no
// outline of their own. Shapes need room at the border: the outline reaches 6 pixels out and the
// shadow up to 15 below, so a shape ending at row 110 fades out by row 125.
TexturePtr Icon(const std::string& name, const std::vector<Layer>& layers, vec3 outline = {0.12f, 0.1f, 0.2f}) {
  Picture pic(128, 128);
  // Holds a reference to `layers`, which is enough because it is used only before this function
  // returns.
  auto all = [&layers](vec2 p) {
    float d = 1e9f;
    for (const Layer& l : layers) d = std::min(d, l.sdf(p));
    return d;
  };
  // Subtracting from a distance grows the shape. Here the union is moved 5 pixels down, grown by 5
  // and faded over 5 more; it comes first so that everything else lies on top.
  pic.Soft([&](vec2 p) { return all(p - vec2(0, 5)) - 5.0f; }, vec4(0, 0, 0, 0.3f), 5.0f);
  pic.Fill([&](vec2 p) { return all(p) - 6.0f; }, vec4(outline, 1.0f));
  for (const Layer& l : layers) pic.Fill(l.sdf, l.shade);
  return pic.ToTexture(name);
}
Shade Flat(vec3 c) {
  return [c](vec2) { return vec4(c, 1.0f); };
}
// Lighter at the top of [top, bottom].
Shade Gradient(vec3 c, float top, float bottom) {
  // Captures by value, as the function outlives this call. The divisor is at least 1, so a band of
  // no height does not divide by zero.
  return [=](vec2 p) {
    float t = std::clamp((p.y - top) / std::max(bottom - top, 1.0f), 0.0f, 1.0f);
    return vec4(glm::mix(Lighter(c, 0.35f), c, t), 1.0f);
  };
}
// Rows run downwards, so this goes from the lower left to the upper right.
Sdf Slash() {
  return [](vec2 p) { return Segment(p, {22, 106}, {106, 22}, 7); };
}

// A button face: dark rim, darker lip under the face, a gradient and a highlight.
TexturePtr Button(const std::string& name, vec3 base, bool pressed) {
  const float w = 128, h = 128, r = 30, rim = 4, lip = 14;
  Picture pic(128, 128);
  const float top = pressed ? lip : 0.0f;  // pressed: the whole button sits lower
  // A rounded box between rows y0 and y1, drawn in by `inset` on every side. The corner radius
  // shrinks by the same amount, which keeps nested corners parallel.
  auto box = [&](float y0, float y1, float inset) {
    return [=](vec2 p) {
      return RoundBox(p, {w / 2, (y0 + y1) / 2}, {w / 2 - inset, (y1 - y0) / 2 - inset}, r - inset);
    };
  };
  pic.Fill(box(top, h, 0), vec4(Darker(base, 0.32f), 1.0f));
  pic.Fill(box(top, h, rim), vec4(Darker(base, 0.66f), 1.0f));
  // The face box is inset by the rim as well. Unpressed, it ends at 114 - 4 = 110 and leaves the
  // lip showing down to 124; pressed, it ends at 120.5, so just 3.5 pixels of lip remain.
  const float faceBottom = pressed ? h - rim + 0.5f : h - lip;
  pic.Fill(box(top, faceBottom, rim), Gradient(base, top + rim, faceBottom));
  // A highlight from 11 to 23 pixels below the button's top; it is placed from `top`, so it sinks
  // with the face.
  pic.Fill([=](vec2 p) { return RoundBox(p, {w / 2, top + 17}, {w / 2 - 20, 6}, 6); }, vec4(1, 1, 1, 0.32f));
  return pic.ToTexture(name);
}

// A panel: rounded face with a rim, a lip when it stands on the screen like a card.
TexturePtr Panel(const std::string& name, int size, float r, float rim, float lip, vec4 face, vec4 edge,
                 vec4 lipColor, float gradient) {
  // Rim, lip and face are stacked as full boxes, each covering most of the one before. With size
  // 128, rim 5 and lip 10, the face ends at row 113 and the lip shows down to 123. A translucent
  // face lets the rim colour beneath it show through.
  Picture pic(size, size);
  const float s = static_cast<float>(size);
  auto box = [=](float y0, float y1, float inset) {
    return [=](vec2 p) {
      return RoundBox(p, {s / 2, (y0 + y1) / 2}, {s / 2 - inset, (y1 - y0) / 2 - inset}, std::max(r - inset, 1.0f));
    };
  };
  if (rim > 0) pic.Fill(box(0, s, 0), edge);
  if (lip > 0) pic.Fill(box(0, s, rim), lipColor);
  // The face darkens steadily down the picture: a gradient of 0.08 leaves about 92 percent of the
  // colour at the bottom. Its alpha stays the same throughout.
  pic.Fill(box(0, s - lip, rim), [=](vec2 p) {
    float t = std::clamp(p.y / s, 0.0f, 1.0f);
    return vec4(glm::mix(vec3(face), Darker(vec3(face), 1.0f - gradient), t), face.a);
  });
  return pic.ToTexture(name);
}

// A sunken well: darker at the top edge, as if lit from above.
TexturePtr Inset(const std::string& name) {
  Picture pic(64, 64);
  auto box = [](vec2 p) { return RoundBox(p, {32, 32}, {32, 32}, 20); };
  pic.Fill(box, vec4(0.0f, 0.02f, 0.08f, 0.3f));
  // The maximum with a negated distance cuts a shape away. The inner box starts at row 6 and
  // column 2 and runs past the bottom, so a shadow 6 pixels deep stays at the top, 2 at the sides
  // and none below.
  pic.Fill([&](vec2 p) { return std::max(box(p), -RoundBox(p, {32, 36}, {30, 30}, 18)); }, vec4(0, 0, 0.05f, 0.3f));
  return pic.ToTexture(name);
}

// A bar: a dark well, or the white fill a tint colours.
TexturePtr Bar(const std::string& name, bool fill) {
  Picture pic(64, 32);
  // The fill is white shading to 80 percent, so that multiplying by a tint keeps the shading. Its
  // highlight is a separate strip over rows 7 to 13.
  if (fill) {
    pic.Fill([](vec2 p) { return RoundBox(p, {32, 16}, {32, 16}, 16); }, [](vec2 p) {
      return vec4(glm::mix(vec3(1.0f), vec3(0.8f), std::clamp(p.y / 32.0f, 0.0f, 1.0f)), 1.0f);
    });
    pic.Fill([](vec2 p) { return RoundBox(p, {32, 10}, {24, 3}, 3); }, vec4(1, 1, 1, 0.55f));
  } else {
    pic.Fill([](vec2 p) { return RoundBox(p, {32, 16}, {32, 16}, 16); }, vec4(0.08f, 0.06f, 0.14f, 0.85f));
    // Centred one row below the middle, leaving 4 pixels of dark edge above and 2 below, which
    // makes the well look sunken.
    pic.Fill([](vec2 p) { return RoundBox(p, {32, 17}, {29, 13}, 13); }, vec4(0.2f, 0.18f, 0.3f, 0.9f));
  }
  return pic.ToTexture(name);
}

// The first layer is the whole silhouette, and the facets are painted over it. The base colour
// still shows in the middle, between the two lower side facets.
TexturePtr Gem(const std::string& name) {
  const std::vector<vec2> outline{{28, 42}, {46, 20}, {82, 20}, {100, 42}, {64, 110}};
  return Icon(name, {
      {[=](vec2 p) { return Polygon(p, outline); }, Flat({0.2f, 0.72f, 1.0f})},
      {[](vec2 p) { return Polygon(p, {{28, 42}, {46, 20}, {82, 20}, {100, 42}}); }, Flat({0.62f, 0.92f, 1.0f})},
      {[](vec2 p) { return Polygon(p, {{28, 42}, {52, 42}, {64, 110}}); }, Flat({0.4f, 0.85f, 1.0f})},
      {[](vec2 p) { return Polygon(p, {{76, 42}, {100, 42}, {64, 110}}); }, Flat({0.1f, 0.5f, 0.9f})},
      {[](vec2 p) { return Polygon(p, {{46, 20}, {58, 42}, {70, 42}, {82, 20}}); }, Flat({0.85f, 0.98f, 1.0f})},
      {[](vec2 p) { return Circle(p, {44, 52}, 5); }, Flat({1, 1, 1})},
  }, {0.05f, 0.15f, 0.38f});
}

// A camera body with a gradient, a flat lens at its right and a white play mark on top.
TexturePtr Video(const std::string& name) {
  return Icon(name, {
      {[](vec2 p) { return RoundBox(p, {52, 66}, {36, 28}, 10); }, Gradient({1.0f, 0.32f, 0.4f}, 38, 94)},
      {[](vec2 p) { return Polygon(p, {{84, 58}, {114, 40}, {114, 92}, {84, 74}}); }, Flat({1.0f, 0.32f, 0.4f})},
      {[](vec2 p) { return Polygon(p, {{42, 50}, {42, 82}, {68, 66}}); }, Flat({1, 1, 1})},
  }, {0.3f, 0.04f, 0.1f});
}

// Eight teeth, 45 degrees apart, join a disc before the hole is cut, so no tooth can reach into
// it. The hole is part of the distance function, so the outline grows into it too, taking its
// radius from 14 to 8.
TexturePtr Gear(const std::string& name) {
  auto gear = [](vec2 p) {
    float d = Circle(p, {64, 64}, 34);
    for (int k = 0; k < 8; ++k) {
      float a = k * kPi / 4;
      vec2 dir{std::cos(a), std::sin(a)};
      d = Union(d, Segment(p, vec2(64) + dir * 30.0f, vec2(64) + dir * 44.0f, 9));
    }
    return std::max(d, -Circle(p, {64, 64}, 14));
  };
  return Icon(name, {{gear, Gradient({0.78f, 0.82f, 0.9f}, 18, 110)}});
}

// Returns layers instead of a finished picture, so that WithSlash can add to them before the
// outline is made. The 2 subtracted from the polygon grows it, and both arcs face 0, which opens
// them to the right.
std::vector<Layer> Speaker() {
  return {
      {[](vec2 p) { return Polygon(p, {{20, 50}, {40, 50}, {64, 28}, {64, 100}, {40, 78}, {20, 78}}) - 2.0f; },
       Flat({0.98f, 0.98f, 1.0f})},
      {[](vec2 p) { return Arc(p, {66, 64}, 20, 5, 0, 0.85f); }, Flat({0.98f, 0.98f, 1.0f})},
      {[](vec2 p) { return Arc(p, {66, 64}, 38, 5, 0, 0.8f); }, Flat({0.98f, 0.98f, 1.0f})},
  };
}

std::vector<Layer> Note() {
  return {
      {[](vec2 p) { return Circle(p, {38, 94}, 14); }, Flat({0.98f, 0.98f, 1.0f})},
      {[](vec2 p) { return Circle(p, {88, 82}, 14); }, Flat({0.98f, 0.98f, 1.0f})},
      {[](vec2 p) { return Segment(p, {49, 94}, {49, 30}, 5); }, Flat({0.98f, 0.98f, 1.0f})},
      {[](vec2 p) { return Segment(p, {99, 82}, {99, 18}, 5); }, Flat({0.98f, 0.98f, 1.0f})},
      {[](vec2 p) { return Polygon(p, {{44, 22}, {104, 10}, {104, 30}, {44, 42}}); }, Flat({0.98f, 0.98f, 1.0f})},
  };
}

// Works on its own copy of the layers. Added last, the slash lies on top, and as part of the union
// it shares the common outline instead of having one where it crosses the mark.
std::vector<Layer> WithSlash(std::vector<Layer> layers) {
  layers.push_back({Slash(), Flat({0.95f, 0.25f, 0.25f})});
  return layers;
}

// The arc faces -pi/2, which is up as rows run downwards, and spans a half circle ending at x 64 -
// 24 = 40 and 64 + 24 = 88. The two straight legs go on from there to row 70, behind the body that
// starts at row 56 and is painted after them.
TexturePtr Lock(const std::string& name) {
  auto shackle = [](vec2 p) {
    float arc = Arc(p, {64, 52}, 24, 7, -kPi / 2, kPi / 2);
    return Union(arc, Union(Segment(p, {40, 52}, {40, 70}, 7), Segment(p, {88, 52}, {88, 70}, 7)));
  };
  return Icon(name, {
      {shackle, Gradient({0.75f, 0.8f, 0.88f}, 22, 70)},
      {[](vec2 p) { return RoundBox(p, {64, 84}, {38, 28}, 10); }, Gradient({1.0f, 0.74f, 0.18f}, 56, 112)},
      {[](vec2 p) { return Union(Circle(p, {64, 78}, 8), Segment(p, {64, 80}, {64, 98}, 4)); }, Flat({0.35f, 0.2f, 0.08f})},
  });
}

// Ten points 36 degrees apart, starting straight up: even ones lie on the outer radius and odd
// ones on the inner, which gives five tips.
std::vector<vec2> StarPoints(vec2 c, float outer, float inner) {
  std::vector<vec2> pts;
  for (int k = 0; k < 10; ++k) {
    float a = -kPi / 2 + k * kPi / 5;
    float r = k % 2 == 0 ? outer : inner;
    pts.push_back(c + vec2(std::cos(a), std::sin(a)) * r);
  }
  return pts;
}

// Adding 1 to the distance draws the outer star in by a pixel. The pale inner star is centred 2
// pixels higher.
TexturePtr Star(const std::string& name) {
  const auto outer = StarPoints({64, 68}, 54, 24);
  const auto inner = StarPoints({64, 66}, 30, 13);
  return Icon(name, {
      {[=](vec2 p) { return Polygon(p, outer) + 1.0f; }, Gradient({1.0f, 0.75f, 0.1f}, 14, 110)},
      {[=](vec2 p) { return Polygon(p, inner); }, Flat({1.0f, 0.93f, 0.55f})},
  }, {0.42f, 0.22f, 0.02f});
}

// The disc goes first so that the mark lies on it. Its gradient runs over the disc's own rows, 64
// - 46 = 18 to 64 + 46 = 110, and the outline is the badge colour at 30 percent.
TexturePtr Badge(const std::string& name, vec3 color, const std::vector<Layer>& mark) {
  std::vector<Layer> layers{{[](vec2 p) { return Circle(p, {64, 64}, 46); }, Gradient(color, 18, 110)}};
  layers.insert(layers.end(), mark.begin(), mark.end());
  return Icon(name, layers, Darker(color, 0.3f));
}

const vec3 kWhite{1.0f, 1.0f, 1.0f};

// Lid, handle, tapering body and three slots, back to front. The handle is a half ring facing up
// whose ends meet the lid.
TexturePtr Trash(const std::string& name) {
  return Icon(name, {
      {[](vec2 p) { return Segment(p, {28, 32}, {100, 32}, 6); }, Flat({0.95f, 0.95f, 1.0f})},
      {[](vec2 p) { return Arc(p, {64, 30}, 12, 4, -kPi / 2, kPi / 2); }, Flat({0.95f, 0.95f, 1.0f})},
      {[](vec2 p) { return Polygon(p, {{34, 44}, {94, 44}, {88, 110}, {40, 110}}) - 2.0f; },
       Gradient({0.95f, 0.95f, 1.0f}, 44, 110)},
      {[](vec2 p) {
         return Union(Segment(p, {52, 56}, {54, 98}, 3), Union(Segment(p, {64, 56}, {64, 98}, 3), Segment(p, {76, 56}, {74, 98}, 3)));
       },
       Flat({0.55f, 0.58f, 0.68f})},
  });
}

// One row of the table. The painter is given the name it was looked up by and puts it on the
// texture.
struct Entry {
  SkinPictureInfo info;
  std::function<TexturePtr(const std::string&)> paint;
};

// Runs parallel to kButtonNames: a colour and its name share an index. A new pair also needs the
// count in the loop of Entries raised.
const vec3 kButtonColors[] = {{0.36f, 0.80f, 0.22f}, {0.2f, 0.6f, 1.0f},  {1.0f, 0.58f, 0.1f}, {0.95f, 0.28f, 0.26f},
                              {0.62f, 0.38f, 0.95f}, {1.0f, 0.8f, 0.16f}, {0.6f, 0.64f, 0.72f}};
const char* kButtonNames[] = {"Green", "Blue", "Orange", "Red", "Purple", "Yellow", "Grey"};

// Built on the first call and never changed, so the returned reference stays good. It stores
// closures, so no picture is painted while it is built.
const std::vector<Entry>& Entries() {
  static const std::vector<Entry> entries = [] {
    std::vector<Entry> e;
    for (int i = 0; i < 7; ++i) {
      vec3 c = kButtonColors[i];
      std::string n = std::string("Button") + kButtonNames[i];
      // The colour is captured by value, because the painter runs long after this loop. The 128 by
      // 128 here repeats the size set inside Button, so the two must change together; the same
      // holds for the sizes of the other entries.
      e.push_back({{n, 128, 128, vec4(48), 14}, [c](const std::string& nm) { return Button(nm, c, false); }});
      e.push_back({{n + "Pressed", 128, 128, vec4(48), 14}, [c](const std::string& nm) { return Button(nm, c, true); }});
    }
    e.push_back({{"Panel", 128, 128, vec4(52), 10}, [](const std::string& n) {
                   return Panel(n, 128, 36, 5, 10, {1.0f, 0.97f, 0.9f, 1.0f}, {0.34f, 0.22f, 0.14f, 1.0f},
                                {0.84f, 0.72f, 0.56f, 1.0f}, 0.08f);
                 }});
    // With a lip of 0 the lip colour is not used, so it is left empty. Pill does the same.
    e.push_back({{"PanelDark", 128, 128, vec4(40), 0}, [](const std::string& n) {
                   return Panel(n, 128, 30, 3, 0, {0.1f, 0.13f, 0.27f, 0.82f}, {1, 1, 1, 0.22f}, {}, 0.2f);
                 }});
    e.push_back({{"PanelInset", 64, 64, vec4(24), 0}, Inset});
    e.push_back({{"Pill", 64, 64, vec4(31), 0}, [](const std::string& n) {
                   // A radius of 32 is half the picture's size, so no straight side is left and
                   // the ends are fully round.
                   return Panel(n, 64, 32, 4, 0, {1, 1, 1, 1}, {0.1f, 0.08f, 0.16f, 1}, {}, 0.12f);
                 }});
    e.push_back({{"BarBack", 64, 32, vec4(16, 14, 16, 14), 0}, [](const std::string& n) { return Bar(n, false); }});
    e.push_back({{"BarFill", 64, 32, vec4(16, 14, 16, 14), 0}, [](const std::string& n) { return Bar(n, true); }});
    const vec4 none(0.0f);
    e.push_back({{"Gem", 128, 128, none, 0}, Gem});
    e.push_back({{"Video", 128, 128, none, 0}, Video});
    e.push_back({{"Settings", 128, 128, none, 0}, Gear});
    e.push_back({{"Sound", 128, 128, none, 0}, [](const std::string& n) { return Icon(n, Speaker()); }});
    e.push_back({{"SoundOff", 128, 128, none, 0}, [](const std::string& n) { return Icon(n, WithSlash(Speaker())); }});
    e.push_back({{"Music", 128, 128, none, 0}, [](const std::string& n) { return Icon(n, Note()); }});
    e.push_back({{"MusicOff", 128, 128, none, 0}, [](const std::string& n) { return Icon(n, WithSlash(Note())); }});
    e.push_back({{"Lock", 128, 128, none, 0}, Lock});
    e.push_back({{"Star", 128, 128, none, 0}, Star});
    e.push_back({{"Close", 128, 128, none, 0}, [](const std::string& n) {
                   return Badge(n, {0.95f, 0.3f, 0.3f},
                                {{[](vec2 p) { return Union(Segment(p, {46, 46}, {82, 82}, 8), Segment(p, {82, 46}, {46, 82}, 8)); },
                                  Flat(kWhite)}});
                 }});
    e.push_back({{"Check", 128, 128, none, 0}, [](const std::string& n) {
                   return Badge(n, {0.35f, 0.8f, 0.25f},
                                {{[](vec2 p) { return Union(Segment(p, {40, 66}, {58, 84}, 9), Segment(p, {58, 84}, {90, 46}, 9)); },
                                  Flat(kWhite)}});
                 }});
    e.push_back({{"Plus", 128, 128, none, 0}, [](const std::string& n) {
                   return Badge(n, {0.35f, 0.8f, 0.25f},
                                {{[](vec2 p) { return Union(Segment(p, {40, 64}, {88, 64}, 9), Segment(p, {64, 40}, {64, 88}, 9)); },
                                  Flat(kWhite)}});
                 }});
    e.push_back({{"Trash", 128, 128, none, 0}, Trash});
    // A screen wipe's window: black around a round hole (grow it to open the screen).
    e.push_back({{"Iris", 256, 256, none, 0}, [](const std::string& n) {
                   Picture pic(256, 256);
                   // The negated circle fills everything outside it. A radius of 122 in a half
                   // width of 128 keeps a dark border of 6 pixels at the narrowest, and the hole
                   // stays transparent.
                   pic.Fill([](vec2 p) { return -Circle(p, {128, 128}, 122); }, vec4(0.02f, 0.02f, 0.05f, 1.0f));
                   return pic.ToTexture(n);
                 }});
    return e;
  }();
  return entries;
}
}  // namespace

// Copies the descriptions out of the table once, in the table's order. The list never changes
// afterwards, so pointers into it from FindSkinPicture stay valid.
const std::vector<SkinPictureInfo>& SkinPictures() {
  static const std::vector<SkinPictureInfo> infos = [] {
    std::vector<SkinPictureInfo> v;
    for (const Entry& e : Entries()) v.push_back(e.info);
    return v;
  }();
  return infos;
}

// Compares names exactly, including case, and gives null for an unknown one.
const SkinPictureInfo* FindSkinPicture(const std::string& name) {
  for (const SkinPictureInfo& i : SkinPictures())
    if (i.name == name) return &i;
  return nullptr;
}

// Nothing is kept here, so a caller that needs a picture repeatedly should hold on to the texture.
// An unknown name gives null.
TexturePtr PaintSkinPicture(const std::string& name) {
  for (const Entry& e : Entries())
    if (e.info.name == name) return e.paint(name);
  return nullptr;
}

}  // namespace engine
