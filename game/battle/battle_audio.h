// BattleAudio: how the battle code plays a one-shot sound by its resource path
// ("Audios/Merge", "Audios/Win", ...). The game's audio controller registers itself as
// the player when it is created; with none registered the sound is skipped, as a level
// scene opened on its own has no audio controller.
#pragma once

#include <string>

class IBattleAudioPlayer {
 public:
  virtual ~IBattleAudioPlayer() = default;
  virtual void PlayOneShot(const std::string& audioName, float volume) = 0;
};

class BattleAudio {
 public:
  static IBattleAudioPlayer* Player();
  static void Register(IBattleAudioPlayer* player);
  static void Unregister(IBattleAudioPlayer* player);
  static bool Exists() { return Player() != nullptr; }
  // Plays through the registered player; nothing without one.
  static void PlayOneShot(const std::string& audioName, float volume = 1.0f);
};
