/*
 * Checks sound playback and clip loading without needing a sound card. Most playback tests drive
 * an AudioSource, or the null backend itself, and read back the plays and stops it recorded, while
 * RunSeconds moves the engine's clock. The loading tests write WAV files into a temporary assets
 * folder and compare the decoded samples. The assets root and the SDL_AUDIODRIVER variable are
 * shared by the whole process, so a test that changes one has to put the old value back.
 */
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/sdl_audio_backend.h"
#include "platform/engine/game_object.h"
#include "platform/engine/resources.h"
#include "tests/support/engine_fixture.h"

using namespace engine;

namespace {

// Builds a mono sine at 8000 samples a second, so the length is seconds times 8000: 0.25 s gives
// 2000 samples. The peak of 8000 stays well inside the int16 range.
AudioClipPtr Tone(const std::string& name, float seconds) {
  std::vector<int16_t> s(static_cast<size_t>(seconds * 8000));
  for (size_t i = 0; i < s.size(); ++i) s[i] = static_cast<int16_t>(8000 * std::sin(0.1 * static_cast<double>(i)));
  return AudioClip::FromSamples(name, std::move(s), 1, 8000);
}

class AudioTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    source = GameObject::Create("Audio")->AddComponent<AudioSource>();
    recorder = AudioSystem::Get().nullBackend();
    // A fatal failure in SetUp keeps the test body from running, so no test reads through a null
    // recorder.
    ASSERT_NE(recorder, nullptr);
  }
  AudioSource* source = nullptr;
  NullAudioBackend* recorder = nullptr;
};

TEST_F(AudioTest, NullBackendRecordsLoopsAndOneShots) {
  // Moves the clock off zero first, so that the recorded start time of 1.0 can't be mistaken for a
  // default.
  RunSeconds(1.0);
  source->clip = Tone("Bg", 2.0f);
  source->loop = true;
  source->Play();
  source->SetVolume(0.8f);
  // A one-shot starts at its scale times the source's volume at that moment: 0.5 * 0.8 = 0.4.
  // "Merge" starts after the mute and so at 0, while the record of "Bg" keeps its starting volume
  // of 1.0 and only its current volume follows.
  source->PlayOneShot(Tone("Click", 0.1f), 0.5f);
  source->SetMute(true);
  source->PlayOneShot(Tone("Merge", 0.1f), 1.0f);

  ASSERT_EQ(recorder->plays.size(), 3u);
  // Taken after the last play, since a further record could move or drop the ones already held.
  const auto& bg = recorder->plays[0];
  EXPECT_EQ(bg.clip, "Bg");
  EXPECT_TRUE(bg.loop);
  EXPECT_FALSE(bg.oneShot);
  EXPECT_NEAR(bg.time, 1.0, 1e-6);
  EXPECT_FLOAT_EQ(bg.volume, 1.0f);
  EXPECT_FLOAT_EQ(bg.currentVolume, 0.0f);  // volume, then mute, reached the playing voice
  const auto& click = recorder->plays[1];
  EXPECT_EQ(click.clip, "Click");
  EXPECT_TRUE(click.oneShot);
  EXPECT_FALSE(click.loop);
  EXPECT_FLOAT_EQ(click.volume, 0.4f);  // scale times the source's volume
  EXPECT_FLOAT_EQ(recorder->plays[2].volume, 0.0f);

  source->Stop();
  EXPECT_EQ(recorder->stops, std::vector<int>{bg.voice});
  EXPECT_FALSE(source->isPlaying());
}

// A long headless run plays sounds for hours: the recorder keeps its latest records only.
TEST_F(AudioTest, NullBackendKeepsABoundedHistoryOfTheLatestPlays) {
  auto clip = Tone("Hit", 0.1f);
  int last = 0;
  // Three times the limit plus 7 passes the bound repeatedly and ends off a multiple of it. The
  // checks below leave the recorder free to drop old records in bulk, as long as at least half the
  // limit remains and the newest is last.
  for (size_t i = 0; i < NullAudioBackend::MaxRecords * 3 + 7; ++i) {
    last = recorder->Play(clip, 1.0f, false, true);
    recorder->Stop(last);
  }
  EXPECT_LE(recorder->plays.size(), NullAudioBackend::MaxRecords);
  EXPECT_LE(recorder->stops.size(), NullAudioBackend::MaxRecords);
  EXPECT_GE(recorder->plays.size(), NullAudioBackend::MaxRecords / 2);
  EXPECT_EQ(recorder->plays.back().voice, last);
  EXPECT_EQ(recorder->stops.back(), last);
}

TEST_F(AudioTest, AClipStopsPlayingAfterItsLengthUnlessLooping) {
  for (bool loop : {false, true}) {
    source->clip = Tone("Win", 0.5f);
    source->loop = loop;
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    // 0.6 s outlasts the 0.5 s clip, so only the looping pass is still playing.
    RunSeconds(0.6);
    EXPECT_EQ(source->isPlaying(), loop);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    // UnPause resumes a looping clip but must not revive one that had already run out before the
    // pause.
    source->UnPause();
    EXPECT_EQ(source->isPlaying(), loop);
    source->Stop();
  }
}

TEST_F(AudioTest, MissingClipGivesNothingAndIsTriedAgain) {
  EXPECT_EQ(AudioClip::Load("Audios/NoSuchSound"), nullptr);
  EXPECT_EQ(AudioClip::Load("Audios/NoSuchSound"), nullptr);
  // Two log lines for two loads show that a failure is not remembered: the second call looks for
  // the file again.
  EXPECT_EQ(log->Count("Audio: no clip at 'Audios/NoSuchSound'"), 2);
  source->PlayOneShot(nullptr);
  EXPECT_TRUE(recorder->plays.empty());
}

// A WAV file of the given sample format with an odd-sized chunk before the samples.
std::vector<uint8_t> Wav(uint16_t format, uint16_t channels, uint16_t bits, const std::vector<uint8_t>& data) {
  std::vector<uint8_t> out;
  // Writes the lowest byte first, as WAV requires: 0x1234 in two bytes becomes 0x34, 0x12.
  auto put = [&](uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  auto tag = [&](const char* t) { out.insert(out.end(), t, t + 4); };
  tag("RIFF");
  // The RIFF size stays 0, so these files load only with a reader that does not depend on it.
  put(0, 4);
  tag("WAVE");
  tag("fmt ");
  put(16, 4);
  put(format, 2);
  put(channels, 2);
  put(8000, 4);
  // Bytes per second, then bytes per frame: 16-bit stereo gives 8000 * 2 * 16 / 8 = 32000 and 4.
  put(8000u * channels * bits / 8, 4);
  put(channels * bits / 8, 2);
  put(bits, 2);
  tag("LIST");
  // The chunk states 3 bytes but fills 4, because RIFF chunks start at even offsets and the pad
  // byte is not counted. A reader that skips just 3 lands one byte early and misses "data".
  put(3, 4);
  out.insert(out.end(), {'a', 'b', 'c', 0});  // padded to even
  tag("data");
  put(static_cast<uint32_t>(data.size()), 4);
  out.insert(out.end(), data.begin(), data.end());
  return out;
}

TEST_F(AudioTest, ClipsLoadFromWavFilesAndRegisteredPaths) {
  auto savedRoot = Resources::AssetsRoot();
  testing_support::TempDir assets;
  Resources::SetAssetsRoot(assets.path());
  std::filesystem::create_directories(assets.path() / "Audios");
  auto tone = Tone("Bg", 0.25f);
  auto bytes = tone->ToWav();
  std::ofstream(assets.path() / "Audios/Bg.wav", std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  std::ofstream(assets.path() / "Audios/Broken.wav") << "not a wave";

  auto clip = AudioClip::Load("Audios/Bg");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name, "Bg");
  EXPECT_NEAR(clip->length(), 0.25f, 1e-3f);
  // Has to come before the comparison below, because reading the samples is what decodes them.
  EXPECT_FALSE(clip->samples.loaded()) << "the length comes from the header alone";
  EXPECT_EQ(clip->samples, tone->samples);
  EXPECT_EQ(AudioClip::Load("Audios/Broken"), nullptr);
  EXPECT_TRUE(log->Contains("is not a usable WAV file"));

  AudioClip::Register("Audios/Generated", Tone("Generated", 0.1f));
  auto generated = AudioClip::Load("Audios/Generated");
  ASSERT_NE(generated, nullptr);
  EXPECT_EQ(generated->name, "Generated");
  AudioClip::Register("Audios/Generated", nullptr);
  Resources::SetAssetsRoot(savedRoot);
}

TEST_F(AudioTest, SdlBackendFallsBackToSilenceWithoutASoundCard) {
  const char* saved = std::getenv("SDL_AUDIODRIVER");
  // Copied into a string because the pointer from getenv may no longer hold the old value after
  // setenv.
  std::string restore = saved ? saved : "";
  // A driver that cannot open stands for a machine without a sound card.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  {
    // The inner block makes the backend after the variable is set and destroys it before the
    // variable is put back.
    SdlAudioBackend backend;
    EXPECT_TRUE(backend.isOpen());
    EXPECT_EQ(backend.driver(), "dummy");
    EXPECT_TRUE(log->Contains("using the dummy driver"));
    int voice = backend.Play(Tone("Click", 0.1f), 1.0f, false, true);
    EXPECT_GT(voice, 0);
    backend.SetVolume(voice, 0.5f);
    backend.Stop(voice);
    backend.Stop(voice);  // harmless twice
  }
  if (restore.empty()) unsetenv("SDL_AUDIODRIVER");
  else setenv("SDL_AUDIODRIVER", restore.c_str(), 1);
}

// A clip read from a file decodes its samples the first time they are read, to what the
// bytes decode to at once; a file gone bad since its header was read gives silence of the
// same length and a log line.
TEST_F(AudioTest, FileClipsDecodeWhenFirstReadToWhatTheBytesHold) {
  auto savedRoot = Resources::AssetsRoot();
  testing_support::TempDir assets;
  Resources::SetAssetsRoot(assets.path());
  std::filesystem::create_directories(assets.path() / "Audios");
  auto write = [&](const std::string& name, const std::vector<uint8_t>& bytes) {
    std::ofstream(assets.path() / ("Audios/" + name + ".wav"), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  };
  struct Case {
    const char* name;
    uint16_t format, channels, bits;
    std::vector<uint8_t> data;
    std::vector<int16_t> samples;
  };
  const float half = 0.5f;
  std::vector<uint8_t> halfBytes(4);
  std::memcpy(halfBytes.data(), &half, 4);
  // 8-bit samples are unsigned around 128: (0 - 128) * 256 = -32768 and (255 - 128) * 256 = 32512.
  // 24-bit ones keep their upper two bytes, so 00 80 7f becomes 0x7f80. The float 0.5 * 32767 =
  // 16383.5 is cut to 16383.
  const std::vector<Case> cases = {
      {"Pcm8", 1, 1, 8, {0, 128, 255}, {-32768, 0, 32512}},
      {"Pcm16Stereo", 1, 2, 16, {0x34, 0x12, 0xff, 0xff}, {0x1234, -1}},
      {"Pcm24", 1, 1, 24, {0x00, 0x80, 0x7f, 0x00, 0x00, 0x80}, {0x7f80, -32768}},
      {"Float", 3, 1, 32, halfBytes, {16383}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto bytes = Wav(c.format, c.channels, c.bits, c.data);
    write(c.name, bytes);
    auto clip = AudioClip::Load(std::string("Audios/") + c.name);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->channels, c.channels);
    // A frame holds one sample per channel, so the two stereo samples make one frame.
    EXPECT_EQ(clip->sampleFrames(), static_cast<int>(c.samples.size()) / c.channels);
    EXPECT_FALSE(clip->samples.loaded());
    EXPECT_EQ(clip->samples, c.samples);
    EXPECT_EQ(AudioClip::FromWav(c.name, bytes)->samples, c.samples);
  }

  // 800 bytes of 16-bit mono are 400 samples, or 0.05 s.
  write("Shrinks", Wav(1, 1, 16, std::vector<uint8_t>(800, 7)));
  auto clip = AudioClip::Load("Audios/Shrinks");
  ASSERT_NE(clip, nullptr);
  // Overwritten after Load has read the header but before anything reads the samples, so the
  // length is known while the decoding has to fail.
  write("Shrinks", {'R', 'I', 'F', 'F'});
  EXPECT_EQ(clip->samples, std::vector<int16_t>(400, 0));
  EXPECT_NEAR(clip->length(), 400.0f / 8000.0f, 1e-6f);
  EXPECT_TRUE(log->Contains("could not be read again"));
  Resources::SetAssetsRoot(savedRoot);
}

}  // namespace
