// SafeAreaFitter: keeps its rectangle on the screen's safe area (clear of notches and
// system bars), so HUD edges never sit under them. Put it on a full-canvas child.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/object.h"

namespace engine {

class RectTransform;

class SafeAreaFitter : public Behaviour {
 public:
  void OnEnable() override { Apply(); }
  void Update() override { Apply(); }
  // Sets the anchors to the safe area's share of the screen, with no inset.
  void Apply();

 private:
  RectTransform* Rect();
  // Looked up once, and again only after it went.
  Ref<RectTransform> _rect;
};

}  // namespace engine
