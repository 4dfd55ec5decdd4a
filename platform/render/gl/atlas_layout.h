// The CPU side of the UI atlas: shelf packing of rectangles into square pages, and the
// pixels a picture is stored with (a smaller copy for pictures drawn well below their
// size, a one-texel rim copied from the edge so filtering at the edge reads the edge,
// rows flipped so v = 0 is the bottom row). No GL here.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace engine::gl {

// One page's free space, filled shelf by shelf from the bottom left.
class ShelfPacker {
 public:
  explicit ShelfPacker(int pageSize, int gap = 2) : _size(pageSize), _gap(gap) {}
  struct Spot {
    int x = 0, y = 0;
  };
  // Where a width x height rectangle goes; none when the page has no room left for it.
  std::optional<Spot> Place(int width, int height);
  int pageSize() const { return _size; }

 private:
  int _size, _gap;
  int _x = 0, _y = 0, _shelf = 0;
};

// The size of a picture's copy at `level` (each level halves, never below one texel).
int LevelSize(int size, int level);

// The picture (RGBA, rows from the top) shrunk to its copy at `level`: each texel the
// average of the texels under it, weighted by their alpha so see-through texels lend no
// colour to the edges. Level 0 is the picture itself.
std::vector<uint8_t> ShrinkPicture(const uint8_t* rgbaTopRows, int width, int height, int level);

// The picture (RGBA, rows from the top) with a one-texel rim repeating its edge texels,
// rows from the bottom: (width + 2) x (height + 2) texels, ready for a texture upload.
std::vector<uint8_t> WithRim(const uint8_t* rgbaTopRows, int width, int height);

// The level to draw a picture at when `texelsPerPixel` of it fall on a screen pixel: the
// largest copy that is still at least as fine as the screen (level 1 from 2 texels a
// pixel, 2 from 4, ...), at most maxLevel.
int LevelFor(float texelsPerPixel, int maxLevel);

}  // namespace engine::gl
