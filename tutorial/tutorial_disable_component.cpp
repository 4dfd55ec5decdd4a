/*
 * Switches the component off, if one is set, then completes.
 */
#include "tutorial/tutorial_disable_component.h"

void TutorialDisableComponent::Process() {
  if (component) component->SetEnabled(false);
  Complete();
}
