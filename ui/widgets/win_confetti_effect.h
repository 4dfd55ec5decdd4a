// WinConfettiEffect: the confetti bursts shown over a won level. Each confetti object
// carries a particle system; Show activates and plays them (looping on request), Hide
// stops and deactivates them.
#pragma once

#include <vector>

#include "platform/engine/engine.h"

class WinConfettiEffect : public engine::Behaviour {
 public:
  std::vector<engine::GameObject*> ConfettiObjects;

  void Show(bool loop);
  void Hide();
  bool IsShown() const { return _shown; }

 private:
  bool _shown = false;
};
