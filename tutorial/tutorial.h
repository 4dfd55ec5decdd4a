// Tutorial: a scripted sequence of tasks, run once per player. Its tasks are the
// TutorialTask components on its object and its active children, in scene order; Run()
// starts the first and every finished task starts the next. A started tutorial is listed
// in SaveGameData.tutorialComplete at once, so it never runs again.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/engine.h"

class TutorialHand;
class TutorialTask;

class Tutorial : public engine::Behaviour {
 public:
  using LiveListOwner = Tutorial;  // found through _live, not by walking the objects
  // Set by the program's --skip-tutorials: Run() starts nothing and lists nothing.
  static inline bool SkipAll = false;

  int32_t tutorialId = 0;
  std::vector<TutorialTask*> tasks;
  TutorialHand* hand = nullptr;

  void Awake() override;
  // Gathers the tasks again and wires them (done on creation; call after moving tasks).
  void CollectTasks();
  void Run();

  int CurrentTask() const { return _currentTask; }
  int TaskCount() const { return _taskCount; }
  // Started by Run() in this scene and not past its last task.
  bool IsRunning() const { return _running && _currentTask < _taskCount; }
  TutorialTask* RunningTask() const;
  // Rises with every Run() that starts a tutorial: the latest started one is the largest.
  long StartOrder() const { return _startOrder; }

 private:
  void OnTaskComplete(TutorialTask* task);

  int _currentTask = 0;
  int _taskCount = 0;
  bool _running = false;
  engine::LiveList<Tutorial> _live{this};
  long _startOrder = 0;
};
