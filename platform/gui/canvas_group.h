// CanvasGroup: alpha and input switches for a whole subtree (popups fading in and out).
// Alpha multiplies down the tree; interactable false disables every selectable below;
// blocksRaycasts false lets pointers pass through every element below. An alpha of 0
// alone does not stop pointers: a see-through group still takes touches.
#pragma once

#include "platform/engine/component.h"

namespace engine {

class CanvasGroup : public Behaviour {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  // Stops the walk up: groups above this one do not apply below it.
  bool ignoreParentGroups = false;

  // The combined values for an object, from every enabled group on it and above it.
  static float AlphaOf(const GameObject* go);
  static bool InteractableOf(const GameObject* go);
  static bool BlocksRaycastsOf(const GameObject* go);
};

}  // namespace engine
