// SafeAreaFitter: keeps its rectangle on the screen's safe area (clear of notches and
// system bars), so HUD edges never sit under them. Put it on a full-canvas child.
#pragma once

#include "platform/engine/component.h"

namespace engine {

class SafeAreaFitter : public Behaviour {
 public:
  void OnEnable() override { Apply(); }
  void Update() override { Apply(); }
  // Sets the anchors to the safe area's share of the screen, with no inset.
  void Apply();
};

}  // namespace engine
