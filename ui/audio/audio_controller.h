// AudioController: the game's one persistent audio player. It plays the background music
// loop, one-shot effects by resource path ("Audios/Merge") or by a clip the caller holds
// (a unit's attack), and repeating effects (the fortune wheel), obeying the music and
// sound switches of SettingData. The battle reaches it through BattleAudio, units through
// unit_audio; everything else through AudioController::Instance.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "game/battle/battle_audio.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/coroutine.h"
#include "shell/base_controller.h"

class AudioController : public BaseController, public IBattleAudioPlayer {
 public:
  // The instance registered on creation; nullptr when there is none.
  static AudioController* Instance;

  // Clips already loaded, by resource path.
  std::map<std::string, engine::AudioClipPtr> AudioClips;
  // Resource paths of the repeating effects currently wanted (a name may repeat).
  std::vector<std::string> SoundEffectLoop;

  // The audio output on the controller's object, fetched on first use.
  engine::AudioSource* AudioSource();

  // True when the clip is cached or could be loaded (and is now cached); a missing
  // resource gives false and is tried again on the next call.
  bool CheckClipExist(const std::string& audioName);
  // The named clip becomes the output's looping clip; it plays when music is on.
  void PlayLoop(const std::string& audioName);
  // A one-shot by path. "Audios/Click" waits one click-wait and is swallowed by any other
  // effect in that time; a burst of clicks gives one.
  void PlayOneShot(const std::string& audioName, float volume = 1.0f) override;
  // A one-shot of a clip the caller holds (unit attacks, projectile hits).
  void PlayOneShot(const engine::AudioClipPtr& clip, float volume);
  // Plays the clip again and again, one clip length apart, while the name stays wanted.
  void PlayLoopSoundEffect(const std::string& audioName, float volume = 1.0f);
  // Removes one occurrence of the name; repetitions end at their next turn once none is left.
  void StopLoopSoundEffect(const std::string& audioName);
  // The settings changed: the music follows its switch.
  void OnSettingChangeCallback();

  // ---- what was played, for automation and tests
  struct OneShotRecord {
    std::string clip;  // the resource path, or the clip's name for a clip one-shot
    float volume = 1.0f;
    double time = 0;  // real seconds since start
  };
  const std::deque<OneShotRecord>& RecentOneShots() const { return _recent; }
  const std::map<std::string, int>& OneShotCounts() const { return _counts; }
  bool IsMusicPlaying() const;
  const std::string& MusicClip() const { return _musicPath; }
  static constexpr size_t kRecentOneShots = 24;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Coroutine PlayButtonClick();
  engine::Coroutine AfterOtherSoundPlay();
  engine::Coroutine LoopSoundEffect(std::string audioName, float volume);
  // An effect that holds back clicks for one click-wait.
  void PlayEffect(const engine::AudioClipPtr& clip, const std::string& label, float volume);
  // Plays and records one sound.
  void Emit(const engine::AudioClipPtr& clip, const std::string& label, float volume);
  static bool SoundOn();
  static bool MusicOn();

  engine::AudioSource* _audioSource = nullptr;
  bool _isPlaying = false;
  bool _haveOtherSoundPlay = false;
  float _timeWaitClickButton = 0.07f;
  engine::CoroutineHandle _corAfterOtherSoundPlay;
  engine::CoroutineHandle _corPlayButtonClick;
  bool _settingsHooked = false;
  std::string _musicPath;
  std::deque<OneShotRecord> _recent;
  std::map<std::string, int> _counts;
};
