// The units' generated sounds: each is registered under its resource path with its length
// known at once, its samples made only when first read, the same on every read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "content/units/unit_sounds.h"
#include "tests/support/engine_fixture.h"

namespace {
using testing_support::EngineTest;

class UnitSoundsTest : public EngineTest {};

TEST_F(UnitSoundsTest, EachSoundIsKnownByLengthAndMadeWhenFirstRead) {
  const struct {
    const char* name;
    float seconds;
  } cases[] = {{"Bite", 0.18f}, {"Bow", 0.2f}, {"Rifle", 0.15f}, {"Cannon", 0.4f}, {"Roar", 0.6f}, {"Splatter", 0.12f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::AudioClipPtr clip = content::UnitSound(c.name);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(engine::AudioClip::Load(std::string("Audios/Units/") + c.name), clip);
    EXPECT_EQ(content::UnitSound(c.name), clip);
    const int frames = static_cast<int>(c.seconds * static_cast<float>(clip->frequency));
    EXPECT_EQ(clip->sampleFrames(), frames);
    EXPECT_NEAR(clip->length(), c.seconds, 1e-3);
    EXPECT_FALSE(clip->samples.loaded()) << "made before anything read it";
    const std::vector<int16_t> first = clip->samples.samples();
    ASSERT_EQ(first.size(), static_cast<size_t>(frames));
    int peak = 0;
    for (int16_t s : first) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_GT(peak, 3000) << "audible";
    EXPECT_EQ(first[0], 0) << "starts from silence";
    EXPECT_EQ(clip->samples.samples(), first);
  }
  EXPECT_EQ(content::UnitSound("NoSuchSound"), nullptr);
}

}  // namespace
