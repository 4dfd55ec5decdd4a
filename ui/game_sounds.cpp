#include "ui/game_sounds.h"

#include "game/battle/battle_audio.h"

void GameSounds::PlayOneShot(const std::string& audioName, float volume) { BattleAudio::PlayOneShot(audioName, volume); }

// Music and repeating effects wait for an audio player that offers them.
void GameSounds::PlayLoop(const std::string&) {}
void GameSounds::PlayLoopSoundEffect(const std::string&, float) {}
void GameSounds::StopLoopSoundEffect(const std::string&) {}
