// The video layer against clips encoded on the spot: the decoder reads what was written,
// the player prepares in the background, shows frames when the engine clock reaches
// them, loops with its loop-point event, and refuses what it cannot or must not open.
#include <chrono>
#include <cmath>
#include <thread>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/gui/graphic.h"
#include "platform/video/video_decoder.h"
#include "platform/video/video_player.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/video_clip.h"

namespace {

using testing_support::TestClipRed;

// Gives each test a freshly written one-second clip in the engine's data folder. The base SetUp
// runs first, because the clip path is built from dataDir after it.
class VideoTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    clip = (dataDir.path() / "clip.mp4").string();
    ASSERT_TRUE(testing_support::WriteTestClip(clip, 64, 48, 30, 30));  // one second at 30 fps
  }
  // Puts the Image and the player on one object, where the player is later expected to place its
  // texture in that Image. The image member is overwritten on each call, so it belongs to the
  // latest player only.
  engine::VideoPlayer* MakePlayer(const std::string& url) {
    auto* go = engine::GameObject::Create("Video");
    image = go->AddComponent<engine::Image>();
    auto* player = go->AddComponent<engine::VideoPlayer>();
    player->url = url;
    return player;
  }
  // The red channel of the first pixel the player's texture holds.
  static int ShownRed(engine::VideoPlayer* p) { return p->texture()->pixels.empty() ? -1 : p->texture()->pixels[0]; }

  std::string clip;
  engine::Image* image = nullptr;
};

TEST_F(VideoTest, DecoderReadsEveryFrameWrittenInOrder) {
  engine::VideoDecoder decoder;
  ASSERT_TRUE(decoder.Open(clip)) << decoder.error();
  EXPECT_EQ(decoder.width(), 64);
  EXPECT_EQ(decoder.height(), 48);
  EXPECT_NEAR(decoder.frameRate(), 30.0, 0.01);
  engine::VideoFrame f;
  long n = 0;
  // Checks each frame against its position: frame 15 must carry index 15 and a time of 0.5 s. A
  // frame is 64 * 48 * 4 = 12288 bytes, and the red value gets a tolerance of 6 because it has
  // been through an encoder and back.
  while (decoder.Next(f)) {
    EXPECT_EQ(f.index, n);
    EXPECT_NEAR(f.time, n / 30.0, 1e-3);
    ASSERT_EQ(f.pixels.size(), 64u * 48 * 4);
    EXPECT_NEAR(f.pixels[0], TestClipRed(n), 6) << "frame " << n;
    ++n;
  }
  EXPECT_EQ(n, 30);
  // Next returns false to end the loop, so the empty error is what tells the end of the clip from
  // a decoder that stopped on a failure.
  EXPECT_TRUE(decoder.error().empty()) << decoder.error();
  // Rewinding is tried after the clip has run out, and the index must start again from 0 instead
  // of counting on to 30.
  ASSERT_TRUE(decoder.Rewind());
  ASSERT_TRUE(decoder.Next(f));
  EXPECT_EQ(f.index, 0);
}

TEST_F(VideoTest, DecoderRefusesWhatIsNotAVideo) {
  std::ofstream(dataDir.path() / "not_a_clip.mp4") << "\x00\x00\x00\x18" "ftypisom not really a movie";
  engine::VideoDecoder decoder;
  EXPECT_FALSE(decoder.Open((dataDir.path() / "not_a_clip.mp4").string()));
  EXPECT_FALSE(decoder.error().empty());
  // The same decoder object is reused after a failed open and must refuse the missing file as
  // well.
  EXPECT_FALSE(decoder.Open((dataDir.path() / "missing.mp4").string()));
}

TEST_F(VideoTest, PreparesInTheNextFrameShowingFrameZeroInTheImage) {
  auto* player = MakePlayer(clip);
  Step();
  player->Prepare();
  EXPECT_FALSE(player->isPrepared()) << "opening happens off the main thread";
  Step();
  ASSERT_TRUE(player->isPrepared()) << player->errorText();
  EXPECT_EQ(player->frame(), 0);
  EXPECT_EQ(player->width(), 64);
  EXPECT_EQ(image->texture, player->texture());
  EXPECT_NEAR(ShownRed(player), TestClipRed(0), 6);
  EXPECT_FALSE(player->isPlaying());
  // Ten frames of the 60 Hz clock are a sixth of a second, or five clip frames, so a clip that had
  // started by itself would show here.
  Step(10);
  EXPECT_EQ(player->frame(), 0) << "a prepared clip waits for Play";
}

TEST_F(VideoTest, PlaysAtTheClipRateOnTheEngineClockAndLoops) {
  auto* player = MakePlayer(clip);
  int loops = 0;
  player->loopPointReached.AddListener([&](engine::VideoPlayer*) { ++loops; });
  player->Prepare();
  Step();
  ASSERT_TRUE(player->isPrepared());
  player->Play();
  // Half a second of a 60 Hz clock is 15 frames of a 30 fps clip.
  RunSeconds(0.5);
  EXPECT_NEAR(player->frame(), 15, 1);
  EXPECT_NEAR(ShownRed(player), TestClipRed(player->frame()), 6);
  EXPECT_EQ(loops, 0);
  // This brings the total to 1.1 s, a tenth of a second into the second pass, so the frame is near
  // 3 and the end has been crossed once.
  RunSeconds(0.6);
  EXPECT_EQ(loops, 1);
  EXPECT_TRUE(player->isPlaying()) << "looping is on by default";
  EXPECT_LT(player->frame(), 10) << "back near the start";
  player->isLooping = false;
  // The clip is about 0.1 s into its second pass, so 1.2 s more passes the end again. The
  // loop-point event still fires with looping off, which makes two, and playback then stops on
  // frame 29 instead of wrapping to 0.
  RunSeconds(1.2);
  EXPECT_EQ(loops, 2);
  EXPECT_FALSE(player->isPlaying());
  EXPECT_EQ(player->frame(), 29) << "the last frame stays";
}

TEST_F(VideoTest, GameTimeScaleZeroHoldsTheFrame) {
  auto* player = MakePlayer(clip);
  player->Play();  // prepares first
  Step(2);
  ASSERT_TRUE(player->isPlaying());
  RunSeconds(0.2);
  long held = player->frame();
  engine::Time::SetTimeScale(0);
  // At normal scale half a second would move the clip about 15 frames on, so an unchanged frame
  // number shows that playback follows scaled time.
  RunSeconds(0.5);
  EXPECT_EQ(player->frame(), held);
  // The scale is set through a static call, not on the player, so it is put back before the test
  // ends.
  engine::Time::SetTimeScale(1);
}

TEST_F(VideoTest, RefusesRemoteAndBrokenSourcesWithAnError) {
  std::ofstream(dataDir.path() / "garbage.mp4") << "garbage";
  struct Case {
    std::string url;
  } cases[] = {{"http://127.0.0.1:1/clip.mp4"}, {(dataDir.path() / "garbage.mp4").string()}, {""}};
  for (auto& c : cases) {
    auto* player = MakePlayer(c.url);
    std::string reported;
    player->errorReceived.AddListener([&](engine::VideoPlayer*, const std::string& e) { reported = e; });
    player->Prepare();
    // Preparing runs in the background, so the failure is looked for after frames have run and not
    // straight after Prepare.
    Step(2);
    EXPECT_FALSE(player->isPrepared()) << c.url;
    EXPECT_FALSE(reported.empty()) << c.url;
    // A listener and a later reader of errorText must be told the same thing.
    EXPECT_EQ(reported, player->errorText());
  }
}

TEST_F(VideoTest, SeekingToFrameZeroRestartsTheClip) {
  auto* player = MakePlayer(clip);
  player->Play();
  Step(2);
  RunSeconds(0.5);
  ASSERT_GT(player->frame(), 10);
  player->SetFrame(0);
  // One engine frame is half a clip frame, so after the seek the player can be at frame 0 or just
  // reach 1, far below the 15 or so it had before.
  Step();
  EXPECT_LE(player->frame(), 1);
}

}  // namespace

namespace {

// On the real clock nothing waits for the decoder: frames show as they come, at the
// clip's pace.
class RealClockVideoTest : public testing_support::EngineTest {
 protected:
  // Keeps the base options and changes only the clock, so Step no longer advances time by a fixed
  // amount.
  engine::EngineOptions Options() override {
    auto o = EngineTest::Options();
    o.virtualClock = false;
    return o;
  }
};

TEST_F(RealClockVideoTest, PlaysWithoutBlockingTheFrame) {
  std::string clip = (dataDir.path() / "clip.mp4").string();
  ASSERT_TRUE(testing_support::WriteTestClip(clip, 64, 48, 30, 30));
  auto* go = engine::GameObject::Create("Video");
  go->AddComponent<engine::Image>();
  auto* player = go->AddComponent<engine::VideoPlayer>();
  player->url = clip;
  // With looping on, a long stall could wrap the clip to a low frame number and blur the bounds
  // checked at the end.
  player->isLooping = false;
  player->Play();
  auto start = std::chrono::steady_clock::now();
  // The number of frames that preparing takes is not fixed on the real clock, so the loop polls
  // with a five-second limit. The short sleep leaves the background work time to run.
  while (!player->isPrepared() && std::chrono::steady_clock::now() - start < std::chrono::seconds(5)) {
    Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_TRUE(player->isPrepared());
  auto played = std::chrono::steady_clock::now();
  while (std::chrono::steady_clock::now() - played < std::chrono::milliseconds(500)) {
    Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // Loose bounds: a busy machine may lag, but the clip moves and never runs ahead.
  EXPECT_GE(player->frame(), 3);
  // Half a second at 30 fps is about 15 frames, so 20 leaves room for a late last step but not for
  // a clip that runs ahead.
  EXPECT_LE(player->frame(), 20);
}

}  // namespace
