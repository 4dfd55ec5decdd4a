/*
 * Calls the bound action, if there is one, then completes.
 */
#include "tutorial/tutorial_run_mono_behavior_action.h"

void TutorialRunMonoBehaviorAction::Process() {
  if (action) action();
  Complete();
}
