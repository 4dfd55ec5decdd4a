// Image bytes (cached promotion images, assets) through LoadImage: either RGBA pixels that
// match the size, or false with the texture untouched.
#include "fuzz/fuzz_support.h"
#include "platform/image/image_codec.h"

FUZZ_QUIET_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::Texture texture;
  texture.width = 1;
  texture.height = 1;
  texture.pixels = {1, 2, 3, 4};
  if (engine::LoadImage(texture, data, size)) {
    FUZZ_CHECK(texture.width > 0 && texture.height > 0);
    FUZZ_CHECK(texture.pixels.size() == static_cast<size_t>(texture.width) * texture.height * 4);
  } else {
    FUZZ_CHECK(texture.width == 1 && texture.height == 1 && texture.pixels.size() == 4);
  }
  return 0;
}
