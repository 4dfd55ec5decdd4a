/*
 * Activates each listed object, passing over null entries, then completes.
 */
#include "tutorial/tutorial_enable_task.h"

void TutorialEnableTask::Process() {
  for (engine::GameObject* go : enableObjects)
    if (go) go->SetActive(true);
  Complete();
}
