/*
 * Combines children's results into one result per tick, and holds the event and wait leaves.
 * Children are run through Task::Tick, which starts them when needed and turns Inactive into
 * Failure, so only Success, Failure and Running arrive here. Progress kept between ticks is reset
 * in OnStart, except the received-event flag.
 */
#include "platform/bt/composites.h"

#include "platform/bt/behavior_tree.h"
#include "platform/engine/time.h"

namespace bt {

void Composite::AbortOthers(const Task* keep) {
  for (Task* c : Children())
    if (c != keep) c->Abort();
}

TaskStatus OrderedComposite::Walk(TaskStatus stopOn) {
  if (reevaluate) _index = 0;
  while (_index < ChildCount()) {
    Task* child = Child(_index);
    TaskStatus s = child->Tick();
    if (s == TaskStatus::Running) {
      // With `reevaluate` an earlier child can take over: if child 2 was running and child 0 now
      // returns Running, child 2 is aborted.
      AbortOthers(child);
      return s;
    }
    if (s == stopOn) {
      AbortOthers(nullptr);
      return s;
    }
    ++_index;
  }
  AbortOthers(nullptr);
  return stopOn == TaskStatus::Failure ? TaskStatus::Success : TaskStatus::Failure;
}

void Parallel::OnStart() { _results.assign(ChildCount(), TaskStatus::Inactive); }

TaskStatus Parallel::OnUpdate() {
  bool allDone = true;
  for (size_t i = 0; i < ChildCount(); ++i) {
    if (_results[i] == TaskStatus::Success) continue;
    _results[i] = Child(i)->Tick();
    if (_results[i] == TaskStatus::Failure) {
      // Nothing needs sparing, as the failed child has already ended; children after it are not
      // ticked.
      AbortOthers(nullptr);
      return TaskStatus::Failure;
    }
    if (_results[i] == TaskStatus::Running) allDone = false;
  }
  return allDone ? TaskStatus::Success : TaskStatus::Running;
}

TaskStatus Repeater::OnUpdate() {
  TaskStatus s = Child(0)->Tick();
  if (s == TaskStatus::Running) return s;
  if (s == TaskStatus::Failure && endOnFailure) return TaskStatus::Failure;
  ++_runs;
  // With count 3, the first two runs return Running and the third Success. A count of 0 still
  // gives one run.
  if (!repeatForever && _runs >= count) return TaskStatus::Success;
  return TaskStatus::Running;
}

TaskStatus Inverter::OnUpdate() {
  TaskStatus s = Child(0)->Tick();
  if (s == TaskStatus::Success) return TaskStatus::Failure;
  if (s == TaskStatus::Failure) return TaskStatus::Success;
  return s;
}

void HasReceivedEvent::OnAwake() {
  // The flag holds an event until the next tick of this task; several events before that tick
  // count as one.
  if (Owner()) Owner()->RegisterTaskEvent(eventName, [this] { _received = true; });
}

TaskStatus HasReceivedEvent::OnUpdate() {
  if (!_received) return TaskStatus::Failure;
  _received = false;
  return TaskStatus::Success;
}

TaskStatus Wait::OnUpdate() {
  _elapsed += engine::Time::deltaTime();
  return _elapsed >= duration ? TaskStatus::Success : TaskStatus::Running;
}

}  // namespace bt
