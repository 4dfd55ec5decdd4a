/*
 * Forwards each request to AudioController::Instance, looked up afresh on every call, so a request
 * made before the controller's Awake or after its OnDestroy is dropped, not queued for later.
 */
#include "ui/game_sounds.h"

#include "ui/audio/audio_controller.h"

void GameSounds::PlayOneShot(const std::string& audioName, float volume) {
  if (AudioController* audio = AudioController::Instance) audio->PlayOneShot(audioName, volume);
}

void GameSounds::PlayLoop(const std::string& audioName) {
  if (AudioController* audio = AudioController::Instance) audio->PlayLoop(audioName);
}

void GameSounds::PlayLoopSoundEffect(const std::string& audioName, float volume) {
  if (AudioController* audio = AudioController::Instance) audio->PlayLoopSoundEffect(audioName, volume);
}

void GameSounds::StopLoopSoundEffect(const std::string& audioName) {
  if (AudioController* audio = AudioController::Instance) audio->StopLoopSoundEffect(audioName);
}
