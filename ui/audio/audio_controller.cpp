/*
 * Plays the music, one-shots and repeating effects, all through one AudioSource. Music is that
 * source's own looping clip, while one-shots, delayed clicks and repetitions end in Emit, which
 * plays and logs them. Named sounds pass CheckClipExist first, and the later AudioClips lookups
 * rely on the entry it caches. Clicks and other one-shots share _haveOtherSoundPlay: PlayEffect
 * raises it and a restartable timer lowers it. Repeating effects go straight to Emit, so they do
 * not hold back clicks.
 */
#include "ui/audio/audio_controller.h"

#include <algorithm>

#include "game/config/const.h"
#include "game/save/data_manager.h"
#include "game/units/unit_audio.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"

AudioController* AudioController::Instance = nullptr;

namespace {
const std::string kClick = DATA_RESOURCES::AUDIO::CLICK;
}  // namespace

bool AudioController::SoundOn() { return DataManager::Instance().SettingData.Sound(); }
bool AudioController::MusicOn() { return DataManager::Instance().SettingData.Music(); }

void AudioController::Awake() {
  BaseController::Awake();
  engine::DontDestroyOnLoad(gameObject());
  Instance = this;
  BattleAudio::Register(this);
  engine::Ref<AudioController> self(this);
  unit_audio::SetPlayer([self](const engine::AudioClipPtr& clip, float volume) {
    if (self) self->PlayOneShot(clip, volume);
  });
}

void AudioController::Start() {
  BaseController::Start();
  // The callback is only ever appended, so a second hook would run the handler twice for each
  // settings change.
  if (_settingsHooked) return;
  _settingsHooked = true;
  // The list outlives this object in tests that rebuild scenes: the handle keeps a call
  // after destruction harmless.
  engine::Ref<AudioController> self(this);
  DataManager::Instance().OnSettingChangeCallback.push_back([self] {
    if (self) self->OnSettingChangeCallback();
  });
}

void AudioController::OnDestroy() {
  BaseController::OnDestroy();
  // A newer controller may have taken over Instance in its Awake; the older one must then leave
  // the registrations alone, or it would silence its successor.
  if (Instance != this) return;
  Instance = nullptr;
  BattleAudio::Unregister(this);
  unit_audio::SetPlayer(nullptr);
}

engine::AudioSource* AudioController::AudioSource() {
  if (!_audioSource) {
    _audioSource = GetComponent<engine::AudioSource>();
    if (!_audioSource) _audioSource = gameObject()->AddComponent<engine::AudioSource>();
  }
  return _audioSource;
}

bool AudioController::CheckClipExist(const std::string& audioName) {
  if (AudioClips.count(audioName)) return true;
  engine::AudioClipPtr clip = engine::AudioClip::Load(audioName);
  if (!clip) return false;
  AudioClips[audioName] = clip;
  return true;
}

void AudioController::PlayLoop(const std::string& audioName) {
  if (!CheckClipExist(audioName)) return;
  engine::AudioSource* source = AudioSource();
  source->clip = AudioClips[audioName];
  source->loop = true;
  // The clip and its path are set even with music off, so OnSettingChangeCallback can start the
  // track later.
  _musicPath = audioName;
  if (MusicOn()) {
    _isPlaying = true;
    source->Play();
  }
}

void AudioController::PlayOneShot(const std::string& audioName, float volume) {
  if (!CheckClipExist(audioName) || !SoundOn()) return;
  if (audioName == kClick) {
    // A click is dropped while another effect is recent. Otherwise it restarts the wait: clicks at
    // 0, 0.03 and 0.06 s give one sound at about 0.13 s. The volume argument does not reach the
    // click, which plays at 1.0.
    if (_haveOtherSoundPlay) return;
    if (_corPlayButtonClick) StopCoroutine(_corPlayButtonClick);
    _corPlayButtonClick = StartCoroutine(PlayButtonClick());
    return;
  }
  PlayEffect(AudioClips[audioName], audioName, volume);
}

void AudioController::PlayOneShot(const engine::AudioClipPtr& clip, float volume) {
  if (!clip || !SoundOn()) return;
  PlayEffect(clip, clip->name, volume);
}

void AudioController::PlayEffect(const engine::AudioClipPtr& clip, const std::string& label, float volume) {
  _haveOtherSoundPlay = true;
  Emit(clip, label, volume);
  // Restarting the timer makes the flag fall 0.07 s after the latest effect, not after the first
  // of a series.
  if (_corAfterOtherSoundPlay) StopCoroutine(_corAfterOtherSoundPlay);
  _corAfterOtherSoundPlay = StartCoroutine(AfterOtherSoundPlay());
}

// The waits run on real time: sound plays in real time, and a popup that stops game time
// (or a fight at triple speed) must not hold back or hurry the click.
engine::Coroutine AudioController::PlayButtonClick() {
  _haveOtherSoundPlay = false;
  co_await engine::WaitForSecondsRealtime(_timeWaitClickButton);
  if (_haveOtherSoundPlay) co_return;
  Emit(AudioClips[kClick], kClick, 1.0f);
}

void AudioController::Emit(const engine::AudioClipPtr& clip, const std::string& label, float volume) {
  AudioSource()->PlayOneShot(clip, volume);
  // The log keeps the newest 24 entries, while the counts go on growing for the controller's whole
  // life.
  _recent.push_back({label, volume, engine::Time::realtimeSinceStartupAsDouble()});
  while (_recent.size() > kRecentOneShots) _recent.pop_front();
  ++_counts[label];
}

engine::Coroutine AudioController::AfterOtherSoundPlay() {
  co_await engine::WaitForSecondsRealtime(_timeWaitClickButton);
  _haveOtherSoundPlay = false;
}

void AudioController::PlayLoopSoundEffect(const std::string& audioName, float volume) {
  // An effect requested with sound off is not remembered; one already repeating keeps its turns
  // silently and is heard again once sound returns.
  if (!CheckClipExist(audioName) || !SoundOn()) return;
  SoundEffectLoop.push_back(audioName);
  StartCoroutine(LoopSoundEffect(audioName, volume));
}

void AudioController::StopLoopSoundEffect(const std::string& audioName) {
  auto it = std::find(SoundEffectLoop.begin(), SoundEffectLoop.end(), audioName);
  if (it != SoundEffectLoop.end()) SoundEffectLoop.erase(it);
}

// The name is taken by value because the coroutine outlives the caller's string.
engine::Coroutine AudioController::LoopSoundEffect(std::string audioName, float volume) {
  while (std::find(SoundEffectLoop.begin(), SoundEffectLoop.end(), audioName) != SoundEffectLoop.end()) {
    engine::AudioClipPtr clip = AudioClips[audioName];
    // A player who turns sound off while the wheel spins hears it stop at once.
    if (SoundOn()) Emit(clip, audioName, volume);
    // A clip of no length would repeat within one frame forever: wait a frame at least.
    co_await engine::WaitForSecondsRealtime(std::max(clip->length(), 1.0f / 60.0f));
  }
}

void AudioController::OnSettingChangeCallback() {
  engine::AudioSource* source = AudioSource();
  if (!source->clip) return;
  bool music = MusicOn();
  // Music already playing with its switch still on is left alone, so changing another setting does
  // not restart the track.
  if (_isPlaying) {
    if (!music) source->Stop();
    _isPlaying = music;
    return;
  }
  if (music) source->Play();
  _isPlaying = music;
}

bool AudioController::IsMusicPlaying() const { return _audioSource && _isPlaying && _audioSource->isPlaying(); }
