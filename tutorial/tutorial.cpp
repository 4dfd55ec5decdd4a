#include "tutorial/tutorial.h"

#include <algorithm>

#include "game/save/data_manager.h"
#include "platform/engine/debug.h"
#include "tutorial/tutorial_task.h"

namespace {
long g_starts = 0;
}

void Tutorial::Awake() { CollectTasks(); }

void Tutorial::CollectTasks() {
  // Children switched off by the designer hold no task; the tutorial's own object may
  // still be waiting in an inactive popup.
  tasks.clear();
  engine::Transform* root = transform();
  for (TutorialTask* task : gameObject()->GetComponentsInChildren<TutorialTask>(true)) {
    bool active = true;
    for (engine::Transform* t = task->transform(); t && t != root; t = t->parent())
      if (!t->gameObject()->activeSelf()) active = false;
    if (active) tasks.push_back(task);
  }
  _taskCount = static_cast<int>(tasks.size());
  engine::Ref<Tutorial> self(this);
  for (TutorialTask* task : tasks) {
    task->hand = hand;
    task->OnComplete = [self](TutorialTask* finished) {
      if (Tutorial* t = self.Get()) t->OnTaskComplete(finished);
    };
  }
}

void Tutorial::Run() {
  std::vector<int32_t>& done = DataManager::Instance().SaveGameData.tutorialComplete;
  if (std::find(done.begin(), done.end(), tutorialId) != done.end()) {
    engine::Debug::Log("Tutorial " + gameObject()->name() + " already completed. Skip");
    return;
  }
  if (SkipAll) {
    engine::Debug::Log("Tutorial " + gameObject()->name() + " skipped: tutorials are off");
    return;
  }
  engine::Debug::Log("Start running tutorial " + gameObject()->name());
  if (tasks.empty()) CollectTasks();
  _running = true;
  _currentTask = 0;
  _startOrder = ++g_starts;
  // Listed before the first task runs: a task that ends the level at once (or a crash
  // inside one) must not bring the tutorial back on the next visit.
  done.push_back(tutorialId);
  if (_taskCount == 0) {
    engine::Debug::LogWarning("Tutorial " + gameObject()->name() + " has no task");
    return;
  }
  tasks[0]->Process();
}

TutorialTask* Tutorial::RunningTask() const {
  if (!IsRunning()) return nullptr;
  return tasks[static_cast<size_t>(_currentTask)];
}

void Tutorial::OnTaskComplete(TutorialTask* task) {
  engine::Debug::Log("On Complete from " + (task ? task->gameObject()->name() : std::string("?")));
  // Only the running task moves the tutorial on; a stray second report is ignored.
  if (!IsRunning() || task != tasks[static_cast<size_t>(_currentTask)]) return;
  ++_currentTask;
  if (_currentTask < _taskCount) tasks[static_cast<size_t>(_currentTask)]->Process();
}
