// A texture's pixels left to a painter: painted once, on the first use of any kind, and
// never when new contents replace them first.
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/texture.h"

namespace {
using engine::PixelBuffer;

// A buffer whose painter has not run yet, with a count of its runs. The painter holds this
// object's address, so a Painted must stay where it was built.
struct Painted {
  PixelBuffer pixels;
  int runs = 0;
  Painted() {
    pixels.PaintLater([this](std::vector<uint8_t>& bytes) {
      ++runs;
      bytes = {1, 2, 3, 4};
    });
  }
};

TEST(PixelBufferTest, AnyFirstUsePaintsOnceAndSeesThePaintedBytes) {
  struct Use {
    const char* what;
    // The bytes are 1, 2, 3, 4, so each use looks for a value that an unpainted buffer would not
    // give, such as p[2] == 3.
    std::function<bool(PixelBuffer&)> sees;  // true when the use saw the painted bytes
  };
  const std::vector<Use> uses = {
      {"size", [](PixelBuffer& p) { return p.size() == 4; }},
      {"index", [](PixelBuffer& p) { return p[2] == 3; }},
      {"data", [](PixelBuffer& p) { return p.data()[3] == 4; }},
      {"iteration", [](PixelBuffer& p) { return std::vector<uint8_t>(p.begin(), p.end()) == std::vector<uint8_t>{1, 2, 3, 4}; }},
      {"const vector", [](PixelBuffer& p) { const std::vector<uint8_t>& v = p; return v.size() == 4; }},
      {"copy", [](PixelBuffer& p) { PixelBuffer copy = p; return copy.painted() && copy == std::vector<uint8_t>{1, 2, 3, 4}; }},
      {"resize keeps the front", [](PixelBuffer& p) { p.resize(6); return p[0] == 1 && p[5] == 0; }},
      {"push_back", [](PixelBuffer& p) { p.push_back(9); return p.size() == 5 && p[4] == 9; }},
  };
  for (const Use& use : uses) {
    // A fresh buffer for each use, since just the first use of a buffer can set off the painter.
    Painted t;
    EXPECT_EQ(t.runs, 0) << use.what;
    // Asking painted() does not itself paint, or the run count below would hide which use did it.
    EXPECT_FALSE(t.pixels.painted()) << use.what;
    EXPECT_TRUE(use.sees(t.pixels)) << use.what;
    EXPECT_EQ(t.runs, 1) << use.what;
    // A second use must find the bytes already there and leave the count at 1.
    t.pixels.size();
    EXPECT_EQ(t.runs, 1) << use.what << ": painted again";
  }
}

TEST(PixelBufferTest, NewContentsDropThePainterUnrun) {
  struct Replace {
    const char* what;
    std::function<void(PixelBuffer&)> replace;
    size_t size;
  };
  const std::vector<Replace> replacements = {
      {"assignment", [](PixelBuffer& p) { p = std::vector<uint8_t>{7, 7}; }, 2},
      {"list", [](PixelBuffer& p) { p = {7, 7, 7}; }, 3},
      {"assign", [](PixelBuffer& p) { p.assign(8, 0); }, 8},
      {"clear", [](PixelBuffer& p) { p.clear(); }, 0},
  };
  for (const Replace& r : replacements) {
    Painted t;
    r.replace(t.pixels);
    // Read before the run count on purpose: size() paints when a painter is still waiting, so a
    // painter merely not yet run would show here as size 4 and below as one run.
    EXPECT_EQ(t.pixels.size(), r.size) << r.what;
    EXPECT_EQ(t.runs, 0) << r.what;
  }
}

}  // namespace
