// The system popups' pictures are registered unpainted and painted, at the size they were
// registered with, when first read.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/pieces/system_popup_art.h"
#include "platform/image/sprite_assets.h"
#include "tests/support/engine_fixture.h"

namespace {
using content::SystemArt;

class SystemPopupArtTest : public testing_support::EngineTest {};

TEST_F(SystemPopupArtTest, EveryPictureIsPaintedOnFirstReadAtItsRegisteredSize) {
  content::RegisterSystemArt();
  for (const char* path : {SystemArt::SwitchOn, SystemArt::SwitchOff, SystemArt::StarLit, SystemArt::StarDark,
                           SystemArt::Dot, SystemArt::Hand, SystemArt::Music, SystemArt::Sound, SystemArt::Vibration,
                           SystemArt::Shield, SystemArt::ArrowRight, SystemArt::ArrowLeft, SystemArt::Rays,
                           SystemArt::Gem, SystemArt::Swords, SystemArt::Round, SystemArt::Spinner}) {
    engine::SpritePtr sprite = engine::SpriteAssets::Load(path);
    ASSERT_TRUE(sprite && sprite->texture) << path;
    const engine::Texture& t = *sprite->texture;
    // Has to come before any pixel is indexed, because the first read paints the picture and this
    // check would then fail.
    EXPECT_FALSE(t.pixels.painted()) << path << " was painted at registration";
    ASSERT_EQ(t.pixels.size(), static_cast<size_t>(t.width * t.height * 4)) << path;
    bool drawn = false;
    // Starts at 3 to look at the alpha byte of each four-byte pixel. The read at index 3 is what
    // sets off the painting, and one pixel that isn't fully transparent is enough.
    for (size_t i = 3; i < t.pixels.size(); i += 4) drawn = drawn || t.pixels[i] > 0;
    EXPECT_TRUE(drawn) << path << " is empty";
  }
  // Checked after the loop, since the pictures are painted only by the reads inside it; any
  // earlier, the log could not yet hold a message about a wrong size.
  EXPECT_FALSE(log->Contains("System art")) << "a picture is painted at another size than registered";
}

}  // namespace
