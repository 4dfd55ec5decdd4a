/*
 * Switches the component on, if one is set, then completes.
 */
#include "tutorial/tutorial_enable_component.h"

void TutorialEnableComponent::Process() {
  if (component) component->SetEnabled(true);
  Complete();
}
