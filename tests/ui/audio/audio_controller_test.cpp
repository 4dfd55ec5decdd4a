// The audio controller's rules: the click wait, the sound and music switches, repeating
// effects, lazy clips, and the hooks through which the battle and the units play.
#include <gtest/gtest.h>

#include <cmath>

#include "game/battle/battle_audio.h"
#include "game/save/data_manager.h"
#include "game/units/unit_audio.h"
#include "platform/audio/audio_system.h"
#include "platform/engine/resources.h"
#include "platform/engine/time.h"
#include "tests/support/engine_fixture.h"
#include "ui/audio/audio_controller.h"

namespace {

// Runs the audio controller against the null audio backend, which plays nothing aloud but records
// each start with its clip name, volume, loop flag and time. The fixture registers constant-level
// clips under "Audios/" paths, then builds one object with a source and the controller. Tests call
// the controller, or flip the sound and music switches in the saved settings, advance frames, and
// count what the backend recorded. Requests use the path, while the records use the bare clip
// name. A clip's length is its seconds times 44100 samples, so 0.5 s gives 22050, and the timing
// checks depend on those lengths.
engine::AudioClipPtr Tone(const std::string& name, float seconds) {
  std::vector<int16_t> samples(static_cast<size_t>(seconds * 44100), 1000);
  return engine::AudioClip::FromSamples(name, std::move(samples));
}

class AudioControllerTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Resources::ClearCache();
    // Bg lasts 4 s so that the 1.5 s run in the music test stays within its first pass; the 0.5 s
    // of the others sets the pace of the repeating effect.
    for (const char* name : {"Click", "PurchaseDino", "Merge", "Bg", "FortuneWheel"})
      engine::AudioClip::Register(std::string("Audios/") + name, Tone(name, name == std::string("Bg") ? 4.0f : 0.5f));
    auto* go = engine::GameObject::Create("AudioController");
    go->AddComponent<engine::AudioSource>();
    audio = go->AddComponent<AudioController>();
    // One frame lets the controller finish starting before a test body calls it.
    Step();
  }
  engine::NullAudioBackend& backend() { return *engine::AudioSystem::Get().nullBackend(); }
  size_t Plays(const std::string& clip) { return backend().PlaysOf(clip).size(); }
  SettingData& settings() { return DataManager::Instance().SettingData; }

  AudioController* audio = nullptr;
};

// Clicks wait 0.07 s; any other effect in that time swallows them, before or after.
TEST_F(AudioControllerTest, ClickWaitRule) {
  struct Case {
    const char* what;
    const char* first;
    int framesBetween;
    const char* second;
    size_t clicks;
  };
  const Case cases[] = {
      {"two clicks 0.03 s apart give one", "Audios/Click", 2, "Audios/Click", 1},
      {"a purchase just after a click swallows it", "Audios/Click", 2, "Audios/PurchaseDino", 0},
      {"a click just after a purchase is dropped", "Audios/PurchaseDino", 2, "Audios/Click", 0},
      {"clicks 0.2 s apart both play", "Audios/Click", 12, "Audios/Click", 2},
      {"a click 0.2 s after a purchase plays", "Audios/PurchaseDino", 12, "Audios/Click", 1},
  };
  for (const Case& c : cases) {
    // Drops the plays of the case before, so the counts below belong to this case alone.
    backend().Clear();
    audio->PlayOneShot(c.first, 1.0f);
    // At 60 frames a second, 2 frames are about 0.033 s, inside the 0.07 s wait, and 12 frames are
    // 0.2 s, well past it.
    Step(c.framesBetween);
    double secondAt = engine::Time::realtimeSinceStartupAsDouble();
    // The second call asks for 0.3 on purpose: the check for volume 1 below then proves that a
    // click ignores the volume it was given.
    audio->PlayOneShot(c.second, 0.3f);
    RunSeconds(0.5);
    auto clicks = backend().PlaysOf("Click");
    EXPECT_EQ(clicks.size(), c.clicks) << c.what;
    if (c.clicks == 1 && std::string(c.second) == "Audios/Click") {
      // The click that plays is the last one, one click-wait after it, at full volume.
      EXPECT_GE(clicks[0].time, secondAt + 0.07 - 1e-6) << c.what;
      // The wait is checked frame by frame, so the click may start up to one frame late: between
      // 0.07 s and about 0.087 s after the second call.
      EXPECT_LT(clicks[0].time, secondAt + 0.07 + 1.0 / 60 + 1e-6) << c.what;
      EXPECT_FLOAT_EQ(clicks[0].volume, 1.0f) << c.what;
    }
  }
}

TEST_F(AudioControllerTest, SoundSwitchBlocksEffectsAndMusicFollowsItsOwn) {
  settings().SetSound(false);
  audio->PlayOneShot("Audios/Merge", 1.0f);
  audio->PlayOneShot(Tone("Bite", 0.2f), 0.5f);
  audio->PlayOneShot("Audios/Click", 1.0f);
  audio->PlayLoopSoundEffect("Audios/FortuneWheel", 0.5f);
  // Half a second outlasts the click wait, so a click that was merely delayed would show up in the
  // count.
  RunSeconds(0.5);
  EXPECT_EQ(Plays("Merge") + Plays("Bite") + Plays("Click") + Plays("FortuneWheel"), 0u);
  // A blocked repeating effect must not leave its name behind either, or it would count as
  // running.
  EXPECT_TRUE(audio->SoundEffectLoop.empty());

  // The sound switch is still off here, which shows that music does not depend on it.
  audio->PlayLoop("Audios/Bg");
  EXPECT_TRUE(audio->IsMusicPlaying());
  settings().SetMusic(false);
  EXPECT_FALSE(audio->IsMusicPlaying());
  settings().SetSound(true);  // the sound switch does not bring the music back
  EXPECT_FALSE(audio->IsMusicPlaying());
  audio->PlayOneShot("Audios/Merge", 0.7f);
  ASSERT_EQ(Plays("Merge"), 1u);
  EXPECT_FLOAT_EQ(backend().PlaysOf("Merge")[0].volume, 0.7f);
}

TEST_F(AudioControllerTest, MusicOffThenOnRestartsTheLoopFromTheStart) {
  settings().SetMusic(false);
  audio->PlayLoop("Audios/Bg");
  EXPECT_FALSE(audio->IsMusicPlaying());  // a loop set while music is off waits
  settings().SetMusic(true);
  ASSERT_TRUE(audio->IsMusicPlaying());
  RunSeconds(1.5);
  // The position has to be well past the start first, otherwise the check for a time near zero
  // after the restart would prove nothing.
  EXPECT_GT(audio->AudioSource()->time(), 1.0f);
  settings().SetMusic(false);
  EXPECT_FALSE(audio->IsMusicPlaying());
  settings().SetMusic(true);
  EXPECT_TRUE(audio->IsMusicPlaying());
  EXPECT_LT(audio->AudioSource()->time(), 0.01f);
  auto plays = backend().PlaysOf("Bg");
  // One start for each time the music was switched on; the PlayLoop call made while it was off
  // recorded none.
  ASSERT_EQ(plays.size(), 2u);
  EXPECT_TRUE(plays[1].loop);
  // Only the switch-off during playback stops anything; the first one found no music running.
  EXPECT_EQ(backend().stops.size(), 1u);
}

TEST_F(AudioControllerTest, RepeatingEffectStartedTwiceAndStoppedOnceKeepsRunning) {
  audio->PlayLoopSoundEffect("Audios/FortuneWheel", 0.5f);
  audio->PlayLoopSoundEffect("Audios/FortuneWheel", 0.5f);
  audio->StopLoopSoundEffect("Audios/FortuneWheel");
  // Each start adds the name and each stop removes one entry, so two starts and one stop leave
  // one.
  ASSERT_EQ(audio->SoundEffectLoop.size(), 1u);
  size_t before = Plays("FortuneWheel");
  RunSeconds(1.1);
  // Both repetitions still find the name: two more turns each in 1.1 s of a 0.5 s clip.
  EXPECT_EQ(Plays("FortuneWheel"), before + 4);
  EXPECT_FLOAT_EQ(backend().PlaysOf("FortuneWheel").back().volume, 0.5f);
  audio->StopLoopSoundEffect("Audios/FortuneWheel");
  RunSeconds(0.6);  // each ends at its next turn
  size_t stopped = Plays("FortuneWheel");
  // Two seconds would hold about four more turns for each repetition, so an unchanged count means
  // that both have ended.
  RunSeconds(2);
  EXPECT_EQ(Plays("FortuneWheel"), stopped);
}

TEST_F(AudioControllerTest, MissingClipIsNotCachedAndIsTriedAgain) {
  EXPECT_FALSE(audio->CheckClipExist("Audios/NotYet"));
  audio->PlayOneShot("Audios/NotYet", 1.0f);
  // A failed load must leave no entry, because a stored null would hide the clip registered next.
  EXPECT_EQ(audio->AudioClips.count("Audios/NotYet"), 0u);
  engine::AudioClip::Register("Audios/NotYet", Tone("NotYet", 0.2f));
  EXPECT_TRUE(audio->CheckClipExist("Audios/NotYet"));
  audio->PlayOneShot("Audios/NotYet", 1.0f);
  EXPECT_EQ(Plays("NotYet"), 1u);
  // Registers null over the path so that the clip does not stay available to later tests.
  engine::AudioClip::Register("Audios/NotYet", nullptr);
}

TEST_F(AudioControllerTest, BattleAndUnitsPlayThroughTheController) {
  ASSERT_TRUE(BattleAudio::Exists());
  BattleAudio::PlayOneShot("Audios/Merge", 1.0f);
  unit_audio::PlayOneShot(Tone("Bite", 0.2f), 0.5f);
  EXPECT_EQ(Plays("Merge"), 1u);
  ASSERT_EQ(Plays("Bite"), 1u);
  EXPECT_FLOAT_EQ(backend().PlaysOf("Bite")[0].volume, 0.5f);
  // The counter is keyed by the requested path, not by the bare clip name that the backend
  // records.
  EXPECT_EQ(audio->OneShotCounts().at("Audios/Merge"), 1);

  // Destroyed at once rather than at the end of a frame, so the hooks can be checked with no step
  // in between.
  engine::DestroyImmediate(audio->gameObject());
  EXPECT_FALSE(BattleAudio::Exists());
  EXPECT_FALSE(unit_audio::HasPlayer());
  EXPECT_EQ(AudioController::Instance, nullptr);
  settings().SetMusic(false);  // the settings hook outlives the controller harmlessly
}

}  // namespace
