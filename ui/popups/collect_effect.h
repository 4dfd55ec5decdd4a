// CollectEffect: the burst shown when gems are collected from a popup — a handful of
// pictures fly out from the effect's centre, spin down in size and fade. Play() starts
// a burst (a running one is cut short); the pieces are made once and reused.
#pragma once

#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/texture.h"

namespace engine {
class Image;
}

class CollectEffect : public engine::Behaviour {
 public:
  engine::SpritePtr sprite;
  int count = 12;
  float distance = 320.0f;  // canvas units the pieces fly
  float duration = 0.8f;
  float pieceSize = 72.0f;

  void Play();
  void Stop();
  bool IsPlaying() const { return _playing; }

 private:
  void MakePieces();

  std::vector<engine::Image*> _pieces;
  bool _playing = false;
};
