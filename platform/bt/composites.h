// The runtime's own tasks: composites that combine their children's results, the
// decorators, the event conditional and a wait. Registered under their class names.
//   Sequence  - children in order; fails at the first failure, succeeds after the last.
//   Selector  - children in order; succeeds at the first success, fails after the last.
//     "reevaluate": true restarts either from its first child on every tick (a running
//     later child is aborted when an earlier one changes the outcome).
//   Parallel  - ticks every unfinished child each tick; fails when one fails, succeeds
//     when all have succeeded.
//   Repeater  - runs its child again after it ends: "count" times (1), or forever with
//     "repeatForever"; "endOnFailure" stops at a failure. One run of the child per tick.
//   Inverter  - swaps Success and Failure of its child.
//   HasReceivedEvent - succeeds once per named event sent to the runner ("eventName").
//   Wait      - Running for "duration" seconds of game time, then Success.
#pragma once

#include <string>
#include <vector>

#include "platform/bt/task.h"

namespace bt {

class Composite : public Task {
 public:
  int MinChildren() const override { return 1; }
  int MaxChildren() const override { return 1 << 20; }

 protected:
  // Aborts every running child except `keep` (may be null).
  void AbortOthers(const Task* keep);
};

class Decorator : public Task {
 public:
  int MinChildren() const override { return 1; }
  int MaxChildren() const override { return 1; }
};

// Ticks children in order until one ends with `StopOn` (the composite's result) or all end
// with the other outcome. Sequence stops on the first failure, Selector on the first success.
// With `reevaluate`, every tick starts again from the first child.
class OrderedComposite : public Composite {
 public:
  bool reevaluate = false;
  void Bind(TaskParams& p) override { p.Bool("reevaluate", reevaluate); }
  void OnStart() override { _index = 0; }

 protected:
  TaskStatus Walk(TaskStatus stopOn);

 private:
  size_t _index = 0;
};

class Sequence : public OrderedComposite {
 public:
  TaskStatus OnUpdate() override { return Walk(TaskStatus::Failure); }
};

class Selector : public OrderedComposite {
 public:
  TaskStatus OnUpdate() override { return Walk(TaskStatus::Success); }
};

class Parallel : public Composite {
 public:
  void OnStart() override;
  TaskStatus OnUpdate() override;

 private:
  std::vector<TaskStatus> _results;
};

class Repeater : public Decorator {
 public:
  int count = 1;
  bool repeatForever = false;
  bool endOnFailure = false;
  void Bind(TaskParams& p) override {
    p.Int("count", count);
    p.Bool("repeatForever", repeatForever);
    p.Bool("endOnFailure", endOnFailure);
  }
  void OnStart() override { _runs = 0; }
  TaskStatus OnUpdate() override;

 private:
  int _runs = 0;
};

class Inverter : public Decorator {
 public:
  TaskStatus OnUpdate() override;
};

class HasReceivedEvent : public Conditional {
 private:
  bool _received = false;  // read by every tick: before the name, read once at wake-up

 public:
  std::string eventName;
  void Bind(TaskParams& p) override { p.String("eventName", eventName); }
  void OnAwake() override;
  TaskStatus OnUpdate() override;
};

class Wait : public Action {
 public:
  float duration = 1.0f;
  void Bind(TaskParams& p) override { p.Float("duration", duration); }
  void OnStart() override { _elapsed = 0; }
  TaskStatus OnUpdate() override;

 private:
  float _elapsed = 0;
};

}  // namespace bt
