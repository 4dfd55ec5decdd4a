/*
 * Deactivates each listed object, passing over null entries, then completes.
 */
#include "tutorial/tutorial_disable_task.h"

void TutorialDisableTask::Process() {
  for (engine::GameObject* go : disableObjects)
    if (go) go->SetActive(false);
  Complete();
}
