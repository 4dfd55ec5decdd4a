#include "tutorial/tutorial_task.h"

void TutorialTask::Complete() {
  // Copied: the next-task step may run further tasks, and none of them may pull the
  // callback out from under this call.
  auto onComplete = OnComplete;
  if (onComplete) onComplete(this);
}
