/*
 * Holds one unowned player pointer and forwards sounds to it; a later registration replaces the
 * earlier one.
 */
#include "game/battle/battle_audio.h"

namespace {
IBattleAudioPlayer* g_player = nullptr;
}

IBattleAudioPlayer* BattleAudio::Player() { return g_player; }
void BattleAudio::Register(IBattleAudioPlayer* player) { g_player = player; }
void BattleAudio::Unregister(IBattleAudioPlayer* player) {
  // A replaced player leaving late must not clear its successor.
  if (g_player == player) g_player = nullptr;
}
void BattleAudio::PlayOneShot(const std::string& audioName, float volume) {
  if (g_player) g_player->PlayOneShot(audioName, volume);
}
