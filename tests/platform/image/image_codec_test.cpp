#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include <gtest/gtest.h>
#include <stb_image_write.h>

#include "platform/image/image_codec.h"
#include "platform/web/md5.h"
#include "tests/support/engine_fixture.h"

namespace {

class ImageTest : public testing_support::EngineTest {};

std::vector<uint8_t> GradientPixels(int w, int h) {
  std::vector<uint8_t> p;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) p.insert(p.end(), {uint8_t(x * 40), uint8_t(y * 60), uint8_t(x + y), uint8_t(255 - x * 10)});
  return p;
}

void Fill(engine::Texture& t, int w, int h) {
  t.width = w;
  t.height = h;
  t.pixels = GradientPixels(w, h);
}

TEST_F(ImageTest, PngRoundTripKeepsEveryPixel) {
  engine::Texture source;
  Fill(source, 5, 3);
  auto png = engine::EncodePng(source);
  ASSERT_FALSE(png.empty());
  engine::Texture decoded;  // a placeholder that takes the image's size
  decoded.width = decoded.height = 2;
  ASSERT_TRUE(engine::LoadImage(decoded, png));
  EXPECT_EQ(decoded.width, 5);
  EXPECT_EQ(decoded.height, 3);
  EXPECT_EQ(decoded.pixels, source.pixels);
  EXPECT_EQ(decoded.revision, 1u);
}

TEST_F(ImageTest, FileRoundTripAndBadInput) {
  std::string path = (dataDir.path() / "shot.png").string();
  engine::Texture shot;
  Fill(shot, 4, 4);
  ASSERT_TRUE(engine::SavePng(shot, path));
  auto loaded = engine::LoadImageFile(path);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->pixels, GradientPixels(4, 4));

  engine::Texture untouched;
  Fill(untouched, 2, 2);
  std::vector<uint8_t> garbage = {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'};
  EXPECT_FALSE(engine::LoadImage(untouched, garbage));
  EXPECT_EQ(untouched.pixels, GradientPixels(2, 2));
  EXPECT_FALSE(engine::LoadImageFile((dataDir.path() / "missing.png").string()));
  EXPECT_TRUE(engine::EncodePng(engine::Texture{}).empty());
}

// Big-endian helpers for editing PNG chunks in the tests below.
uint32_t Be32(const uint8_t* p) { return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3]; }
void PutBe32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (24 - 8 * i));
}
uint32_t Crc(const uint8_t* data, size_t size) {
  uint32_t c = 0xFFFFFFFFu;
  for (size_t i = 0; i < size; ++i) {
    c ^= data[i];
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
  }
  return c ^ 0xFFFFFFFFu;
}
// Offset of the first chunk of a type.
size_t ChunkAt(const std::vector<uint8_t>& png, const char* type) {
  for (size_t pos = 8; pos + 12 <= png.size(); pos += 12 + Be32(&png[pos]))
    if (std::memcmp(&png[pos + 4], type, 4) == 0) return pos;
  return 0;
}

// A whole PNG is decoded when its pixels are first read, to the same pixels; anything
// else is decoded at load as before, so a broken file still fails there.
TEST_F(ImageTest, WholePngsDecodeWhenFirstReadOthersAtOnce) {
  engine::Texture source;
  Fill(source, 6, 4);
  const auto png = engine::EncodePng(source);
  auto flipped = png;  // data corrupted, checksum made to match: fails only when decoded
  const size_t idat = ChunkAt(flipped, "IDAT");
  ASSERT_GT(idat, 0u);
  const uint32_t length = Be32(&flipped[idat]);
  for (uint32_t i = 2; i < length; ++i) flipped[idat + 8 + i] ^= 0x5A;
  PutBe32(&flipped[idat + 8 + length], Crc(&flipped[idat + 4], length + 4));
  auto badSum = png;  // a wrong checksum alone: the decoder does not read checksums
  badSum[idat + 8 + length] ^= 1;
  const std::vector<uint8_t> cut(png.begin(), png.begin() + static_cast<long>(png.size() - 20));

  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    bool loads, decodedAtLoad, decodes;
  };
  const std::vector<Case> cases = {
      {"whole", png, true, false, true},
      {"wrong checksum", badSum, true, true, true},
      {"cut short", cut, false, true, false},
      {"data corrupted under a right checksum", flipped, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = (dataDir.path() / "picture.png").string();
    {
      std::ofstream f(path, std::ios::binary | std::ios::trunc);
      f.write(reinterpret_cast<const char*>(c.bytes.data()), static_cast<std::streamsize>(c.bytes.size()));
    }
    log->Clear();
    int fallbacks = 0;
    auto texture = engine::LoadImageFileOnFirstRead(path, [&](std::vector<uint8_t>& pixels, int w, int h) {
      ++fallbacks;
      EXPECT_EQ(pixels.size(), static_cast<size_t>(w * h * 4));
      pixels.assign(pixels.size(), 9);
    });
    ASSERT_EQ(texture != nullptr, c.loads);
    if (!texture) {
      EXPECT_TRUE(log->Contains("Cannot decode image"));
      continue;
    }
    EXPECT_EQ(texture->pixels.painted(), c.decodedAtLoad);
    EXPECT_EQ(texture->width, 6);
    EXPECT_EQ(texture->height, 4);
    EXPECT_EQ(texture->revision, 1u);
    EXPECT_FALSE(log->Contains("Cannot decode image"));
    if (c.decodes) {
      EXPECT_EQ(texture->pixels, source.pixels);
      EXPECT_EQ(fallbacks, 0);
    } else {
      EXPECT_EQ(texture->pixels, std::vector<uint8_t>(6 * 4 * 4, 9));
      EXPECT_EQ(fallbacks, 1);
      EXPECT_TRUE(log->Contains("Cannot decode image " + path));
    }
  }
}

// Every shipped picture (the skin's and sprites' files made with the build) is a whole PNG
// (its checksums right, read eight bytes a step over files of every length), so none is
// decoded before it is drawn; read, it has the pixels the decoder gives at once.
TEST_F(ImageTest, EveryShippedPngIsWholeAndDecodesWhenFirstRead) {
  int pictures = 0;
  for (const std::string root : {std::string(MB_SOURCE_DIR) + "/assets", std::string(MB_BINARY_DIR) + "/generated-assets"}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
      if (entry.path().extension() != ".png") continue;
      SCOPED_TRACE(entry.path().string());
      ++pictures;
      auto later = engine::LoadImageFileOnFirstRead(entry.path().string(), nullptr);
      ASSERT_NE(later, nullptr);
      EXPECT_FALSE(later->pixels.painted());
      auto now = engine::LoadImageFile(entry.path().string());
      ASSERT_NE(now, nullptr);
      EXPECT_EQ(later->pixels, now->pixels);
    }
  }
  EXPECT_GT(pictures, 5);
}

TEST_F(ImageTest, JpegDecodesToItsSizeAndColour) {
  std::vector<uint8_t> rgb;
  for (int i = 0; i < 16 * 8; ++i) rgb.insert(rgb.end(), {200, 40, 90});
  std::vector<uint8_t> jpeg;
  auto write = [](void* ctx, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(ctx);
    out->insert(out->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
  };
  ASSERT_TRUE(stbi_write_jpg_to_func(write, &jpeg, 16, 8, 3, rgb.data(), 95));
  engine::Texture t;
  ASSERT_TRUE(engine::LoadImage(t, jpeg));
  EXPECT_EQ(t.width, 16);
  EXPECT_EQ(t.height, 8);
  EXPECT_NEAR(t.pixels[0], 200, 6);
  EXPECT_NEAR(t.pixels[1], 40, 6);
  EXPECT_NEAR(t.pixels[2], 90, 6);
  EXPECT_EQ(t.pixels[3], 255);
}

TEST(Md5, MatchesPublishedDigests) {
  struct Case { const char* input; const char* digest; };
  const Case cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
  };
  for (auto& c : cases) EXPECT_EQ(engine::Md5Hex(c.input), c.digest) << c.input;
  EXPECT_EQ(engine::Md5Hex("abc", true), "900150983CD24FB0D6963F7D28E17F72");
}

}  // namespace

namespace {

// The PNG of a small image with the length field of its first chunk named `type` replaced.
std::vector<uint8_t> PngWithChunkLength(const char* type, uint32_t length) {
  engine::Texture source;
  Fill(source, 4, 3);
  auto png = engine::EncodePng(source);
  for (size_t i = 8; i + 8 <= png.size(); ++i)
    if (std::memcmp(png.data() + i + 4, type, 4) == 0) {
      png[i] = uint8_t(length >> 24);
      png[i + 1] = uint8_t(length >> 16);
      png[i + 2] = uint8_t(length >> 8);
      png[i + 3] = uint8_t(length);
      break;
    }
  return png;
}

TEST_F(ImageTest, PngChunkClaimingMoreThanTheDataIsRefusedWithoutTouchingTheTexture) {
  // stb_image would first grow its buffer to the claimed gigabyte.
  auto png = PngWithChunkLength("IDAT", 0x3FFFFFF0u);
  engine::Texture t;
  Fill(t, 2, 2);
  auto before = t.pixels;
  EXPECT_FALSE(engine::LoadImage(t, png));
  EXPECT_EQ(t.width, 2);
  EXPECT_EQ(t.pixels, before);
  EXPECT_TRUE(log->Contains("longer than the data"));
}

TEST_F(ImageTest, ImageWiderThanAnyTextureIsRefusedBeforeDecoding) {
  engine::Texture source;
  Fill(source, 4, 3);
  auto png = engine::EncodePng(source);
  // IHDR's width: 9000 pixels (the decoder reads no checksum).
  png[16] = 0;
  png[17] = 0;
  png[18] = 0x23;
  png[19] = 0x28;
  engine::Texture t;
  EXPECT_FALSE(engine::LoadImage(t, png));
  EXPECT_EQ(t.width, 0);
  EXPECT_TRUE(log->Contains("larger than 8192"));
}

TEST_F(ImageTest, OtherFormatsTheDecoderKnowsAreRefused) {
  // A PNM header the decoder would take, with a zero width.
  const std::string ppm = "P6\n0 1\n255\n\x01\x02\x03";
  engine::Texture t;
  Fill(t, 2, 2);
  EXPECT_FALSE(engine::LoadImage(t, reinterpret_cast<const uint8_t*>(ppm.data()), ppm.size()));
  EXPECT_EQ(t.width, 2);
  EXPECT_TRUE(log->Contains("not a PNG or JPEG"));
}

}  // namespace
