/*
 * Encodes a clip frame by frame, a flat colour computed from the frame's index, and offers the
 * same formula to tests that check what is shown.
 */
#include "tests/support/video_clip.h"

#include <cstdio>
#include <vector>

#include "platform/video/video_writer.h"

namespace testing_support {

// The value repeats after 32 frames: frame 31 gives 248 and frame 32 gives 0 again, so red alone
// cannot tell frame 0 from frame 32.
int TestClipRed(long frame) { return static_cast<int>((frame * 8) % 256); }

bool WriteTestClip(const std::string& path, int width, int height, int frames, int fps) {
  engine::VideoWriter writer;
  if (!writer.Open(path, width, height, fps)) {
    std::fprintf(stderr, "cannot write %s: %s\n", path.c_str(), writer.error().c_str());
    return false;
  }
  std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
  for (int i = 0; i < frames; ++i) {
    for (size_t p = 0; p < pixels.size(); p += 4) {
      pixels[p] = static_cast<uint8_t>(TestClipRed(i));
      pixels[p + 1] = 128;
      pixels[p + 2] = 64;
      pixels[p + 3] = 255;
    }
    if (!writer.Write(pixels.data())) return false;
  }
  return writer.Close();
}

}  // namespace testing_support
