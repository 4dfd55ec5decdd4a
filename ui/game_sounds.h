// GameSounds: the one place through which the HUD and the popups ask for sounds — the
// background music, one-shot effects and repeating effects by resource path. It hands
// them to the audio controller when there is one and skips them otherwise.
#pragma once

#include <string>

class GameSounds {
 public:
  static void PlayOneShot(const std::string& audioName, float volume = 1.0f);
  static void PlayLoop(const std::string& audioName);
  static void PlayLoopSoundEffect(const std::string& audioName, float volume);
  static void StopLoopSoundEffect(const std::string& audioName);
};
